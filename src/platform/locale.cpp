#include "platform/locale.h"

#include "common/json_text.h"

namespace halvix::platform {

std::string SystemTextToUtf8(Locale& locale, std::uint32_t codePage, std::string_view text) {
    return *text::AnsiToUtf8(codePage, text, [&locale](std::string_view t) { return locale.ansiToUtf8(t); });
}

}  // namespace halvix::platform
