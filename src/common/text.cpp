#include "common/text.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace halvix::text {

std::string Trim(std::string_view s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ') ++begin;
    while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
    return std::string(s.substr(begin, end - begin));
}

static char upper(char c) {
    // ASCII only, as the program's names and switches are ASCII.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

std::string ToUpper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = upper(c);
    return out;
}

static std::string vformat(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (needed <= 0) return {};
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    return std::string(buffer.data(), static_cast<std::size_t>(needed));
}

std::string Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string out = vformat(fmt, args);
    va_end(args);
    return out;
}

std::string FormatDecimal(const char* fmt, double value, char decimalSeparator) {
    std::string out = Format(fmt, value);
    // The C runtime formats in the "C" locale: its only point is the decimal one.
    for (char& c : out)
        if (c == '.') c = decimalSeparator;
    return out;
}

std::string PadRight(std::string_view s, std::size_t width) {
    std::string out(s);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

std::string GroupThousands(std::uint64_t value, char separator) { return groupDigits(std::to_string(value), separator); }

std::string groupDigits(std::string_view digits, char separator) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        const std::size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0 && separator != '\0') out.push_back(separator);
    }
    return out;
}

std::string FromFixedField(const void* data, std::size_t size) {
    // An empty field may come without a buffer (nullptr), which memchr must not get.
    const std::string_view field(static_cast<const char*>(data), size);
    return std::string(field.substr(0, field.find('\0')));
}

std::string ShownText(std::string_view s, std::size_t maxLength) {
    // The system turns the undefined bytes into the C1 control characters
    // U+0081 and so on, which fonts draw as a box or not at all; a blank looks
    // the same everywhere and keeps the columns of the text where they were.
    const std::size_t n = s.size() < maxLength ? s.size() : maxLength;
    std::string out(s.substr(0, n));
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) c = ' ';
    }
    return out;
}

}  // namespace halvix::text
