// The operating-system, processor, memory and display rows against the real
// system, compared with what the system's own calls report.
#include <gtest/gtest.h>

#include <windows.h>

#include <cpuid.h>
#include <x86intrin.h>

#include <cstdlib>
#include <string>

#include "common/text.h"
#include "cpuid/cpuid_record.h"
#include "platform/win32/win32_platform.h"
#include "probe_registry_helpers.h"
#include "summary/os_probes.h"
#include "summary/summary_refresh.h"

namespace halvix::summary {
namespace {

using wintest::ReplacedKeyValues;

std::string registryString(const char* path, const char* name) {
    char buffer[512] = {};
    DWORD size = sizeof buffer - 1, type = 0;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    const LONG rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS && type == REG_SZ ? std::string(buffer) : std::string();
}

// The time-stamp counter's rate measured against the performance counter.
double measuredTscMHz() {
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const unsigned long long tscStart = __rdtsc();
    Sleep(200);
    QueryPerformanceCounter(&end);
    const unsigned long long tscEnd = __rdtsc();
    const double seconds = double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
    return double(tscEnd - tscStart) / seconds / 1e6;
}

class SummaryProbesOs : public ::testing::Test {
protected:
    platform::win32::Win32Platform win32;
    MemorySheet sheet;
};

TEST_F(SummaryProbesOs, InternetExplorerVersionFromTheRegistry) {
    {
        ReplacedKeyValues ie(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer");
        ASSERT_TRUE(ie.ok());
        ASSERT_TRUE(ie.setString("Version", "6.0.2900.2180"));
        RefreshSummary(win32.platform, sheet, {});
        EXPECT_EQ(sheet.value(2), "6.0.2900.2180");
    }
    {
        ReplacedKeyValues ie(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Internet Explorer");
        ASSERT_TRUE(ie.ok());
        EXPECT_EQ(GetIEVersion(win32.platform), "Not Installed");
    }
}

TEST_F(SummaryProbesOs, RowsAgreeWithTheSystemsOwnAnswers) {
    const DWORD priorityBefore = GetPriorityClass(GetCurrentProcess());
    const int threadPriorityBefore = GetThreadPriority(GetCurrentThread());
    RefreshSummary(win32.platform, sheet, {});

    // Row 1: the version record's figures, and the service pack on NT.
    OSVERSIONINFOA v{};
    v.dwOSVersionInfoSize = sizeof v;
    ASSERT_TRUE(GetVersionExA(&v));
    const std::string versionPart =
        text::Format("%lu.%lu (Build %lu) ", v.dwMajorVersion, v.dwMinorVersion, v.dwBuildNumber & 0xFFFF);
    const std::string tail = versionPart + (v.dwPlatformId == VER_PLATFORM_WIN32_NT ? v.szCSDVersion : "");
    const std::string row1 = sheet.value(1);
    ASSERT_GE(row1.size(), tail.size());
    EXPECT_EQ(row1.substr(row1.size() - tail.size()), tail) << row1;
    EXPECT_EQ(row1.rfind("Windows", 0), 0u) << row1;

    // Row 3: the full physical memory.
    MEMORYSTATUSEX m{};
    m.dwLength = sizeof m;
    ASSERT_TRUE(GlobalMemoryStatusEx(&m));
    EXPECT_EQ(sheet.value(3), std::to_string((m.ullTotalPhys >> 20) + 1) + " MB");

    // Row 4: the brand string, which the system also keeps as ProcessorNameString.
    const std::string name =
        text::Trim(registryString("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "ProcessorNameString"));
    EXPECT_FALSE(sheet.value(4).empty());
    if (!name.empty()) {
        EXPECT_NE(sheet.value(4).find(name), std::string::npos) << sheet.value(4);
    }
    EXPECT_EQ(sheet.value(4), text::Trim(sheet.value(4)));

    // Row 5: close to the counter's rate, and the priorities put back.
    std::string row5 = sheet.value(5);
    ASSERT_GT(row5.size(), 4u);
    ASSERT_EQ(row5.substr(row5.size() - 4), " MHz");
    for (char& c : row5)
        if (c == ',') c = '.';
    const double mhz = std::strtod(row5.c_str(), nullptr);
    const double reference = measuredTscMHz();
    EXPECT_GT(mhz, reference * 0.8) << sheet.value(5);
    EXPECT_LT(mhz, reference * 1.25) << sheet.value(5);
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), priorityBefore);
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), threadPriorityBefore);

    // Row 7: every display device's description.
    std::string adapters;
    for (DWORD i = 0;; ++i) {
        DISPLAY_DEVICEA d{};
        d.cb = sizeof d;
        if (!EnumDisplayDevicesA(nullptr, i, &d, 0)) break;
        adapters += std::string(adapters.empty() ? "" : " | ") + d.DeviceString;
    }
    EXPECT_EQ(sheet.value(7), adapters);

    // Row 8: the screen size and the desktop's bits per pixel.
    const HDC dc = GetDC(GetDesktopWindow());
    const int bits = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(GetDesktopWindow(), dc);
    EXPECT_EQ(sheet.value(8), text::Format("%d X %d - %d bit", GetSystemMetrics(SM_CXSCREEN),
                                           GetSystemMetrics(SM_CYSCREEN), bits));

    // Row 26: the standard-time name.
    TIME_ZONE_INFORMATION tz{};
    ASSERT_NE(GetTimeZoneInformation(&tz), TIME_ZONE_ID_INVALID);
    char standardName[64] = {};
    WideCharToMultiByte(CP_ACP, 0, tz.StandardName, -1, standardName, sizeof standardName - 1, nullptr, nullptr);
    EXPECT_EQ(sheet.value(26), standardName);
    EXPECT_FALSE(sheet.value(26).empty());
}

TEST_F(SummaryProbesOs, CpuidIsThereAndTheIdentifierIsTheRegistrys) {
    EXPECT_TRUE(cpuid::HasCPUID(win32.platform));
    EXPECT_EQ(GetCPUIdentifier(win32.platform),
              registryString("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "Identifier"));
    EXPECT_FALSE(GetCPUIdentifier(win32.platform).empty());
}

}  // namespace
}  // namespace halvix::summary
