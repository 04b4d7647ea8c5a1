#include "platform/win32/locale_win32.h"

#include <windows.h>

#include "platform/win32/ansi_text.h"

namespace halvix::platform::win32 {

namespace {
char localeChar(LCTYPE type, char fallback) {
    char buffer[8] = {};
    return GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer) > 1 ? buffer[0] : fallback;
}

SYSTEMTIME toSystemTime(const LocalTime& t) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(t.year);
    st.wMonth = static_cast<WORD>(t.month);
    st.wDay = static_cast<WORD>(t.day);
    st.wHour = static_cast<WORD>(t.hour);
    st.wMinute = static_cast<WORD>(t.minute);
    st.wSecond = static_cast<WORD>(t.second);
    st.wMilliseconds = static_cast<WORD>(t.milliseconds);
    return st;
}
}  // namespace

char Win32Locale::decimalSeparator() { return localeChar(LOCALE_SDECIMAL, '.'); }

char Win32Locale::thousandSeparator() { return localeChar(LOCALE_STHOUSAND, ','); }

std::string Win32Locale::shortDate(const LocalTime& time) {
    const SYSTEMTIME st = toSystemTime(time);
    char buffer[128] = {};
    const int n = GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, n - 1) : std::string();
}

std::string Win32Locale::longTime(const LocalTime& time) {
    const SYSTEMTIME st = toSystemTime(time);
    char buffer[128] = {};
    const int n = GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, nullptr, buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, n - 1) : std::string();
}

// lstrcmpA is CompareStringA with the user's locale and no flags.
int Win32Locale::compare(const std::string& a, const std::string& b) {
    const int result = CompareStringA(LOCALE_USER_DEFAULT, 0, a.data(), static_cast<int>(a.size()), b.data(),
                                      static_cast<int>(b.size()));
    if (result == 0) return a.compare(b);  // invalid arguments: byte order
    return result - CSTR_EQUAL;
}

std::uint32_t Win32Locale::ansiCodePage() { return GetACP(); }

std::string Win32Locale::ansiToUtf8(std::string_view text) { return AnsiToUtf8(text); }

}  // namespace halvix::platform::win32
