// Texts of the system (single-byte, in its ANSI code page) as UTF-8 for the
// JSON documents, which must be valid UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace halvix::text {

// Code page 1252: the 27 letters and signs of 0x80-0x9F where Windows puts
// them (0x80 is the euro sign), the five bytes it leaves unassigned as the
// control characters of the same value, as the system's own conversion does,
// so nothing is lost; 0xA0-0xFF are Latin-1.
std::string Cp1252ToUtf8(std::string_view text);

// The way back: nullopt for malformed UTF-8 or a character that code page
// 1252 lacks (an unassigned byte's C1 control comes back as that byte).
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Whether AnsiToUtf8 has a table for the code page: 1252 and the other
// single-byte ANSI code pages of Windows (874, 1250-1258).
bool HasCodePageTable(std::uint32_t codePage);

// A text in the ANSI code page `codePage` as UTF-8, by its table; 1252 exactly
// as Cp1252ToUtf8. An ASCII text is itself in every code page. nullopt for a
// text with other bytes in a code page without a table (the multi-byte ones):
// only the system can convert those.
std::optional<std::string> AnsiToUtf8(std::uint32_t codePage, std::string_view text);

// The one rule for a text of the system: its code page's table where there is
// one, so that it reads the same on every machine and in a replay of it; else
// `system`, the system's own conversion (the multi-byte code pages); nullopt
// when there is neither.
std::optional<std::string> AnsiToUtf8(std::uint32_t codePage, std::string_view text,
                                      const std::function<std::string(std::string_view)>& system);

// One UTF-16 code unit sequence as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace halvix::text
