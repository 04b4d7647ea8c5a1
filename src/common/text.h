// Text helpers shared by every subsystem. Texts are single-byte strings in the
// system's ANSI code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace halvix::text {

// Removes leading and trailing characters up to and including the blank
// (control characters and NUL among them).
std::string Trim(std::string_view s);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ToUpper(std::string_view s);

// printf-style formatting into a std::string.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Formats one floating-point figure with a printf pattern ("%4.1f") and the
// system's decimal separator in place of the C locale's point.
std::string FormatDecimal(const char* fmt, double value, char decimalSeparator);

// Appends blanks until the text is `width` characters long; never cuts.
std::string PadRight(std::string_view s, std::size_t width);

// Decimal digits grouped by threes with the separator: 1234567 -> 1,234,567.
std::string GroupThousands(std::uint64_t value, char separator);
// The same for a text of decimal digits.
std::string groupDigits(std::string_view digits, char separator);

// Text up to the first NUL of a fixed-size field or a buffer (size 0: "").
std::string FromFixedField(const void* data, std::size_t size);

// What a row's edit holds (EM_LIMITTEXT). Far below the system's default of
// 30,000: Wine's edit control takes time in the square of a long run of
// digits, and 30,000 of them kept a window from answering for seconds. No
// real row text comes near this length; the outputs keep the whole text.
constexpr std::size_t kEditTextLimit = 8192;

// A text as a window shows it in a row, a list cell or a drop-down entry: each
// control character (0-31, 127) and each byte that code page 1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) becomes one blank, and the text
// ends after maxLength characters. Only the first maxLength characters are
// read. Files and the clipboard take the text as it is, never this.
std::string ShownText(std::string_view s, std::size_t maxLength = kEditTextLimit);

}  // namespace halvix::text
