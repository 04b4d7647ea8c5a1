// A security identifier's bytes as the usual "S-1-5-32-544" text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace halvix::platform {

// SID layout: revision, sub-authority count, a 6-byte big-endian identifier
// authority, then the 32-bit little-endian sub-authorities. nullopt when the
// bytes are shorter than the count says.
std::optional<std::string> SidText(const std::uint8_t* sid, std::size_t size);

}  // namespace halvix::platform
