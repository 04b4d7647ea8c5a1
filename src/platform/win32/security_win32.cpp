#include "platform/win32/security_win32.h"

#include <windows.h>

#include <vector>

#include "platform/sid_text.h"
#include "platform/win32/exports.h"

namespace halvix::platform::win32 {

std::optional<std::vector<std::string>> Win32Security::tokenGroupSids() {
    // Access tokens are of the NT family: the 9x family lacks these calls or has
    // stubs that fail, and there the groups are unknown.
    static const auto openThreadToken =
        ExportOf<BOOL(WINAPI*)(HANDLE, DWORD, BOOL, PHANDLE)>("advapi32.dll", "OpenThreadToken");
    static const auto openProcessToken =
        ExportOf<BOOL(WINAPI*)(HANDLE, DWORD, PHANDLE)>("advapi32.dll", "OpenProcessToken");
    static const auto getTokenInformation = ExportOf<BOOL(WINAPI*)(HANDLE, TOKEN_INFORMATION_CLASS, LPVOID, DWORD,
                                                                   PDWORD)>("advapi32.dll", "GetTokenInformation");
    if (!openThreadToken || !openProcessToken || !getTokenInformation) return std::nullopt;

    // The thread's token while it impersonates, otherwise the process token.
    HANDLE token = nullptr;
    if (!openThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)) {
        if (GetLastError() != ERROR_NO_TOKEN) return std::nullopt;
        if (!openProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return std::nullopt;
    }

    // Sized by a first call: a fixed buffer loses members with many groups.
    DWORD needed = 0;
    getTokenInformation(token, TokenGroups, nullptr, 0, &needed);
    std::vector<std::uint8_t> buffer(needed ? needed : sizeof(TOKEN_GROUPS));
    DWORD returned = 0;
    const BOOL ok = getTokenInformation(token, TokenGroups, buffer.data(), static_cast<DWORD>(buffer.size()),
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
