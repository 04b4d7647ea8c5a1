#include "platform/locale.h"

#include "common/json_text.h"

namespace halvix::platform {

std::string SystemTextToUtf8(Locale& locale, std::uint32_t codePage, std::string_view text) {
    if (auto utf8 = text::AnsiToUtf8(codePage, text)) return *std::move(utf8);
    return locale.ansiToUtf8(text);
}

}  // namespace halvix::platform
