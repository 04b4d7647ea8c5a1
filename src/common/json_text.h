// Texts of the system (single-byte, in its ANSI code page) as UTF-8 for the
// JSON documents, which must be valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace halvix::report {

// Code page 1252: the 27 letters and signs of 0x80-0x9F where Windows puts
// them (0x80 is the euro sign), the five bytes it leaves unassigned as the
// control characters of the same value, as the system's own conversion does,
// so nothing is lost; 0xA0-0xFF are Latin-1.
std::string Cp1252ToUtf8(std::string_view text);

// One UTF-16 code unit sequence as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace halvix::report
