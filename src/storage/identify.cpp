/*
 * Turns a raw 512-byte identify sector into model, serial, firmware and capacity. DecodeIdentify
 * cuts the sector at byte offsets that are twice the ATA word numbers.
 */
#include "storage/identify.h"

#include <utility>

#include "common/text.h"
#include "storage/bytes.h"

namespace halvix::storage {

std::string IdentifyString(const std::uint8_t* bytes, std::size_t size) {
    std::string s(reinterpret_cast<const char*>(bytes), size);
    // With an odd size the last byte has no partner and stays in place.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) std::swap(s[i], s[i + 1]);
    return text::Trim(s);
}

std::uint64_t AddressableSectors(SectorView id) {
    const auto word = [&](std::size_t n) { return get16(id.data() + 2 * n); };
    const std::uint16_t commandSet2 = word(83);
    if ((commandSet2 & 0xC000) == 0x4000 && (commandSet2 & 0x0400) != 0) {
        // 48-bit addressing reaches 2^48 sectors; word 103 holds no more.
        const std::uint64_t lba48 = getLittleEndian(id.data() + 200, 6);
        if (lba48 != 0) return lba48;
    }
    return get32(id.data() + 120);
}

DriveIdentity DecodeIdentify(SectorView id) {
    DriveIdentity d;
    d.serial = IdentifyString(id.data() + 20, 20);
    d.firmware = IdentifyString(id.data() + 46, 8);
    d.model = IdentifyString(id.data() + 54, 40);
    // The sector count is below 2^48, so the product stays below 2^57 and cannot overflow 64 bits.
    d.sizeBytes = AddressableSectors(id) * 512;
    return d;
}

}  // namespace halvix::storage
