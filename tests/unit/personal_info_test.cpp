#include <gtest/gtest.h>

#include <stdexcept>

#include "fakes/fake_platform.h"
#include "platform/sid_text.h"
#include "software/personal_info.h"

namespace halvix::software {
namespace {

using fakes::FakePlatform;

TEST(FormatUptime, Words) {
    struct Case {
        std::int64_t seconds;
        bool whole;
        bool full;
        const char* text;
    } cases[] = {
        {3725, true, false, "1 Hour, 2 Minutes, 5 Seconds."},
        {0, true, false, "0 Seconds."},
        {1, true, false, "1 Second."},
        {60, true, false, "1 Minute, 0 Seconds."},
        {90061, true, false, "1 Day, 1 Hour, 1 Minute, 1 Second."},
        {604800, true, false, "1 Week, 0 Days, 0 Hours, 0 Minutes, 0 Seconds."},
        {2678400, true, false, "1 Month, 0 Weeks, 0 Days, 0 Hours, 0 Minutes, 0 Seconds."},
        {2678400, false, false, "1 Month, 0 Weeks, 0 Days, 0 Hours, 0 Minutes, 0.00 Seconds."},
        {2 * 31579200LL + 5, true, false, "2 Years, 0 Months, 0 Weeks, 0 Days, 0 Hours, 0 Minutes, 5 Seconds."},
        // Centuries always bring every unit with them.
        {3157920000LL + 61, true, false,
         "1 Century, 0 Years, 0 Months, 0 Weeks, 0 Days, 0 Hours, 1 Minute, 1 Second."},
        {2 * 3157920000LL, true, false,
         "2 Centuries, 0 Years, 0 Months, 0 Weeks, 0 Days, 0 Hours, 0 Minutes, 0 Seconds."},
        {3725, true, true, "0 Centuries, 0 Years, 0 Months, 0 Weeks, 0 Days, 1 Hour, 2 Minutes, 5 Seconds."},
        {1, false, true, "0 Centuries, 0 Years, 0 Months, 0 Weeks, 0 Days, 0 Hours, 0 Minutes, 1.00 Second."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatUptime(c.seconds, c.whole, c.full, false), c.text) << c.seconds << " full " << c.full;
}

TEST(FormatUptime, FractionalSecondsUseTheDecimalSeparator) {
    EXPECT_EQ(FormatUptime(3725, false, false, false, ','), "1 Hour, 2 Minutes, 5,00 Seconds.");
}

TEST(FormatUptime, Clock) {
    // 1 year, 1 month, 2 weeks, 3 days, 04:05:06
    const std::int64_t mixed = 31579200 + 2678400 + 2 * 604800 + 3 * 86400 + 4 * 3600 + 5 * 60 + 6;
    struct Case {
        std::int64_t seconds;
        bool full;
        const char* text;
    } cases[] = {
        {93784, false, "02:03:04"},
        {59, false, "00:00:59"},
        {3600, false, "01:00:00"},
        {mixed, false, "04:05:06"},
        {93784, true, "00.00.01 02:03:04"},
        {mixed, true, "01.01.17 04:05:06"},
        {0, true, "00.00.00 00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatUptime(c.seconds, true, c.full, true), c.text) << c.seconds;
        EXPECT_EQ(FormatUptime(c.seconds, false, c.full, true), c.text) << c.seconds;
    }
}

TEST(UptimeTickText, MillisecondsRoundedHalfToEven) {
    struct Case {
        std::uint32_t ticks;
        const char* text;
    } cases[] = {
        {93784000, "02:03:04"}, {59000, "00:00:59"}, {3600000, "01:00:00"}, {1499, "00:00:01"},
        {1500, "00:00:02"},     {2500, "00:00:02"},  {3500, "00:00:04"},
        // 4294967 s: 1 month, 2 weeks, 4 days, 17:02:47
        {4294967295u, "17:02:47"},
    };
    for (const Case& c : cases) EXPECT_EQ(UptimeTickText(c.ticks), c.text) << c.ticks;
}

TEST(UpdateUptime, FollowsTheTickCountAcrossItsWrap) {
    FakePlatform fp;
    MemoryPersonalSheet sheet;
    fp.system.ticks = 4294967295u;
    UpdateUptime(fp.platform, sheet);
    EXPECT_EQ(sheet.value(8), "17:02:47");
    fp.system.ticks += 1001;  // the 32-bit count starts again from 0
    UpdateUptime(fp.platform, sheet);
    EXPECT_EQ(sheet.value(8), "00:00:01");
    EXPECT_EQ(sheet.setOrder, (std::vector<int>{8, 8}));
}

TEST(ReadMacAddress, ZeroAddressThenARealOne) {
    FakePlatform fp;
    fp.network.lanas = {3, 5, 7};
    fp.network.statuses[3] = {0, {0, 0, 0, 0, 0, 0}};
    fp.network.statuses[5] = {6, {0x00, 0x1A, 0x2B, 0xC3, 0xD4, 0xE5}};  // message incomplete still counts
    fp.network.statuses[7] = {0, {1, 2, 3, 4, 5, 6}};
    EXPECT_EQ(ReadMacAddress(fp.platform), "00-1A-2B-C3-D4-E5");
    EXPECT_EQ(fp.network.askedLanas, (std::vector<std::uint8_t>{3, 5}));
    EXPECT_EQ(fp.network.resetLanas, (std::vector<std::uint8_t>{3, 5}));
}

TEST(ReadMacAddress, OnlyZeroAddressesTriesEveryAdapter) {
    FakePlatform fp;
    fp.network.lanas = {0, 1};
    fp.network.statuses[0] = {0, {}};
    fp.network.statuses[1] = {0, {}};
    EXPECT_EQ(ReadMacAddress(fp.platform), "00-00-00-00-00-00");
    EXPECT_EQ(fp.network.askedLanas, (std::vector<std::uint8_t>{0, 1}));
}

TEST(ReadMacAddress, AFirstAdapterThatDoesNotAnswerEndsTheProbe) {
    FakePlatform fp;
    fp.network.lanas = {2, 4};
    fp.network.statuses[4] = {0, {1, 2, 3, 4, 5, 6}};  // never asked
    EXPECT_EQ(ReadMacAddress(fp.platform), "");
    EXPECT_EQ(fp.network.askedLanas, (std::vector<std::uint8_t>{2}));

    FakePlatform refused;
    refused.network.lanas = {2, 4};
    refused.network.statuses[2] = {0x01, {9, 9, 9, 9, 9, 9}};  // a failed command's bytes are not an address
    EXPECT_EQ(ReadMacAddress(refused.platform), "");
}

TEST(ReadMacAddress, ACountOfZeroStillAsksLanaZero) {
    FakePlatform fp;
    fp.network.statuses[0] = {0, {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}};
    EXPECT_EQ(ReadMacAddress(fp.platform), "AA-BB-CC-DD-EE-FF");
    EXPECT_EQ(fp.network.askedLanas, (std::vector<std::uint8_t>{0}));
    EXPECT_EQ(fp.network.resetLanas, (std::vector<std::uint8_t>{0}));

    FakePlatform zero;
    zero.network.statuses[0] = {0, {}};
    EXPECT_EQ(ReadMacAddress(zero.platform), "00-00-00-00-00-00");
    EXPECT_EQ(zero.network.askedLanas.size(), 1u);
}

TEST(ReadIpAddresses, EachAddressFollowedByTheSeparator) {
    FakePlatform fp;
    fp.network.addresses = std::vector<std::string>{"192.168.1.20", "10.0.0.5"};
    EXPECT_EQ(ReadIpAddresses(fp.platform), "192.168.1.20 | 10.0.0.5 | ");
    fp.network.addresses = std::nullopt;
    EXPECT_EQ(ReadIpAddresses(fp.platform), "");
}

TEST(ReadNames, ReportedTextOrEmpty) {
    FakePlatform fp;
    fp.system.computer = "WORKSTATION7";
    fp.system.user = "Ren\xE9";
    EXPECT_EQ(ReadComputerName(fp.platform), "WORKSTATION7");
    EXPECT_EQ(ReadUserName(fp.platform), "Ren\xE9");
    fp.system.computer = std::nullopt;
    fp.system.user = std::nullopt;
    EXPECT_EQ(ReadComputerName(fp.platform), "");
    EXPECT_EQ(ReadUserName(fp.platform), "");
}

TEST(ReadProductId, ReadsWithReadAccessAndNeverCreatesTheKey) {
    FakePlatform fp;
    fp.registry.load(
        "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
        "\"ProductId\"=\"55274-640-1234567-23702\"\n");
    EXPECT_EQ(ReadProductId(fp.platform), "55274-640-1234567-23702");
    ASSERT_FALSE(fp.registry.openCalls.empty());
    for (const auto& call : fp.registry.openCalls) EXPECT_EQ(call.access, platform::RegistryAccess::Read);

    FakePlatform missing;
    EXPECT_EQ(ReadProductId(missing.platform), "");
    EXPECT_FALSE(missing.registry.exists(platform::RootKey::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion"));
    EXPECT_FALSE(missing.registry.exists(platform::RootKey::LocalMachine, "SOFTWARE"));

    FakePlatform wrongType;
    wrongType.registry.load(
        "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
        "\"ProductId\"=dword:00000001\n");
    EXPECT_EQ(ReadProductId(wrongType.platform), "");
}

TEST(ReadProductId, OnA64BitSystemTheProgramsOwnView) {
    FakePlatform fp;
    fp.registry.twoViews = true;
    fp.registry.load(
        "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
        "\"ProductId\"=\"own\"\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion]\n"
        "\"ProductId\"=\"other\"\n");
    EXPECT_EQ(ReadProductId(fp.platform), "own");
    for (const auto& call : fp.registry.openCalls) EXPECT_EQ(call.view, platform::RegistryView::Own);
}

TEST(IsAdministrator, MembershipOfTheAdministratorsGroup) {
    struct Case {
        std::optional<std::vector<std::string>> groups;
        bool admin;
    } cases[] = {
        {std::nullopt, false},
        {std::vector<std::string>{}, false},
        {std::vector<std::string>{"S-1-1-0", "S-1-5-32-544", "S-1-5-11"}, true},
        {std::vector<std::string>{"S-1-1-0", "S-1-5-32-545"}, false},
        {std::vector<std::string>{"S-1-5-32-5440", "S-1-5-32-54"}, false},
    };
    for (const Case& c : cases) {
        FakePlatform fp;
        fp.security.groups = c.groups;
        EXPECT_EQ(IsAdministrator(fp.platform), c.admin);
    }
}

TEST(SidText, FromTheSystemsBytes) {
    const std::uint8_t admins[] = {1, 2, 0, 0, 0, 0, 0, 5, 32, 0, 0, 0, 0x20, 0x02, 0, 0};
    EXPECT_EQ(platform::SidText(admins, sizeof admins), "S-1-5-32-544");
    const std::uint8_t everyone[] = {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(platform::SidText(everyone, sizeof everyone), "S-1-1-0");
    const std::uint8_t user[] = {1, 2, 0, 0, 0, 0, 0, 5, 21, 0, 0, 0, 0xE9, 0x03, 0x00, 0x80};
    EXPECT_EQ(platform::SidText(user, sizeof user), "S-1-5-21-2147484649");
    const std::uint8_t wide[] = {1, 0, 0x01, 0x02, 0, 0, 0, 5};
    EXPECT_EQ(platform::SidText(wide, sizeof wide), "S-1-0x010200000005");
    EXPECT_EQ(platform::SidText(admins, sizeof admins - 1), std::nullopt);
}

struct ThrowingSecurity : platform::Security {
    std::optional<std::vector<std::string>> tokenGroupSids() override { throw std::runtime_error("no token"); }
};

TEST(RefreshPersonal, FillsTheRowsInOrderAndLeavesTheUptimeToTheTimer) {
    FakePlatform fp;
    fp.system.computer = "VM";
    fp.system.user = "root";
    fp.network.addresses = std::vector<std::string>{"127.0.0.1"};
    fp.network.lanas = {0};
    fp.network.statuses[0] = {0, {0x52, 0x54, 0x00, 0x12, 0x34, 0x56}};
    fp.registry.load(
        "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
        "\"ProductID\"=\"12345-oem-0000001-54321\"\n");
    fp.security.groups = std::vector<std::string>{"S-1-5-32-544"};
    MemoryPersonalSheet sheet;
    std::vector<bool> busy;
    RefreshPersonal(fp.platform, sheet, [&busy](bool b) { busy.push_back(b); });

    EXPECT_EQ(sheet.setOrder, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    EXPECT_EQ(sheet.value(1), "VM");
    EXPECT_EQ(sheet.value(2), "root");
    EXPECT_EQ(sheet.value(3), "127.0.0.1 | ");
    EXPECT_EQ(sheet.value(4), "52-54-00-12-34-56");
    EXPECT_EQ(sheet.value(5), "12345-oem-0000001-54321");
    EXPECT_EQ(sheet.value(6), "Error!");
    EXPECT_EQ(sheet.value(7), "You have Administrator Privileges");
    EXPECT_EQ(sheet.value(8), "");
    EXPECT_EQ(sheet.label(6), "HD Serial Number");
    EXPECT_EQ(sheet.label(8), "System Uptime");

    fp.security.groups = std::nullopt;
    RefreshPersonal(fp.platform, sheet);
    EXPECT_EQ(sheet.value(7), "You Do NOT have Administrator Privileges");
}

TEST(RefreshPersonal, AnAdministratorCheckThatThrowsEmptiesItsRow) {
    FakePlatform fp;
    ThrowingSecurity security;
    platform::Platform p{fp.registry, fp.system, fp.devices, fp.display, fp.network, fp.multimedia,
                         fp.shell,    security,  fp.wmi,     fp.processor, fp.locale, fp.desktop};
    MemoryPersonalSheet sheet;
    sheet.setValue(7, "stale");
    RefreshPersonal(p, sheet);
    EXPECT_EQ(sheet.value(7), "");
    EXPECT_EQ(sheet.value(1), "VM");
}

}  // namespace
}  // namespace halvix::software
