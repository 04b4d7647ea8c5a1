// The display window's model over REGEDIT4 exports of both registry branches.
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "hardware/display_view.h"

namespace halvix::hardware {
namespace {

constexpr const char* kNa = kInfoNotAvailable;

fakes::FakePlatform& withScreen(fakes::FakePlatform& f) {
    using platform::DeviceCap;
    f.display.caps = {{DeviceCap::Technology, 1}, {DeviceCap::HorzRes, 1024}, {DeviceCap::VertRes, 768},
                      {DeviceCap::BitsPixel, 32},  {DeviceCap::LogPixelsY, 96}, {DeviceCap::AspectX, 36},
                      {DeviceCap::AspectY, 36},    {DeviceCap::AspectXY, 51}};
    return f;
}

TEST(ReadDisplayView, NtBranchEachAdapterFromItsOwnKey) {
    fakes::FakePlatform f;
    f.registry.loadFixture("display_two_adapters");
    const DisplayView v = ReadDisplayView(withScreen(f).platform);
    // The duplicate DriverDesc (another case) is listed once.
    EXPECT_EQ(v.adapters, (std::vector<std::string>{"RADEON 9200", "GeForce2 MX"}));
    const AdapterRows first = AdapterRowsOf(v, 0, true);
    EXPECT_EQ(first.chipset, "RV280 Rev 01");
    EXPECT_EQ(first.dac, "Internal DAC(400MHz)");
    EXPECT_EQ(first.memory, "134217728 bytes");
    // The missing DACType stays missing: the first adapter's does not shift onto it.
    const AdapterRows second = AdapterRowsOf(v, 1, false);
    EXPECT_EQ(second.chipset, "NV11");
    EXPECT_EQ(second.dac, kNa);
    EXPECT_EQ(second.memory, "33554432");  // binary, unsigned little-endian; no " bytes" after a pick
    EXPECT_EQ(v.bios, "ATI BIOS (09/12/03)");  // the first line of the multi-string
    EXPECT_EQ(v.technology, "Raster Display");
    EXPECT_EQ(v.metrics, "1024 x 768 - 32 bit");
    EXPECT_EQ(v.fontResolution, "96 dpi");
    EXPECT_EQ(v.pixelWidth, "36");
    EXPECT_EQ(v.pixelHeight, "36");
    EXPECT_EQ(v.pixelDiagonal, "51");
}

// Windows 7 and 10 keep the NT class keys: the adapters are listed there too.
TEST(ReadDisplayView, NtBranchOnWindowsSevenAndTen) {
    for (const platform::VersionInfo& version : {platform::VersionInfo{6, 1, 7601, 2, "Service Pack 1"},
                                                platform::VersionInfo{10, 0, 19045, 2, ""}}) {
        fakes::FakePlatform f;
        f.system.versionInfo = version;
        f.registry.loadFixture("display_two_adapters");
        const DisplayView v = ReadDisplayView(withScreen(f).platform);
        EXPECT_EQ(v.adapters, (std::vector<std::string>{"RADEON 9200", "GeForce2 MX"})) << version.major;
    }
}

TEST(ReadDisplayView, LegacyBranchFollowsTheLink) {
    fakes::FakePlatform f;
    f.system.versionInfo = {4, 10, 0x040A08AE, 1, " A "};
    f.registry.load(R"reg(REGEDIT4

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Class\Display]
"Class"="Display"
"Link"="display"

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Class\DISPLAY\0000]
"DriverDesc"="S3 Trio64V+"

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Class\DISPLAY\0000\INFO]
"ChipType"="S3 764"
"DACType"="S3"
"VideoMemory"=dword:00200000

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Class\DISPLAY\0001]
"DriverDesc"="Voodoo3"

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Class\DISPLAY\0001\INFO]
"ChipType"="Avenger"
"DACType"="Internal"
"VideoMemory"=dword:01000000
)reg");
    const DisplayView v = ReadDisplayView(f.platform);
    EXPECT_EQ(v.adapters, (std::vector<std::string>{"S3 Trio64V+", "Voodoo3"}));
    const AdapterRows second = AdapterRowsOf(v, 1, false);
    EXPECT_EQ(second.chipset, "Avenger");
    EXPECT_EQ(second.dac, "Internal");
    EXPECT_EQ(second.memory, "16777216");
    EXPECT_EQ(v.bios, " ()");  // no BIOS values: an empty pair of parentheses
}

// A value of the wrong type kept the window shut with "Invalid data type for
// 'Class'" (or 'DriverDesc', 'ChipType', 'VideoBiosDate'); it now counts as
// absent and the rest shows.
constexpr const char* kWrongTypes = R"reg(REGEDIT4

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E965-E325-11CE-BFC1-08002BE10318}]
"Class"=dword:00000001

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E966-E325-11CE-BFC1-08002BE10318}]
"Class"=hex(7):44,69,73,70,6c,61,79,00,00

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E966-E325-11CE-BFC1-08002BE10318}\0000]
"DriverDesc"="Not a display class"

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E968-E325-11CE-BFC1-08002BE10318}]
"Class"="Display"

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E968-E325-11CE-BFC1-08002BE10318}\0000]
"DriverDesc"=dword:00000007

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E968-E325-11CE-BFC1-08002BE10318}\0001]
"DriverDesc"="RADEON 9200"

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E968-E325-11CE-BFC1-08002BE10318}\0001\INFO]
"ChipType"=dword:00005960
"DACType"="Internal DAC(400MHz)"
"VideoMemory"=dword:08000000

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E968-E325-11CE-BFC1-08002BE10318}\0002]
"DriverDesc"="GeForce2 MX"

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E968-E325-11CE-BFC1-08002BE10318}\0002\INFO]
"ChipType"="NV11"
"Revision"=dword:000000b2
"DACType"=hex:01,02

[HKEY_LOCAL_MACHINE\HARDWARE\DESCRIPTION\System]
"VideoBiosVersion"=hex(7):41,54,49,20,42,49,4f,53,00,00
"VideoBiosDate"=dword:20030912
)reg";

TEST(ReadDisplayView, AValueOfTheWrongTypeCountsAsAbsent) {
    fakes::FakePlatform f;
    f.registry.load(kWrongTypes);
    const DisplayView v = ReadDisplayView(f.platform);
    // The classes whose Class is a number or a multi-string are passed over;
    // the adapter whose DriverDesc is a number is left out.
    EXPECT_EQ(v.adapters, (std::vector<std::string>{"RADEON 9200", "GeForce2 MX"}));
    const AdapterRows first = AdapterRowsOf(v, 0, true);
    EXPECT_EQ(first.chipset, kNa) << "ChipType a number";
    EXPECT_EQ(first.dac, "Internal DAC(400MHz)");
    EXPECT_EQ(first.memory, "134217728 bytes");
    const AdapterRows second = AdapterRowsOf(v, 1, false);
    EXPECT_EQ(second.chipset, "NV11") << "a Revision that is a number adds nothing";
    EXPECT_EQ(second.dac, kNa) << "DACType binary";
    EXPECT_EQ(v.bios, "ATI BIOS ()") << "VideoBiosDate a number";
}

TEST(ReadDisplayView, ALegacyClassWithoutAUsableLinkListsNothing) {
    for (const char* link : {"\"Link\"=dword:00000001", "\"Link\"=\"\"", ""}) {
        fakes::FakePlatform f;
        f.system.versionInfo = {4, 10, 0x040A08AE, 1, " A "};
        f.registry.load(std::string(R"reg(REGEDIT4

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Class\Display]
"Class"="Display"
)reg") + link + R"reg(

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services\Class\Display\0000]
"DriverDesc"="S3 Trio64V+"
)reg");
        const DisplayView v = ReadDisplayView(f.platform);
        EXPECT_TRUE(v.adapters.empty()) << link;
    }
}

// Two adapters, no INFO key: the video port's key gives the first adapter's figures.
constexpr const char* kFallback = R"reg(REGEDIT4

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E968-E325-11CE-BFC1-08002BE10318}]
"Class"="Display"

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E968-E325-11CE-BFC1-08002BE10318}\0000]
"DriverDesc"="RAGE 128 PRO"

[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\{4D36E968-E325-11CE-BFC1-08002BE10318}\0001]
"DriverDesc"="Second Head"

[HKEY_LOCAL_MACHINE\HARDWARE\DEVICEMAP\VIDEO]
"\\Device\\Video0"="\\Registry\\Machine\\System\\CurrentControlSet\\Services\\ati2mtag\\Device0"

[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Services\ati2mtag\Device0]
"HardwareInformation.ChipType"=hex:52,00,41,00,47,00,45,00,20,00,31,00,32,00,38,00,20,00,50,00,52,00,4f,00,00,00
"HardwareInformation.DacType"=hex:49,00,6e,00,74,00,65,00,72,00,6e,00,61,00,6c,00,00,00
)reg";

TEST(ReadDisplayView, FallbackFromTheVideoPortBelongsToTheFirstAdapter) {
    struct Case {
        const char* memoryValue;
        const char* memory;
    } cases[] = {
        {"\"HardwareInformation.MemorySize\"=dword:02000000", "33554432 bytes"},  // a number, read as such
        {"\"HardwareInformation.MemorySize\"=hex:00,00,00,80", "2147483648 bytes"},  // unsigned
        {"\"HardwareInformation.MemorySize\"=hex:00,02", kNa},  // two bytes are no size
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        f.registry.load(kFallback);
        f.registry.load(std::string("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\ati2mtag\\Device0]\n") +
                        c.memoryValue + "\n");
        const DisplayView v = ReadDisplayView(f.platform);
        ASSERT_EQ(v.adapters.size(), 2u);
        const AdapterRows first = AdapterRowsOf(v, 0, true);
        EXPECT_EQ(first.chipset, "RAGE 128 PRO");
        EXPECT_EQ(first.dac, "Internal");
        EXPECT_EQ(first.memory, c.memory) << c.memoryValue;
        const AdapterRows second = AdapterRowsOf(v, 1, false);
        EXPECT_EQ(second.chipset, kNa);
        EXPECT_EQ(second.dac, kNa);
        EXPECT_EQ(second.memory, kNa);
    }
}

TEST(ReadDisplayView, NoAdapterOrAnIndexBeyondTheListShowsNotAvailable) {
    fakes::FakePlatform f;
    f.registry.load(kFallback);
    f.registry.load("REGEDIT4\n\n[-HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Class]\n");
    const DisplayView v = ReadDisplayView(f.platform);
    EXPECT_TRUE(v.adapters.empty());
    for (const auto& selected : {std::optional<std::size_t>{}, std::optional<std::size_t>{0}, std::optional<std::size_t>{5}}) {
        const AdapterRows rows = AdapterRowsOf(v, selected, true);
        EXPECT_EQ(rows.chipset, kNa);
        EXPECT_EQ(rows.dac, kNa);
        EXPECT_EQ(rows.memory, kNa);
    }
}

TEST(WideBytesToText, StopsAtTwoZerosInARowAndAtTheEnd) {
    using B = std::vector<std::uint8_t>;
    struct Case {
        B bytes;
        std::string text;
    } cases[] = {
        {{'A', 0, 'B', 0, 0, 0, 'C', 0}, "AB"},
        {{'A', 0, 'B'}, "AB"},  // no terminator: the data's end, nothing past it
        {{0, 0, 'X'}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WideBytesToText(c.bytes), c.text);
}

TEST(TechnologyText, TheSevenKindsAndNothingElse) {
    EXPECT_EQ(TechnologyText(0), "Vector Plotter");
    EXPECT_EQ(TechnologyText(6), "Display File");
    EXPECT_EQ(TechnologyText(7), "");
    EXPECT_EQ(TechnologyText(-1), "");
}

}  // namespace
}  // namespace halvix::hardware
