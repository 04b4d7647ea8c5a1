// The personal information routines over the real system.
#include <gtest/gtest.h>

#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/win32/win32_platform.h"
#include "software/hdd_serial.h"
#include "software/personal_info.h"

namespace halvix::software {
namespace {

bool isAddressForm(const std::string& s) {
    if (s.size() != 17) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool dash = i % 3 == 2;
        if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        if (!dash && std::islower(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

std::vector<std::string> adapterAddresses() {
    ULONG size = 0;
    std::vector<std::string> out;
    if (GetAdaptersInfo(nullptr, &size) != ERROR_BUFFER_OVERFLOW || size == 0) return out;
    std::vector<unsigned char> buffer(size);
    auto* info = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
    if (GetAdaptersInfo(info, &size) != NO_ERROR) return out;
    for (; info; info = info->Next) {
        if (info->AddressLength < 6) continue;
        char text[18];
        wsprintfA(text, "%02X-%02X-%02X-%02X-%02X-%02X", info->Address[0], info->Address[1], info->Address[2],
                  info->Address[3], info->Address[4], info->Address[5]);
        out.emplace_back(text);
    }
    return out;
}

TEST(PersonalWin32, NamesMatchTheSystemCalls) {
    platform::win32::Win32Platform w;
    char computer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD n = sizeof computer;
    ASSERT_TRUE(GetComputerNameA(computer, &n));
    EXPECT_EQ(ReadComputerName(w.platform), std::string(computer, n));

    char user[257] = {};
    DWORD u = sizeof user;
    ASSERT_TRUE(GetUserNameA(user, &u));
    EXPECT_EQ(ReadUserName(w.platform), std::string(user));
    EXPECT_FALSE(ReadUserName(w.platform).empty());
}

TEST(PersonalWin32, TheTokenHoldsTheAdministratorsGroup) {
    platform::win32::Win32Platform w;
    const auto sids = w.security.tokenGroupSids();
    ASSERT_TRUE(sids.has_value());
    ASSERT_FALSE(sids->empty());
    for (const std::string& sid : *sids) EXPECT_EQ(sid.rfind("S-1-", 0), 0u) << sid;
    EXPECT_TRUE(IsAdministrator(w.platform));
}

TEST(PersonalWin32, MacAddressIsAnAdaptersAddress) {
    platform::win32::Win32Platform w;
    const std::string mac = ReadMacAddress(w.platform);
    ASSERT_TRUE(isAddressForm(mac)) << mac;
    // NetBIOS numbers its adapters in its own order, not in the IP helper's.
    const std::vector<std::string> adapters = adapterAddresses();
    if (!adapters.empty() && mac != "00-00-00-00-00-00") {
        EXPECT_NE(std::find(adapters.begin(), adapters.end(), mac), adapters.end()) << mac;
    }
}

TEST(PersonalWin32, NetbiosListsItsAdapters) {
    platform::win32::Win32Platform w;
    std::vector<std::uint8_t> lanas;
    EXPECT_EQ(w.network.netbiosEnum(lanas), 0);
    EXPECT_FALSE(lanas.empty());
}

TEST(PersonalWin32, IpAddressesEachEndWithTheSeparator) {
    platform::win32::Win32Platform w;
    const std::string ips = ReadIpAddresses(w.platform);
    ASSERT_GE(ips.size(), 3u);
    EXPECT_EQ(ips.substr(ips.size() - 3), " | ");
    // Every entry is a dotted quad.
    std::size_t start = 0;
    for (std::size_t bar; (bar = ips.find(" | ", start)) != std::string::npos; start = bar + 3) {
        const std::string a = ips.substr(start, bar - start);
        EXPECT_NE(inet_addr(a.c_str()), INADDR_NONE) << a;
    }
}

TEST(PersonalWin32, ProductIdIsTheRegistryValue) {
    platform::win32::Win32Platform w;
    HKEY key = nullptr;
    std::string expected;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0, KEY_READ, &key) ==
        ERROR_SUCCESS) {
        char value[256] = {};
        DWORD size = sizeof value - 1, type = 0;
        if (RegQueryValueExA(key, "ProductId", nullptr, &type, reinterpret_cast<BYTE*>(value), &size) ==
                ERROR_SUCCESS &&
            type == REG_SZ)
            expected = value;
        RegCloseKey(key);
    }
    EXPECT_EQ(ReadProductId(w.platform), expected);
    std::printf("product id: %s\n", expected.c_str());
}

TEST(PersonalWin32, DriveSerialProbeEndsWithAText) {
    platform::win32::Win32Platform w;
    const std::string serial = ReadDriveSerial(w.platform);
    EXPECT_FALSE(serial.empty());
    std::printf("drive serial: %s\n", serial.c_str());
}

TEST(PersonalWin32, RefreshFillsTheRowsAndTheTimerTheUptime) {
    platform::win32::Win32Platform w;
    MemoryPersonalSheet sheet;
    RefreshPersonal(w.platform, sheet);
    EXPECT_EQ(sheet.setOrder, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(sheet.value(7), kAdministratorText);
    UpdateUptime(w.platform, sheet);
    EXPECT_EQ(sheet.value(8).size(), 8u);
    for (const PersonalRow& r : kPersonalRows) std::printf("%-18s %s\n", r.caption, sheet.value(r.row).c_str());
}

}  // namespace
}  // namespace halvix::software
