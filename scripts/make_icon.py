#!/usr/bin/env python3
"""Writes res/halvix.ico: a 32x32 icon of a blue monitor with an aqua "H".
Run by hand when the design changes; the .ico is committed."""
import struct, sys

W = H = 32
def pixel(x, y):
    # y counts from the top here; the bitmap is stored bottom-up below.
    if 3 <= x <= 28 and 3 <= y <= 22:
        if 5 <= x <= 26 and 5 <= y <= 20:
            h = (x in (10, 11, 20, 21) and 7 <= y <= 18) or (12 <= x <= 19 and y in (12, 13))
            return (0xFF, 0xFF, 0x00, 0xFF) if h else (0x40, 0x10, 0x00, 0xFF)  # BGRA: aqua on navy
        return (0xB0, 0x70, 0x30, 0xFF)
    if 13 <= x <= 18 and 23 <= y <= 26:
        return (0x80, 0x80, 0x80, 0xFF)
    if 8 <= x <= 23 and 27 <= y <= 28:
        return (0x60, 0x60, 0x60, 0xFF)
    return (0, 0, 0, 0)

xor = b''.join(bytes(pixel(x, y)) for y in reversed(range(H)) for x in range(W))
mask_row = 4  # 32 bits, already a multiple of 4 bytes
andmask = b''.join(
    bytes(int(''.join('1' if pixel(x, y)[3] == 0 else '0' for x in range(b * 8, b * 8 + 8)), 2) for b in range(mask_row))
    for y in reversed(range(H)))
header = struct.pack('<IiiHHIIiiII', 40, W, H * 2, 1, 32, 0, len(xor) + len(andmask), 0, 0, 0, 0)
image = header + xor + andmask
ico = struct.pack('<HHH', 0, 1, 1) + struct.pack('<BBBBHHII', W, H, 0, 0, 1, 32, len(image), 22) + image
open(sys.argv[1] if len(sys.argv) > 1 else 'res/halvix.ico', 'wb').write(ico)
