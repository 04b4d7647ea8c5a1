// The disk window's SMART half: which physical disk a drive letter lives on,
// and the rows of the SMART section and the attribute table.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "storage/smart_drive.h"
#include "storage/storage_drive.h"

namespace halvix::hardware {

// Attribute, Name, State, Current, Worst, Threshold, Raw Value, Pre-Fail, Events, Error Rate.
using AttributeRow = std::array<std::string, 10>;

// One figure of an NVMe disk's health log: the list shows its name and text.
struct HealthFigure {
    std::string key;   // the report's name for it: "powerOnHours"
    std::string name;  // "Power On Hours"
    std::string text;  // "1,234"
    std::optional<std::uint64_t> value;  // the figure behind the text; none past 64 bits
};

struct SmartSection {
    std::string status;       // "SMART Enabled": "SMART Test Passed" or "SMART Test Failed, Bad Attributes n"
    std::string temperature;  // "38°C"; empty when the disk reports no attribute 194
    std::string model;
    std::string serial;
    std::string firmware;
    std::string size;  // bytes, digits grouped
    std::vector<AttributeRow> attributes;  // ATA disks
    // NVMe disks that answered their health log: its critical warning byte and
    // one row per figure; the list then shows these instead of attributes.
    std::optional<std::uint8_t> criticalWarning;
    std::vector<HealthFigure> health;
};

// The physical disk number of a drive, for fixed drives only. On the NT family
// from Windows 2000 on the volume says which disk holds it; where that query
// does not exist (9x family, NT 4) the letter rule of PhysicalDriveNumber stands.
std::optional<unsigned> PhysicalDiskOfDrive(platform::Platform& platform, char letter, platform::DriveType type);

// What the sectors read from a disk show: model and serial once IDENTIFY
// answered, the rest once the SMART sectors came back with at least one attribute.
SmartSection SmartSectionOf(const storage::DriveSectors& sectors, char thousandSeparator);

// What a disk that gives no IDENTIFY shows from the storage class driver:
// model, serial number, firmware revision and size, "No ATA SMART data" and
// its bus in the SMART row, or for an NVMe disk its health log.
SmartSection StorageSectionOf(const storage::StorageReplies& replies, char thousandSeparator);

// The figures of a health log, in log order; temperature sensors only where reported.
std::vector<HealthFigure> HealthFiguresOf(const storage::NvmeHealth& health, char thousandSeparator);

// PhysicalDiskOfDrive, the disk's sectors, SmartSectionOf; when IDENTIFY does
// not answer on Windows 2000 or later, the storage replies and StorageSectionOf.
// Empty for a drive without a disk number.
SmartSection ReadSmartSection(platform::Platform& platform, char letter, platform::DriveType type);

}  // namespace halvix::hardware
