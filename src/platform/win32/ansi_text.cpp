#include "platform/win32/ansi_text.h"

#include <windows.h>

namespace halvix::platform::win32 {

namespace {

std::wstring toWide(UINT codePage, std::string_view text) {
    if (text.empty()) return {};
    const int in = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, 0, text.data(), in, nullptr, 0);
    if (length <= 0) return {};
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), in, out.data(), length);
    return out;
}

std::string fromWide(UINT codePage, std::wstring_view text, DWORD flags) {
    if (text.empty()) return {};
    const int in = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, flags, text.data(), in, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), in, out.data(), length, nullptr, nullptr);
    return out;
}

}  // namespace

std::wstring AnsiToWide(std::string_view ansi) { return toWide(CP_ACP, ansi); }

std::string WideToAnsi(std::wstring_view wide, bool noLookAlikes) {
    if (noLookAlikes) {
        // Windows NT 4 refuses the flag: convert as it can.
        std::string out = fromWide(CP_ACP, wide, WC_NO_BEST_FIT_CHARS);
        if (!out.empty()) return out;
    }
    return fromWide(CP_ACP, wide, 0);
}

std::string AnsiToUtf8(std::string_view ansi) { return fromWide(CP_UTF8, toWide(CP_ACP, ansi), 0); }

}  // namespace halvix::platform::win32
