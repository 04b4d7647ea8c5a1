// The user's regional settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system.h"

namespace halvix::platform {

class Locale {
public:
    virtual ~Locale() = default;
    virtual char decimalSeparator() = 0;
    virtual char thousandSeparator() = 0;
    virtual std::string shortDate(const LocalTime& time) = 0;
    virtual std::string longTime(const LocalTime& time) = 0;
    // The user's sort order for texts, as lstrcmpA compares them: negative,
    // zero or positive as a is before, equal to or after b.
    virtual int compare(const std::string& a, const std::string& b) = 0;
    // The system's ANSI code page (1252 on Western systems): the one its
    // single-byte texts are in.
    virtual std::uint32_t ansiCodePage() = 0;
    // The system's own conversion of a text in that code page to UTF-8, for
    // the code pages that no table of ours holds (the multi-byte ones).
    virtual std::string ansiToUtf8(std::string_view text) = 0;
};

// A text of the system as UTF-8: ASCII as it is, the single-byte code pages by
// their tables (1252 byte for byte as before), the others by the system.
std::string SystemTextToUtf8(Locale& locale, std::uint32_t codePage, std::string_view text);

}  // namespace halvix::platform
