// The fields of ATA IDENTIFY DEVICE data that the program shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/sector.h"

namespace halvix::storage {

// ATA strings store the first character of each pair in the high byte: swap
// every 16-bit word, then trim blanks, control characters and NULs.
std::string IdentifyString(const std::uint8_t* bytes, std::size_t size);

struct DriveIdentity {
    std::string model;     // words 27-46
    std::string serial;    // words 10-19
    std::string firmware;  // words 23-26
    std::uint64_t sizeBytes = 0;
};

// User-addressable sectors: words 100-102 when word 83 is valid (bits 15:14 =
// 01) and reports the 48-bit address feature set (bit 10) and they are not
// zero, otherwise the 28-bit total of words 60-61.
std::uint64_t AddressableSectors(SectorView identify);

// Sizes count 512-byte sectors.
DriveIdentity DecodeIdentify(SectorView identify);

}  // namespace halvix::storage
