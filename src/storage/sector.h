// One 512-byte sector as a device returned it: IDENTIFY data, SMART attribute
// values or SMART thresholds.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace halvix::storage {

using Sector = std::array<std::uint8_t, 512>;
using SectorView = std::span<const std::uint8_t, 512>;

}  // namespace halvix::storage
