// Text helpers shared by every subsystem. Texts are single-byte strings in the
// system's ANSI code page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace halvix::text {

// Removes leading and trailing characters up to and including the blank
// (control characters and NUL among them).
std::string trim(std::string_view s);

bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::string toUpper(std::string_view s);

// printf-style formatting into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Formats one floating-point figure with a printf pattern ("%4.1f") and the
// system's decimal separator in place of the C locale's point.
std::string formatDecimal(const char* fmt, double value, char decimalSeparator);

// Appends blanks until the text is `width` characters long; never cuts.
std::string padRight(std::string_view s, std::size_t width);

// Decimal digits grouped by threes with the separator: 1234567 -> 1,234,567.
std::string groupThousands(std::uint64_t value, char separator);

// Text up to the first NUL of a fixed-size field.
std::string fromFixedField(const void* data, std::size_t size);

}  // namespace halvix::text
