#include "platform/sid_text.h"

#include "common/text.h"

namespace halvix::platform {

std::optional<std::string> SidText(const std::uint8_t* sid, std::size_t size) {
    if (!sid || size < 8) return std::nullopt;
    const std::size_t count = sid[1];
    if (size < 8 + 4 * count) return std::nullopt;
    std::uint64_t authority = 0;
    for (int i = 2; i < 8; ++i) authority = (authority << 8) | sid[i];
    // Authorities beyond 32 bits are written in hexadecimal, as the system does.
    std::string out = "S-";
    out += std::to_string(sid[0]);
    out += '-';
    out += authority >> 32 ? text::Format("0x%012llX", static_cast<unsigned long long>(authority))
                           : std::to_string(authority);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = sid + 8 + 4 * i;
        const std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
        out += '-';
        out += std::to_string(v);
    }
    return out;
}

}  // namespace halvix::platform
