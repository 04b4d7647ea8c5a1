#include "platform/win32/security_win32.h"

#include <windows.h>

#include <vector>

#include "platform/sid_text.h"

namespace halvix::platform::win32 {

std::optional<std::vector<std::string>> Win32Security::tokenGroupSids() {
    // The thread's token while it impersonates, otherwise the process token.
    HANDLE token = nullptr;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
        if (GetLastError() != ERROR_NO_TOKEN) return std::nullopt;
        if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::nullopt;
    }

    // Sized by a first call: a fixed buffer loses members with many groups.
    DWORD needed = 0;
    GetTokenInformation(token, TokenGroups, nullptr, 0, &needed);
    std::vector<std::uint8_t> buffer(needed ? needed : sizeof(TOKEN_GROUPS));
    DWORD returned = 0;
    const BOOL ok = GetTokenInformation(token, TokenGroups, buffer.data(), static_cast<DWORD>(buffer.size()),
                                        &returned);
    CloseHandle(token);
    if (!ok) return std::nullopt;

    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
    const std::uint8_t* end = buffer.data() + buffer.size();
    std::vector<std::string> sids;
    for (DWORD i = 0; i < groups->GroupCount; ++i) {
        const auto* sid = static_cast<const std::uint8_t*>(groups->Groups[i].Sid);
        if (!sid || sid < buffer.data() || sid >= end) continue;
        // Text made by hand: ConvertSidToStringSid does not exist on every system the program runs on.
        if (auto text = SidText(sid, static_cast<std::size_t>(end - sid))) sids.push_back(std::move(*text));
    }
    return sids;
}

}  // namespace halvix::platform::win32
