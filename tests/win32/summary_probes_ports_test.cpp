// The ports, buses and drives rows against the real system: device-map keys
// written for the test, drives and devices compared with the system's calls.
#include <gtest/gtest.h>

#include <windows.h>

#include <winioctl.h>
#include <ntddscsi.h>

#include <cstddef>
#include <string>

#include "common/text.h"
#include "platform/win32/win32_platform.h"
#include "probe_registry_helpers.h"
#include "storage/scsi_inquiry.h"
#include "summary/port_probes.h"
#include "summary/summary_refresh.h"

namespace halvix::summary {
namespace {

using storage::kIoctlScsiPassThroughDirect;
using storage::DirectLayoutFor;
using storage::PassThroughDirectLayout;
using wintest::ReplacedKeyValues;

bool deviceOpens(const char* path, DWORD access, DWORD share) {
    const HANDLE h = CreateFileA(path, access, share, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
}

std::string expectedControllerRow(const char* prefix) {
    int n = 0;
    while (deviceOpens((prefix + std::to_string(n)).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE)) ++n;
    return n ? "Detected: " + std::to_string(n) + " host controllers." : "Not Detected";
}

char decimalSeparator() {
    char buffer[8] = {};
    return GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, sizeof buffer) > 1 ? buffer[0] : '.';
}

TEST(SummaryProbesPorts, PassThroughLayoutIsTheSystemHeadersOne) {
    const PassThroughDirectLayout l = DirectLayoutFor(sizeof(void*));
    EXPECT_EQ(l.recordSize, sizeof(SCSI_PASS_THROUGH_DIRECT));
    EXPECT_EQ(l.dataBufferOffset, offsetof(SCSI_PASS_THROUGH_DIRECT, DataBuffer));
    EXPECT_EQ(l.senseOffsetField, offsetof(SCSI_PASS_THROUGH_DIRECT, SenseInfoOffset));
    EXPECT_EQ(l.cdbOffset, offsetof(SCSI_PASS_THROUGH_DIRECT, Cdb));
    EXPECT_EQ(offsetof(SCSI_PASS_THROUGH_DIRECT, DataTransferLength), 12u);
    EXPECT_EQ(offsetof(SCSI_PASS_THROUGH_DIRECT, TimeOutValue), 16u);
    EXPECT_EQ(offsetof(SCSI_PASS_THROUGH_DIRECT, DataIn), 8u);
    EXPECT_EQ(IOCTL_SCSI_PASS_THROUGH_DIRECT, kIoctlScsiPassThroughDirect);
}

TEST(SummaryProbesPorts, RowsFromTheDeviceMapAndTheDrives) {
    platform::win32::Win32Platform win32;
    MemorySheet sheet;
    // Under Wine no parallel port opens, so the registry fallback shows.
    ASSERT_FALSE(deviceOpens("LPT1", GENERIC_READ | GENERIC_WRITE, 0));
    {
        ReplacedKeyValues serial(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", true);
        ReplacedKeyValues parallel(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\PARALLEL PORTS", true);
        ReplacedKeyValues pcmcia(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Enum\\PCMCIA");
        ASSERT_TRUE(serial.ok() && parallel.ok() && pcmcia.ok());
        // Names in sorted order, so that insertion order and sorted enumeration agree.
        ASSERT_TRUE(serial.setString("\\Device\\Serial0", "COM2"));
        ASSERT_TRUE(serial.setString("\\Device\\Serial1", "COM9"));
        ASSERT_TRUE(parallel.setString("\\Device\\Parallel0", "\\DosDevices\\LPT1"));
        ASSERT_TRUE(parallel.setString("\\Device\\Parallel1", "\\DosDevices\\LPT3"));

        RefreshSummary(win32.platform, sheet, {});
        EXPECT_EQ(sheet.value(13), "COM2 | COM9");
        EXPECT_EQ(sheet.value(14), "LPT1LPT3");
        EXPECT_EQ(sheet.value(20), "Installed");

        RefreshOptions noCom;
        noCom.noCom = true;
        RefreshSummary(win32.platform, sheet, noCom);
        EXPECT_EQ(sheet.value(13), "");
    }
    EXPECT_EQ(GetPCMCIAStatus(win32.platform), "Not Installed");
    HKEY gone = nullptr;
    EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Enum\\PCMCIA", 0, KEY_READ, &gone),
              ERROR_SUCCESS);

    // Rows 16 and 17: every fixed drive from C on, by the system's own figures.
    const char separator = decimalSeparator();
    std::string sizes, freeLetters;
    const DWORD mask = GetLogicalDrives();
    for (int n = 2; n < 26; ++n) {
        if (!(mask & (1u << n))) continue;
        const std::string root = std::string(1, char('A' + n)) + ":\\";
        if (GetDriveTypeA(root.c_str()) != DRIVE_FIXED) continue;
        ULARGE_INTEGER available{}, total{}, totalFree{};
        if (!GetDiskFreeSpaceExA(root.c_str(), &available, &total, &totalFree)) continue;
        const double b = double(total.QuadPart);
        sizes += root.substr(0, 2) + "  " +
                 (total.QuadPart > 1073741824ull ? text::FormatDecimal("%3.1fGB", b / 1073741824.0, separator)
                                                 : text::FormatDecimal("%3.1fMB", b / 1048576.0, separator)) +
                 " | ";
        freeLetters += root.substr(0, 2);
    }
    EXPECT_EQ(sheet.value(16), StripTrailingSeparator(sizes));
    ASSERT_FALSE(sheet.value(16).empty());
    // Free space moves; its row lists the same drives with a figure each.
    std::string seenLetters;
    for (std::size_t at = 0; at < sheet.value(17).size();) {
        const std::string row = sheet.value(17);
        seenLetters += row.substr(at, 2);
        EXPECT_EQ(row.substr(at + 2, 2), "  ") << row;
        const std::size_t next = row.find(" | ", at);
        const std::string figure = row.substr(at + 4, next == std::string::npos ? std::string::npos : next - at - 4);
        EXPECT_TRUE(figure.size() > 2 && (figure.substr(figure.size() - 2) == "GB" ||
                                          figure.substr(figure.size() - 2) == "MB"))
            << row;
        EXPECT_NE(figure.find(separator), std::string::npos) << row;
        at = next == std::string::npos ? row.size() : next + 3;
    }
    EXPECT_EQ(seenLetters, freeLetters);

    EXPECT_EQ(sheet.value(18), expectedControllerRow("\\\\.\\HCD"));
    EXPECT_EQ(sheet.value(19), expectedControllerRow("\\\\.\\1394BUS"));
}

}  // namespace
}  // namespace halvix::summary
