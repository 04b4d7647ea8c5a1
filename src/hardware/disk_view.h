// What the disk window shows, computed over the platform: the drive box after
// a Refresh, and every field for the selected entry. The window only copies
// these into its controls (and draws the drive's icon when the drive is ready).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/row_sheet.h"
#include "common/table_model.h"
#include "hardware/disk_info.h"
#include "hardware/disk_smart.h"
#include "platform/platform.h"

namespace halvix::hardware {

struct DriveList {
    std::vector<std::string> entries;
    std::optional<std::size_t> selected;
};

// Refresh: the entries and the default selection.
DriveList ListDrives(platform::System& system);

struct FlagItem {
    std::string text;
    bool checked = false;
};

struct DiskView {
    bool gathered = false;  // false: no entry was selected, every field is empty (the gauge at 0)
    std::string entry;      // the selected entry, with " [label]" added once
    std::string root;       // "C:\": the icon's path
    bool ready = false;     // the window shows the root's icon only for a ready drive
    std::string driveType;  // "Fixed - NTFS"
    std::string unc;
    std::string serial;
    std::string capacity;  // "#,#0 bytes"
    std::string freeSpace;
    UsageGauge gauge;
    std::string bytesPerSector, sectorsPerCluster, totalClusters, freeClusters;
    std::vector<FlagItem> flags;  // the twelve check-list items once gathered
    SmartSection smart;
};

// The check-list items of a set of properties, in their fixed order.
std::vector<FlagItem> FlagItemsOf(const VolumeFlags& flags);

// The SMART list's columns: an ATA disk's attributes; an NVMe disk's health
// log has a name and a value per figure (no thresholds, worst values or
// flags, so the attribute columns would stand empty).
extern const std::vector<TableColumn> kAttributeColumns;
extern const std::vector<TableColumn> kHealthColumns;

// Gathers the entry (the drive is its first two characters); nothing at all
// with no entry selected.
DiskView ShowDrive(platform::Platform& platform, const std::optional<std::string>& selectedEntry);

// The drive's rows, from 1 (row 1 holds the drive box), and the SMART rows below the flags.
constexpr int kDriveRowCount = 10;
extern const std::array<SheetRow, kDriveRowCount> kDriveRows;
constexpr int kSmartRowCount = 6;
extern const std::array<SheetRow, kSmartRowCount> kSmartRows;
void ShowDriveRows(const DiskView& view, RowSheet& sheet);
void ShowSmartRows(const SmartSection& smart, RowSheet& sheet);

}  // namespace halvix::hardware
