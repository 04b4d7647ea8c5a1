#include <gtest/gtest.h>

#include "common/error.h"
#include "fakes/fake_platform.h"
#include "summary/os_probes.h"
#include "summary/summary_refresh.h"
#include "summary/summary_rows.h"

namespace halvix::summary {
namespace {

using platform::PriorityClass;
using platform::RegistryAccess;

// Leaves 0x80000002..4 hold the brand string, four characters per register,
// lowest byte first.
void setBrand(fakes::FakeProcessor& cpu, std::string brand, std::uint32_t highestExtended = 0x80000004u) {
    brand.resize(48, '\0');
    cpu.leaves[0x80000000u] = {highestExtended, 0, 0, 0};
    for (std::uint32_t leaf = 0; leaf < 3; ++leaf) {
        std::uint32_t regs[4] = {};
        for (int r = 0; r < 4; ++r)
            for (int b = 0; b < 4; ++b)
                regs[r] |= static_cast<std::uint32_t>(static_cast<unsigned char>(brand[leaf * 16 + r * 4 + b]))
                           << (8 * b);
        cpu.leaves[0x80000002u + leaf] = {regs[0], regs[1], regs[2], regs[3]};
    }
}

// A processor with CPUID leaf 1 reporting a time-stamp counter (EDX bit 4).
void giveTimeStampCounter(fakes::FakeProcessor& cpu) {
    cpu.leaves[0] = {1, 0, 0, 0};
    cpu.leaves[1] = {0, 0, 0, 0x10};
}

TEST(GetWindowsVersionText, VersionTable) {
    struct Case {
        std::uint32_t platformId, major, minor, build;
        const char* servicePack;
        const char* expected;
    } cases[] = {
        {0, 3, 10, 0x0000005F, "", "Windows 3.1x running Win32s 3.10 (Build 95) "},
        {1, 4, 0, 0x040003B6, " B ", "Windows 954.0 (Build 950) "},
        {1, 4, 10, 0x040A08AE, " A ", "Windows 98SE4.10 (Build 2222) "},
        {1, 4, 10, 0x040A07CE, " ", "Windows 984.10 (Build 1998) "},
        {1, 4, 10, 0x040A07CE, "", "Windows 984.10 (Build 1998) "},
        {1, 4, 10, 0x040A07CE, "A", "Windows 984.10 (Build 1998) "},
        {1, 4, 90, 0x045A0BB8, " ", "Windows ME4.90 (Build 3000) "},
        {1, 5, 0, 0x05000001, " A ", "Unknown5.0 (Build 1) "},
        {2, 5, 0, 2195, "Service Pack 4", "Windows 2000 5.0 (Build 2195) Service Pack 4"},
        {2, 5, 1, 2600, "Service Pack 2", "Windows XP5.1 (Build 2600) Service Pack 2"},
        {2, 5, 2, 3790, "", "Windows Server 20035.2 (Build 3790) "},
        {2, 5, 3, 3800, "", "Unknown5.3 (Build 3800) "},
        {2, 4, 0, 1381, "Service Pack 6", "Windows NT4.0 (Build 1381) Service Pack 6"},
        {2, 6, 0, 6000, "", "Windows NT6.0 (Build 6000) "},
        {2, 5, 1, 0x00070A28, "Service Pack 3", "Windows XP5.1 (Build 2600) Service Pack 3"},
        {3, 6, 2, 9200, "Service Pack 1", "6.2 (Build 9200) "},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        f.system.versionInfo = {c.major, c.minor, c.build, c.platformId, c.servicePack};
        EXPECT_EQ(GetWindowsVersionText(f.platform), c.expected)
            << "platform " << c.platformId << ", " << c.major << "." << c.minor;
    }
}

TEST(GetIEVersion, PresentAbsentAndKeyMissing) {
    fakes::FakePlatform f;
    EXPECT_EQ(GetIEVersion(f.platform), "Not Installed");  // no key at all

    f.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Internet Explorer]\n\"Build\"=\"96001\"\n");
    EXPECT_EQ(GetIEVersion(f.platform), "Not Installed");  // key without the value

    f.registry.load("[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Internet Explorer]\n\"Version\"=\"6.0.2900.2180\"\n");
    EXPECT_EQ(GetIEVersion(f.platform), "6.0.2900.2180");
    for (const auto& call : f.registry.openCalls) EXPECT_EQ(call.access, RegistryAccess::Read);
}

TEST(GetIEVersion, NonTextVersionRaisesTheRegistryError) {
    fakes::FakePlatform f;
    f.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Internet Explorer]\n\"Version\"=dword:00000006\n");
    try {
        GetIEVersion(f.platform);
        FAIL() << "no error raised";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Invalid data type for 'Version'");
    }
}

TEST(GetIEVersion, NonTextVersionEndsTheRefreshAtRowTwo) {
    fakes::FakePlatform f;
    f.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Internet Explorer]\n\"Version\"=hex:36,00\n");
    MemorySheet sheet;
    for (int n = 1; n <= kRowCount; ++n) sheet.setValue(n, "old " + std::to_string(n));
    sheet.setOrder.clear();

    EXPECT_THROW(RefreshSummary(f.platform, sheet, {}), Error);
    EXPECT_EQ(sheet.value(1), "Windows XP5.1 (Build 2600) Service Pack 3");
    EXPECT_EQ(sheet.value(2), "old 2");
    for (int n = 3; n <= kRowCount; ++n) EXPECT_EQ(sheet.value(n), "old " + std::to_string(n)) << "row " << n;
    EXPECT_EQ(sheet.setOrder, std::vector<int>{1});
}

TEST(GetMemorySize, WholeMebibytesPlusOne) {
    struct Case {
        std::uint64_t total;
        const char* expected;
    } cases[] = {
        {512ull * 1024 * 1024 - 1, "512 MB"},
        {512ull * 1024 * 1024, "513 MB"},
        {2147483647ull, "2048 MB"},  // the 32-bit record's cap for programs without large addresses
        {4294967295ull, "4096 MB"},  // the cap of the 32-bit record
        {16ull * 1024 * 1024 * 1024, "16385 MB"},
        {0, "1 MB"},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        f.system.memory.totalPhys = c.total;
        f.system.memory.totalPhysLegacy = 0x7FFFFFFF;  // must not be the figure shown
        EXPECT_EQ(GetMemorySize(f.platform), c.expected) << c.total;
    }
}

TEST(GetCPUBrandString, CasesFromRecordedLeaves) {
    struct Case {
        const char* name;
        bool idFlag;
        std::uint32_t highestExtended;
        std::string brand;
        const char* expected;
    } cases[] = {
        {"leading blanks", true, 0x80000004u, "              Intel(R) Pentium(R) 4 CPU 2.80GHz",
         "Intel(R) Pentium(R) 4 CPU 2.80GHz"},
        {"trailing blanks", true, 0x80000008u, "AMD Athlon(tm) XP 2400+   ", "AMD Athlon(tm) XP 2400+"},
        {"all 48 bytes used", true, 0x80000004u, std::string(47, 'x') + "y", nullptr},
        {"no brand leaves", true, 0x80000003u, "Intel(R) Core(TM) i7", ""},
        {"garbage below the extended range", true, 0x00000002u, "Intel(R) Core(TM) i7", ""},
        {"no CPUID", false, 0x80000004u, "Intel(R) Core(TM) i7", ""},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        f.processor.idFlag = c.idFlag;
        setBrand(f.processor, c.brand, c.highestExtended);
        const std::string expected = c.expected ? c.expected : c.brand;
        EXPECT_EQ(GetCPUBrandString(f.platform), expected) << c.name;
        if (!c.idFlag) {
            EXPECT_TRUE(f.processor.asked.empty()) << c.name;
        } else if (c.highestExtended < 0x80000004u) {
            EXPECT_EQ(f.processor.asked, std::vector<std::uint32_t>{0x80000000u}) << c.name;
        }
    }
}

TEST(GetCPUBrandString, WithoutBrandLeavesRowFourShowsTheRegistryIdentifier) {
    fakes::FakePlatform f;
    setBrand(f.processor, "Intel(R) Pentium(R) III", 0x80000003u);
    f.registry.load(
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0]\n"
        "\"Identifier\"=\"x86 Family 6 Model 8 Stepping 3\"\n"
        "[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\1]\n"
        "\"Identifier\"=\"x86 Family 6 Model 8 Stepping 4\"\n");
    MemorySheet sheet;
    RefreshSummary(f.platform, sheet, {});
    EXPECT_EQ(sheet.value(4), "x86 Family 6 Model 8 Stepping 3");

    setBrand(f.processor, " Intel(R) Pentium(R) III", 0x80000004u);
    RefreshSummary(f.platform, sheet, {});
    EXPECT_EQ(sheet.value(4), "Intel(R) Pentium(R) III");
}

TEST(GetCPUIdentifier, MissingOrNonText) {
    fakes::FakePlatform f;
    EXPECT_EQ(GetCPUIdentifier(f.platform), "");
    f.registry.load(
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0]\n"
        "\"Identifier\"=dword:00000001\n");
    EXPECT_EQ(GetCPUIdentifier(f.platform), "");  // the error stays inside the probe
    for (const auto& call : f.registry.openCalls) EXPECT_EQ(call.access, RegistryAccess::Read);
}

TEST(GetCPUSpeed, FromTimeStampReadings) {
    struct Case {
        std::uint64_t first, second;
        char decimal;
        const char* expected;
    } cases[] = {
        {1000, 1000 + 1400000000ull, '.', "2800.0 MHz"},
        {1000, 1000 + 1396550000ull, ',', "2793,1 MHz"},
        {0, 500000, '.', " 1.0 MHz"},                                      // at least four characters
        {0x00000001FFFFFF00ull, 0x00000001FFFFFF00ull + 1400000000ull, '.', "2800.0 MHz"},  // low word wraps
        {0, (1ull << 32) + 1400000000ull, '.', "11389.9 MHz"},            // the whole difference: no wrap at 2^32
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        giveTimeStampCounter(f.processor);
        f.processor.tscReadings = {c.first, c.second};
        f.locale.decimal = c.decimal;
        EXPECT_EQ(GetCPUSpeed(f.platform), c.expected) << c.second - c.first;
        EXPECT_EQ(f.system.sleeps, std::vector<std::uint32_t>{500});
    }
}

// The row showed "-36893488147419,1 MHz" or the like when the counter went backwards.
TEST(GetCPUSpeed, AnImplausibleMeasurementLeavesTheRowEmpty) {
    const std::pair<std::uint64_t, std::uint64_t> readings[] = {
        {1000 + 1400000000ull, 1000}, {7, 7}, {0, 100}, {0, 0xFFFFFFFFFFFFFFFFull}};
    for (const auto& [first, second] : readings) {
        fakes::FakePlatform f;
        giveTimeStampCounter(f.processor);
        f.processor.tscReadings = {first, second};
        EXPECT_EQ(GetCPUSpeed(f.platform), "") << first << " to " << second;
    }
}

TEST(GetCPUSpeed, MeasuresAtTopPriorityAndRestoresThePreviousOnes) {
    fakes::FakePlatform f;
    giveTimeStampCounter(f.processor);
    f.processor.tscReadings = {0, 1000000000};
    f.system.priorityClass = PriorityClass::High;
    f.system.threadPrio = 2;
    PriorityClass duringClass = PriorityClass::Normal;
    int duringThread = 0;
    f.system.onSleep = [&](std::uint32_t) {
        duringClass = f.system.priorityClass;
        duringThread = f.system.threadPrio;
    };
    EXPECT_EQ(GetCPUSpeed(f.platform), "2000.0 MHz");
    EXPECT_EQ(duringClass, PriorityClass::Realtime);
    EXPECT_EQ(duringThread, platform::kThreadPriorityTimeCritical);
    EXPECT_EQ(f.system.priorityClass, PriorityClass::High);
    EXPECT_EQ(f.system.threadPrio, 2);
}

TEST(GetCPUSpeed, RestoresPrioritiesWhenTheMeasurementFails) {
    fakes::FakePlatform f;
    giveTimeStampCounter(f.processor);
    f.system.onSleep = [](std::uint32_t) { throw std::runtime_error("interrupted"); };
    EXPECT_EQ(GetCPUSpeed(f.platform), "");
    EXPECT_EQ(f.system.priorityClass, PriorityClass::Normal);
    EXPECT_EQ(f.system.threadPrio, 0);
}

TEST(GetCPUSpeed, NoTimeStampCounterGivesEmptyWithoutReadingIt) {
    struct Case {
        const char* name;
        bool idFlag;
        std::uint32_t highestLeaf, edx;
    } cases[] = {
        {"no CPUID", false, 1, 0x10},
        {"no leaf 1", true, 0, 0x10},
        {"TSC bit clear", true, 1, 0xFFFFFFEF},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        f.processor.idFlag = c.idFlag;
        f.processor.leaves[0] = {c.highestLeaf, 0, 0, 0};
        f.processor.leaves[1] = {0, 0, 0, c.edx};
        f.processor.tscReadings = {0, 1000000000};
        EXPECT_EQ(GetCPUSpeed(f.platform), "") << c.name;
        EXPECT_EQ(f.processor.tscReadings.size(), 2u) << c.name;
        EXPECT_TRUE(f.system.sleeps.empty()) << c.name;
        EXPECT_EQ(f.system.priorityClass, PriorityClass::Normal) << c.name;
    }
}

TEST(GetDisplayAdapters, EveryListedDeviceInOrder) {
    fakes::FakePlatform f;
    EXPECT_EQ(GetDisplayAdapters(f.platform), "");
    f.display.devices = {{"\\\\.\\DISPLAY1", "RADEON 9600 SERIES", 5},
                         {"\\\\.\\DISPLAY2", "RADEON 9600 SERIES Secondary", 0},
                         {"\\\\.\\DISPLAYV1", "NetMeeting driver", 8}};
    EXPECT_EQ(GetDisplayAdapters(f.platform),
              "RADEON 9600 SERIES | RADEON 9600 SERIES Secondary | NetMeeting driver | ");
    MemorySheet sheet;
    RefreshSummary(f.platform, sheet, {});
    EXPECT_EQ(sheet.value(7), "RADEON 9600 SERIES | RADEON 9600 SERIES Secondary | NetMeeting driver");
}

TEST(ScreenRow, ResolutionAndColourDepthJoined) {
    struct Case {
        int width, height, bits;
        const char* row8;
    } cases[] = {
        {800, 600, 16, "800 X 600 - 16 bit"},
        {1024, 768, 32, "1024 X 768 - 32 bit"},
        {1280, 1024, 0, "1280 X 1024 - 0 bit"},  // no device context: 0 bits
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        f.display.metrics[platform::Metric::ScreenWidth] = c.width;
        f.display.metrics[platform::Metric::ScreenHeight] = c.height;
        if (c.bits) f.display.caps[platform::DeviceCap::BitsPixel] = c.bits;
        MemorySheet sheet;
        RefreshSummary(f.platform, sheet, {});
        EXPECT_EQ(sheet.value(8), c.row8);
    }
}

TEST(GetTimeZoneName, StandardNameOrEmpty) {
    fakes::FakePlatform f;
    f.system.timeZone = "Romance Standard Time";
    EXPECT_EQ(GetTimeZoneName(f.platform), "Romance Standard Time");
    f.system.timeZone = std::nullopt;
    EXPECT_EQ(GetTimeZoneName(f.platform), "");
    MemorySheet sheet;
    sheet.setValue(26, "stale");
    RefreshSummary(f.platform, sheet, {});
    EXPECT_EQ(sheet.value(26), "");
}

}  // namespace
}  // namespace halvix::summary
