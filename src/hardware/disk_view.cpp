#include "hardware/disk_view.h"

#include "common/text.h"

namespace halvix::hardware {

DriveList ListDrives(platform::System& system) {
    DriveList list;
    list.entries = DriveEntries(system.logicalDriveStrings());
    list.selected = DefaultDriveSelection(list.entries);
    return list;
}

std::vector<FlagItem> FlagItemsOf(const VolumeFlags& flags) {
    std::vector<FlagItem> items;
    for (std::size_t i = 0; i < kVolumeFlagCount; ++i) items.push_back({VolumeFlagLabel(i), flags[i]});
    return items;
}

DiskView ShowDrive(platform::Platform& platform, const std::optional<std::string>& selectedEntry) {
    DiskView v;
    // An empty text has no drive letter: without this, "\" would name the current drive's root.
    if (!selectedEntry || selectedEntry->empty()) return v;
    v.gathered = true;
    const std::string drive = selectedEntry->substr(0, 2);
    const bool ready = IsDriveReady(platform.system, drive);
    const DriveInfo info = ReadDriveInfo(platform.system, drive, ready);
    const char thousands = platform.locale.thousandSeparator();

    v.root = drive + "\\";
    v.ready = ready;
    v.driveType = DriveTypeText(info.driveType) + " - " + info.fileSystemName;
    const std::string full = platform.system.fullPathName(drive);
    v.unc = platform.network.universalName(full).value_or(full);
    v.serial = info.serialText;
    v.entry = LabelledEntry(*selectedEntry, info.volumeLabel);
    v.capacity = text::GroupThousands(info.capacity, thousands) + " bytes";
    v.freeSpace = text::GroupThousands(info.freeBytes, thousands) + " bytes";
    v.gauge = UsageGaugeOf(ready, info.capacity, info.freeBytes, platform.locale.decimalSeparator());
    v.bytesPerSector = std::to_string(info.bytesPerSector);
    v.sectorsPerCluster = std::to_string(info.sectorsPerCluster);
    v.totalClusters = text::GroupThousands(info.totalClusters, thousands);
    v.freeClusters = text::GroupThousands(info.freeClusters, thousands);
    v.flags = FlagItemsOf(info.flags);
    v.smart = ReadSmartSection(platform, drive[0], info.driveType);
    return v;
}

const std::array<SheetRow, kDriveRowCount> kDriveRows = {{
    {"Desc1", nullptr, "Drive"},
    {"Edit1", "info1", "Drive Type"},
    {"Edit2", "info2", "UNC"},
    {"Edit3", "info3", "Volume Serial No."},
    {"Edit4", "info4", "Capacity"},
    {"Edit5", "info5", "Free"},
    {"Edit8", "info6", "Bytes Per Sector"},
    {"Edit9", "Info7", "Sectors Per Cluster"},
    {"Edit10", "Info8", "Total Clusters"},
    {"Edit11", "Info9", "Free Clusters"},
}};

const std::array<SheetRow, kSmartRowCount> kSmartRows = {{
    {"Edit17", "Edit18", "SMART Enabled"},
    {"Edit16", "Edit15", "Temperature"},
    {"Edit13", "Edit12", "Modal Number"},
    {"Edit7", "Edit6", "Serial Number"},
    {"Edit19", "Edit14", "Firmware Revision"},
    {"Edit21", "Edit20", "Size"},
}};

void ShowDriveRows(const DiskView& view, RowSheet& sheet) {
    SetRowValues(sheet, 2,
                 {&view.driveType, &view.unc, &view.serial, &view.capacity, &view.freeSpace, &view.bytesPerSector,
                  &view.sectorsPerCluster, &view.totalClusters, &view.freeClusters});
}

void ShowSmartRows(const SmartSection& smart, RowSheet& sheet) {
    SetRowValues(sheet, 1, {&smart.status, &smart.temperature, &smart.model, &smart.serial, &smart.firmware, &smart.size});
}

}  // namespace halvix::hardware
