#!/bin/bash
# Builds the disk decoders' libFuzzer target (SMART sectors, storage replies, NVMe health log) with clang-14 under the
# address and undefined-behaviour sanitizers and runs it, seeded with the
# sector dumps of tests/fixtures/smart.
# Usage: scripts/fuzz-smart.sh [runs]      (default 10000000, about five minutes)
# Build and corpus go to build/fuzz; a crash leaves its input there (crash-*).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
RUNS=${1:-10000000}
OUT="$ROOT/build/fuzz"
mkdir -p "$OUT/corpus"

SOURCES=(
    fuzz/smart_sectors_fuzz.cpp
    src/hardware/disk_smart.cpp src/hardware/disk_info.cpp src/common/text.cpp
    src/storage/identify.cpp src/storage/smart_attributes.cpp
    src/storage/smart_drive.cpp src/storage/device_number.cpp
    src/storage/ata_commands.cpp src/storage/storage_property.cpp
    src/storage/nvme_health.cpp src/storage/storage_drive.cpp src/platform/windows_version.cpp
)
echo "fuzz: building $OUT/smart_sectors_fuzz"
(cd "$ROOT" && clang++-14 -std=c++20 -O1 -g -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I src "${SOURCES[@]}" -o "$OUT/smart_sectors_fuzz")

# Seeds: each SMART fixture's three sectors as one binary input; each storage
# fixture's descriptor, and its health log wrapped as the driver returns it.
python3 - "$ROOT/tests/fixtures" "$OUT/corpus" <<'PY'
import os, struct, sys
fixtures, dst = sys.argv[1:]

def sections(path):
    out, current = {}, None
    for line in open(path):
        line = line.split('#')[0].strip()
        if not line:
            continue
        if line.startswith('['):
            current = out.setdefault(line.strip('[]'), bytearray())
            continue
        offset, _, rest = line.partition(':')
        at = int(offset, 16)
        for b in rest.split():
            if len(current) <= at:
                current.extend(bytes(at + 1 - len(current)))
            current[at] = int(b, 16)
            at += 1
    return out

storage = os.path.join(fixtures, 'storage')
for name in sorted(os.listdir(storage)):
    s = sections(os.path.join(storage, name))
    base = 'seed-' + name.replace('.hex', '')
    if 'descriptor' in s:
        open(os.path.join(dst, base + '-descriptor'), 'wb').write(bytes(s['descriptor']))
    if 'health' in s:
        log = bytes(s['health']).ljust(512, b'\0')
        head = struct.pack('<10I', 48, 48, 3, 2, 2, 0, 40, 512, 0, 0) + bytes(8)
        open(os.path.join(dst, base + '-health'), 'wb').write(head + log)

src = os.path.join(fixtures, 'smart')
for name in sorted(os.listdir(src)):
    sectors = sections(os.path.join(src, name))
    blob = b''.join(bytes(sectors.get(k, b'')).ljust(512, b'\0') for k in ('identify', 'attributes', 'thresholds'))
    open(os.path.join(dst, 'seed-' + name.replace('.hex', '')), 'wb').write(blob + b',')
PY

echo "fuzz: $RUNS runs"
cd "$OUT"
status=0
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
    ./smart_sectors_fuzz -runs="$RUNS" -max_len=1537 -print_final_stats=1 corpus >"$OUT/last-run.log" 2>&1 || status=$?
grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^Done|stat::|ERROR|SUMMARY|crash-' "$OUT/last-run.log" || true
[ $status -eq 0 ] && echo "fuzz: clean" || echo "fuzz: FAILED (status $status), see $OUT/last-run.log"
exit "$status"
