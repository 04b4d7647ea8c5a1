#include <gtest/gtest.h>

#include <string>

#include "fakes/fake_platform.h"
#include "platform/windows_version.h"
#include "summary/identity_probes.h"
#include "summary/summary_rows.h"

namespace halvix::summary {
namespace {

using fakes::FakePlatform;
using platform::Metric;
using platform::RegistryAccess;

// REGEDIT4 hex data for raw bytes, as "hex(7):" or "hex:" values want it.
std::string hexBytes(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ',';
        out += "0123456789abcdef"[c >> 4];
        out += "0123456789abcdef"[c & 15];
    }
    return out;
}

const std::string kSystemKey = "[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System]\n";
const std::string kModemKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Ras\\Tapi Devices\\Unimodem]\n";

TEST(GetBatteryStatus, FlagByEquality) {
    struct Case {
        std::optional<platform::PowerStatus> power;
        const char* text;
    } cases[] = {
        {platform::PowerStatus{1, 0}, "High"},
        {platform::PowerStatus{1, 1}, "High"},
        {platform::PowerStatus{1, 2}, "Low"},
        {platform::PowerStatus{1, 4}, "Critical"},
        {platform::PowerStatus{1, 8}, "Charging"},
        {platform::PowerStatus{1, 128}, "No Battery"},
        {platform::PowerStatus{1, 9}, "Unknown"},  // high and charging
        {platform::PowerStatus{1, 3}, "Unknown"},
        {platform::PowerStatus{1, 136}, "Unknown"},
        {platform::PowerStatus{1, 255}, "Unknown"},
        {std::nullopt, "Unknown"},
    };
    for (const auto& c : cases) {
        FakePlatform f;
        f.system.power = c.power;
        EXPECT_EQ(GetBatteryStatus(f.platform), c.text) << (c.power ? int(c.power->batteryFlag) : -1);
    }
}

TEST(GetACPowerStatus, LineStatus) {
    struct Case {
        std::optional<platform::PowerStatus> power;
        const char* text;
    } cases[] = {
        {platform::PowerStatus{0, 128}, "OffLine"},
        {platform::PowerStatus{1, 128}, "OnLine"},
        {platform::PowerStatus{2, 128}, "Unknown"},
        {platform::PowerStatus{255, 128}, "Unknown"},
        {std::nullopt, "Unknown"},
    };
    for (const auto& c : cases) {
        FakePlatform f;
        f.system.power = c.power;
        EXPECT_EQ(GetACPowerStatus(f.platform), c.text) << (c.power ? int(c.power->acLineStatus) : -1);
    }
}

// Vista, 7, 8 and 10/11 (6.x and 10.0) are NT too: they keep the NT registry layout.
TEST(IsWindowsNT, EveryNtPlatformVersionFromThreeOn) {
    struct Case {
        std::uint32_t platformId, major;
        bool nt;
    } cases[] = {
        {2, 3, true}, {2, 4, true}, {2, 5, true}, {2, 6, true}, {2, 10, true},
        {2, 2, false}, {1, 4, false}, {1, 6, false}, {0, 3, false}, {3, 10, false},
    };
    for (const auto& c : cases) {
        FakePlatform f;
        f.system.versionInfo.platformId = c.platformId;
        f.system.versionInfo.major = c.major;
        EXPECT_EQ(platform::IsWindowsNT(f.system), c.nt) << c.platformId << " " << c.major;
    }
}

TEST(GetBIOSInfo, NtReadsTheSystemKeyAndFirstLineOfTheVersion) {
    FakePlatform f;
    f.registry.load(kSystemKey + "\"Identifier\"=\"AT/AT COMPATIBLE\"\n\"SystemBiosDate\"=\"06/23/99\"\n" +
                    "\"SystemBiosVersion\"=hex(7):" + hexBytes(std::string("ASUS - 1\0BIOS v1.2\0\0", 21)) + "\n");
    EXPECT_EQ(GetBIOSInfo(f.platform), "AT/AT COMPATIBLE | 06/23/99 | ASUS - 1 |  | ");
    ASSERT_FALSE(f.registry.openCalls.empty());
    for (const auto& call : f.registry.openCalls) EXPECT_EQ(call.access, RegistryAccess::Read);
    // What the row shows after its two strips.
    EXPECT_EQ(StripTrailingSeparator(StripTrailingSeparator(GetBIOSInfo(f.platform))),
              "AT/AT COMPATIBLE | 06/23/99 | ASUS - 1");
}

// Windows 10 reports 10.0: row 25 comes from the registry as on XP, not
// from the legacy BIOS area that the NT family cannot read.
TEST(GetBIOSInfo, WindowsTenReadsTheSystemKey) {
    FakePlatform f;
    f.system.versionInfo = {10, 0, 19045, 2, ""};
    f.registry.load(kSystemKey + "\"Identifier\"=\"AT/AT COMPATIBLE\"\n\"SystemBiosDate\"=\"06/23/99\"\n");
    EXPECT_EQ(GetBIOSInfo(f.platform), "AT/AT COMPATIBLE | 06/23/99 |  |  | ");
}

TEST(GetBIOSInfo, VersionMustFitTheBuffer) {
    struct Case {
        std::size_t length;  // of the whole value, final NULs included
        bool shown;
    } cases[] = {{254, true}, {255, true}, {256, false}, {600, false}};
    for (const auto& c : cases) {
        std::string line(c.length - 2, 'v');
        FakePlatform f;
        f.registry.load(kSystemKey + "\"Identifier\"=\"AT\"\n\"SystemBiosVersion\"=hex(7):" +
                        hexBytes(line + std::string(2, '\0')) + "\n");
        EXPECT_EQ(GetBIOSInfo(f.platform), "AT |  | " + (c.shown ? line : std::string()) + " |  | ") << c.length;
    }
}

TEST(GetBIOSInfo, MissingPartsAreEmptyEachOnItsOwn) {
    FakePlatform f;
    EXPECT_EQ(GetBIOSInfo(f.platform), " |  |  |  | ");  // no key at all
    f.registry.load(kSystemKey + "\"SystemBiosDate\"=\"01/02/03\"\n");
    EXPECT_EQ(GetBIOSInfo(f.platform), " | 01/02/03 |  |  | ");
}

TEST(GetBIOSInfo, IdentifierOfTheWrongTypeEmptiesTheWholeText) {
    FakePlatform f;
    f.registry.load(kSystemKey + "\"Identifier\"=dword:00000001\n\"SystemBiosDate\"=\"06/23/99\"\n");
    EXPECT_EQ(GetBIOSInfo(f.platform), "");
}

// A first megabyte as a 9x system maps it, allocated at its exact size, with
// zero-terminated strings placed at linear addresses.
std::vector<std::uint8_t> lowMegabyte(const std::vector<std::pair<std::uint32_t, std::string>>& strings,
                                      std::uint8_t fill = 0xFF) {
    std::vector<std::uint8_t> memory(platform::kLowMemorySize, fill);
    for (const auto& [address, s] : strings) {
        std::copy(s.begin(), s.end(), memory.begin() + address);
        if (address + s.size() < memory.size()) memory[address + s.size()] = 0;
    }
    return memory;
}

TEST(GetBIOSInfo, LegacyPathReadsTheFourBiosAddresses) {
    FakePlatform f;
    f.system.versionInfo = {4, 10, 0x040A08AE, 1, " A "};
    f.registry.load(kSystemKey + "\"Identifier\"=\"from the registry\"\n");
    f.system.lowMemory = lowMegabyte(
        {{0xFE061, "IBM COMPATIBLE"}, {0xFFFF5, "06/23/99"}, {0xFE091, "Award Modular BIOS v4.51PG"}, {0xFEC71, "v4.51"}});
    EXPECT_EQ(GetBIOSInfo(f.platform), "IBM COMPATIBLE | 06/23/99 | Award Modular BIOS v4.51PG | v4.51 | ");
    // One read of the BIOS strings' area, up to the end of the megabyte.
    ASSERT_EQ(f.system.lowMemoryReads.size(), 1u);
    EXPECT_EQ(f.system.lowMemoryReads[0].first, kBiosStringsStart);
    EXPECT_EQ(f.system.lowMemoryReads[0].first + f.system.lowMemoryReads[0].second, platform::kLowMemorySize);
}

TEST(GetBIOSInfo, LegacyPathZeroBytesAtAnAddressGiveAnEmptyPart) {
    FakePlatform f;
    f.system.versionInfo = {4, 90, 0x045A0BB8, 1, " "};  // Windows Me
    f.system.lowMemory = lowMegabyte({{0xFE061, "AT"}, {0xFFFF5, "01/15/01"}}, 0);
    EXPECT_EQ(GetBIOSInfo(f.platform), "AT | 01/15/01 |  |  | ");
}

TEST(GetBIOSInfo, LegacyDateWithoutTerminatorStopsAtTheEndOfTheMegabyte) {
    // The date's bytes are followed by the model byte and the checksum, with no zero
    // before the end of the megabyte: the string ends there, and nothing past it is read.
    FakePlatform f;
    f.system.versionInfo = {4, 10, 0x040A08AE, 1, " A "};
    f.system.lowMemory = lowMegabyte({{0xFE061, "AT"}, {0xFE091, "B"}, {0xFEC71, "C"}});
    const std::string tail = "06/23/99\xFC\xFC\x5A";
    std::copy(tail.begin(), tail.end(), f.system.lowMemory->end() - 11);
    EXPECT_EQ(GetBIOSInfo(f.platform), "AT | " + tail + " | B | C | ");
}

TEST(BiosStringAt, FindsTheStringAtALinearAddressOfTheCopy) {
    const auto memory = lowMegabyte({{0xFE061, "IBM"}, {0xFFFFD, "XYZ"}});
    struct Case {
        std::uint32_t start;  // the copy begins at this linear address
        std::uint32_t address;
        std::optional<std::string> text;
    } cases[] = {
        {0, 0xFE061, "IBM"},
        {kBiosStringsStart, 0xFE061, "IBM"},
        {0, 0xFFFFD, "XYZ"},                             // no zero before the end: the copy's end ends it
        {0, 0xFFFFF, "Z"},                               // the last byte
        {0, platform::kLowMemorySize, std::nullopt},     // one past the end
        {kBiosStringsStart, 0xFE000 - 1, std::nullopt},  // before the copy
        {0, 0xFFFFFFFF, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::span<const std::uint8_t> copy(memory.data() + c.start, memory.size() - c.start);
        EXPECT_EQ(BiosStringAt(copy, c.start, c.address), c.text) << std::hex << c.start << " " << c.address;
    }
}

TEST(GetBIOSInfo, LegacyPathUnreadableIsEmpty) {
    struct Case {
        platform::VersionInfo version;
    } cases[] = {
        {{4, 10, 0x040A08AE, 1, " A "}},         // Windows 98
        {{4, 90, 0x045A0BB8, 1, " "}},           // Windows Me
    };
    for (const auto& c : cases) {
        FakePlatform f;
        f.system.versionInfo = c.version;
        f.registry.load(kSystemKey + "\"Identifier\"=\"AT\"\n");
        f.system.lowMemory.reset();
        EXPECT_EQ(GetBIOSInfo(f.platform), "") << c.version.major;
    }
}

const std::string kBoardQuery = "SELECT Manufacturer, Product FROM Win32_BaseBoard";

platform::WmiResult boards(std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> rows) {
    platform::WmiResult r;
    r.propertyNames = {"Manufacturer", "Product"};
    for (auto& [m, p] : rows) r.instances.push_back({{{"Manufacturer", m}, {"Product", p}}});
    return r;
}

TEST(GetMotherboard, OnlyExactlyOneBaseBoard) {
    struct Case {
        const char* name;
        std::optional<platform::WmiResult> result;
        const char* text;
    } cases[] = {
        {"none", boards({}), ""},
        {"one", boards({{"Intel Corporation", "Base Board"}}), "Intel Corporation Base Board"},
        {"two", boards({{"A", "1"}, {"B", "2"}}), ""},
        {"null product", boards({{"ACME", std::nullopt}}), "ACME NULL"},
        {"query fails", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        FakePlatform f;
        if (c.result) f.wmi.results[kBoardQuery] = *c.result;
        EXPECT_EQ(GetMotherboard(f.platform), c.text) << c.name;
        ASSERT_EQ(f.wmi.queries.size(), 1u);
        EXPECT_EQ(f.wmi.queries[0], kBoardQuery);
    }
}

TEST(GetMotherboard, OnePropertyColumnIsNotEnough) {
    FakePlatform f;
    platform::WmiResult r;
    r.propertyNames = {"Manufacturer"};
    r.instances.push_back({{{"Manufacturer", "ACME"}}});
    f.wmi.results[kBoardQuery] = r;
    EXPECT_EQ(GetMotherboard(f.platform), "");
}

TEST(QueryWMIProperty, LastInstanceWinsAndNullIsEmpty) {
    struct Case {
        const char* name;
        std::vector<std::optional<std::string>> values;  // one per instance
        const char* text;
    } cases[] = {
        {"one", {"The Wine Project"}, "The Wine Project"},
        {"two", {"First", "Second"}, "Second"},
        {"null last", {"First", std::nullopt}, ""},
        {"null first", {std::nullopt, "Second"}, "Second"},
        {"no instance", {}, ""},
    };
    for (const auto& c : cases) {
        FakePlatform f;
        f.wmi.results["SELECT * FROM Win32_BIOS"];  // the class exists
        for (const auto& v : c.values) f.wmi.addInstance("Win32_BIOS", {{"Name", "x"}, {"Manufacturer", v}});
        EXPECT_EQ(QueryWMIProperty(f.platform, ".", "Win32_BIOS", "Manufacturer"), c.text) << c.name;
        ASSERT_EQ(f.wmi.queries.size(), 1u);
        EXPECT_EQ(f.wmi.queries[0], "SELECT * FROM Win32_BIOS");
        EXPECT_EQ(f.wmi.servers[0], ".");
    }
}

TEST(QueryWMIProperty, FailuresGiveEmpty) {
    FakePlatform f;
    f.wmi.addInstance("Win32_BIOS", {{"SerialNumber", "0"}});
    EXPECT_EQ(QueryWMIProperty(f.platform, "", "Win32_BIOS", "SerialNumber"), "0");
    EXPECT_EQ(QueryWMIProperty(f.platform, "", "Win32_BIOS", "NoSuchProperty"), "");
    EXPECT_EQ(QueryWMIProperty(f.platform, "", "Win32_NoSuchClass", "SerialNumber"), "");
    // WMI names its properties without regard to letter case.
    EXPECT_EQ(QueryWMIProperty(f.platform, "", "Win32_BIOS", "serialnumber"), "0");
}

TEST(GetModems, FriendlyNameToCarriageReturnSeparatedText) {
    struct Case {
        const char* name;
        std::string value;  // REGEDIT4 data, empty: no value
        std::string text;
    } cases[] = {
        {"two modems", "hex(7):" + hexBytes(std::string("Modem A\0Modem B\0\0", 17)), "Modem A\rModem B\r"},
        {"one modem", "hex(7):" + hexBytes(std::string("Standard 56000 bps Modem\0\0", 26)),
         "Standard 56000 bps Modem\r"},
        {"plain string", "\"Modem A\"", "Modem A"},
        {"only the terminator", "hex(7):00", "Not detected"},
        {"empty data", "hex(7):", "Not detected"},
        {"no value", "", "Not detected"},
    };
    for (const auto& c : cases) {
        FakePlatform f;
        f.registry.load(kModemKey + (c.value.empty() ? "" : "\"Friendly Name\"=" + c.value + "\n"));
        EXPECT_EQ(GetModems(f.platform), c.text) << c.name;
        ASSERT_EQ(f.registry.openCalls.size(), 1u);
        EXPECT_EQ(f.registry.openCalls[0].access, RegistryAccess::Read);
    }
    FakePlatform noKey;
    EXPECT_EQ(GetModems(noKey.platform), "Not detected");
}

TEST(GetMouseInfo, ButtonsWheelAndPresence) {
    struct Case {
        int present, wheel, buttons;
        const char* text;
    } cases[] = {
        {1, 1, 3, "3 Button Wheel Mouse Present"},
        {1, 0, 2, "2 Button Mouse Present"},
        {1, 1, 5, "5 Button Wheel Mouse Present"},
        {1, 1, 0, "Wheel Mouse Present"},
        {1, 0, 0, "Mouse Present"},
        {0, 1, 3, ""},
    };
    for (const auto& c : cases) {
        FakePlatform f;
        f.display.metrics = {{Metric::MousePresent, c.present},
                             {Metric::MouseWheelPresent, c.wheel},
                             {Metric::MouseButtons, c.buttons}};
        EXPECT_EQ(GetMouseInfo(f.platform), c.text);
    }
}

TEST(GetNetworkAdapters, TrimmedDescriptionsEachFollowedByABar) {
    FakePlatform f;
    f.network.adapterList = std::vector<platform::NetworkAdapter>{{"  Intel(R) PRO/1000 MT  "}, {"\tLoopback\r\n"}};
    EXPECT_EQ(GetNetworkAdapters(f.platform), "Intel(R) PRO/1000 MT | Loopback | ");
    f.network.adapterList = std::vector<platform::NetworkAdapter>{};
    EXPECT_EQ(GetNetworkAdapters(f.platform), "");
    f.network.adapterList.reset();
    EXPECT_EQ(GetNetworkAdapters(f.platform), "");
}

TEST(GetNetworkPresent, FromTheNetworkMetric) {
    FakePlatform f;
    EXPECT_EQ(GetNetworkPresent(f.platform), "");
    f.display.metrics[Metric::Network] = 3;
    EXPECT_EQ(GetNetworkPresent(f.platform), "Network Present");
}

TEST(SoundCard, WaveOutDeviceZero) {
    FakePlatform f;
    EXPECT_FALSE(HasSoundCard(f.platform));
    f.multimedia.waveOut = {std::string("SB Live! Wave Device"), std::string("Second")};
    EXPECT_TRUE(HasSoundCard(f.platform));
    EXPECT_EQ(GetSoundCardName(f.platform), "SB Live! Wave Device");
    f.multimedia.waveOut = {std::nullopt};
    EXPECT_TRUE(HasSoundCard(f.platform));
    EXPECT_EQ(GetSoundCardName(f.platform), "");
    f.multimedia.waveOut = {std::string(40, 'n')};
    EXPECT_EQ(GetSoundCardName(f.platform), std::string(32, 'n'));
}

TEST(SoundCard, RowSixWithoutDeviceSaysNotDetected) {
    FakePlatform f;
    MemorySheet sheet;
    RefreshOptions options;
    RowFiller row(f.platform, sheet, options, 6);
    kSummaryRows[5].fill(row);
    EXPECT_EQ(sheet.value(6), "Not detected");
    f.multimedia.waveOut = {std::string("Wave")};
    kSummaryRows[5].fill(row);
    EXPECT_EQ(sheet.value(6), "Wave");
}

TEST(GetDefaultPrinter, EntryOrEmpty) {
    FakePlatform f;
    EXPECT_EQ(GetDefaultPrinter(f.platform), "");
    f.network.printer = "HP LaserJet 4 on LPT1:";
    EXPECT_EQ(GetDefaultPrinter(f.platform), "HP LaserJet 4 on LPT1:");
}

}  // namespace
}  // namespace halvix::summary
