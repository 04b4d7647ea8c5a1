#include "hardware/disk_info.h"

#include <algorithm>

#include <cmath>

#include "common/text.h"

namespace halvix::hardware {

namespace {

using platform::DriveType;

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Label and GetVolumeInformation flag of each property; the long-file-name
// property comes from the component length instead.
struct VolumeFlagRule {
    const char* label;
    std::uint32_t flag;
};
constexpr std::uint32_t kLongFileNames = 0;
constexpr VolumeFlagRule kVolumeFlagRules[kVolumeFlagCount] = {
    {"Case Is Preserved", 0x2},                 // FILE_CASE_PRESERVED_NAMES
    {"Case Sensitive", 0x1},                    // FILE_CASE_SENSITIVE_SEARCH
    {"Unicode Stored On Disk", 0x4},            // FILE_UNICODE_ON_DISK
    {"Persistent Acls", 0x8},                   // FILE_PERSISTENT_ACLS
    {"File Compression", 0x10},                 // FILE_FILE_COMPRESSION
    {"Volume Is Compressed", 0x8000},           // FILE_VOLUME_IS_COMPRESSED
    {"Long Filenames", kLongFileNames},         // maximum component length 255
    {"Encrypted File System Support", 0x20000}, // FILE_SUPPORTS_ENCRYPTION
    {"Object IDs Support", 0x10000},            // FILE_SUPPORTS_OBJECT_IDS
    {"Reparse Points Support", 0x80},           // FILE_SUPPORTS_REPARSE_POINTS
    {"Sparse Files Support", 0x40},             // FILE_SUPPORTS_SPARSE_FILES
    {"Disk Quotas Support", 0x20},              // FILE_VOLUME_QUOTAS
};

}  // namespace

std::vector<std::string> DriveEntries(std::string_view s) {
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\0' && i + 1 < s.size() && s[i + 1] == '\0') break;
        if (isLetter(s[i])) entries.push_back(text::ToUpper(std::string_view(&s[i], 1)) + ":");
    }
    return entries;
}

std::optional<std::size_t> DefaultDriveSelection(const std::vector<std::string>& entries) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (i >= entries.size()) return std::nullopt;
        if (i == 2 || entries[i].starts_with('C')) return i;
    }
    return std::nullopt;
}

const char* VolumeFlagLabel(std::size_t index) {
    return index < kVolumeFlagCount ? kVolumeFlagRules[index].label : "";
}

VolumeFlags VolumeFlagsOf(std::uint32_t fileSystemFlags, std::uint32_t maxComponentLength) {
    VolumeFlags f{};
    for (std::size_t i = 0; i < kVolumeFlagCount; ++i) {
        const std::uint32_t flag = kVolumeFlagRules[i].flag;
        f[i] = flag == kLongFileNames ? maxComponentLength == 255 : (fileSystemFlags & flag) != 0;
    }
    return f;
}

bool IsDriveReady(platform::System& system, std::string_view drive) {
    const std::uint32_t previous = system.setErrorMode(platform::kSemFailCriticalErrors);
    bool ready = false;
    try {
        ready = system.diskFreeSpace(std::string(drive) + "\\").has_value();
    } catch (...) {
        ready = false;
    }
    system.setErrorMode(previous);
    return ready;
}

DriveInfo ReadDriveInfo(platform::System& system, std::string_view drive, bool ready) {
    DriveInfo d;
    d.drive = std::string(drive);
    d.ready = ready;
    const std::string root = d.drive + "\\";
    d.driveType = system.driveType(root);
    if (!ready) return d;

    if (const auto clusters = system.diskFreeSpace(root)) {
        d.sectorsPerCluster = clusters->sectorsPerCluster;
        d.bytesPerSector = clusters->bytesPerSector;
        d.freeClusters = clusters->freeClusters;
        d.totalClusters = clusters->totalClusters;
    }
    // Returned, not assigned in a try block: GCC's -Os then sees every path set it.
    const std::optional<platform::DiskSpace> space = [&]() -> std::optional<platform::DiskSpace> {
        try {
            return system.diskFreeSpaceEx(root);
        } catch (...) {
            return std::nullopt;
        }
    }();
    if (space) {
        d.capacity = space->totalBytes;
        d.freeBytes = space->freeBytesAvailable;
    } else {
        const std::uint64_t cluster = std::uint64_t{d.sectorsPerCluster} * d.bytesPerSector;
        d.capacity = d.totalClusters * cluster;
        d.freeBytes = d.freeClusters * cluster;
    }

    if (const auto volume = system.volumeInformation(root)) {
        d.volumeLabel = volume->label;
        d.fileSystemName = volume->fileSystem;
        d.serialText = VolumeSerialText(volume->serialNumber);
        d.flags = VolumeFlagsOf(volume->flags, volume->maxComponentLength);
    }
    return d;
}

std::string DriveTypeText(platform::DriveType type) {
    switch (type) {
        case DriveType::Unknown: return "Unknown";
        case DriveType::NoRootDir: return "Not Exists";
        case DriveType::Removable: return "Removable";
        case DriveType::Fixed: return "Fixed";
        case DriveType::Remote: return "Remote";
        case DriveType::CdRom: return "CDROM";
        case DriveType::RamDisk: return "RAMDisk";
    }
    return {};
}

std::string VolumeSerialText(std::uint32_t serial) { return text::Format("%04X-%04X", serial >> 16, serial & 0xFFFF); }

std::string LabelledEntry(std::string_view entry, std::string_view label) {
    if (entry.find('[') != std::string_view::npos) return std::string(entry);
    return std::string(entry) + " [" + std::string(label) + "]";
}

UsageGauge UsageGaugeOf(bool ready, std::uint64_t capacity, std::uint64_t freeBytes, char decimalSeparator) {
    UsageGauge g;
    if (!ready || capacity == 0) return g;
    // A driver (or a capture) that reports more free space than the volume holds
    // leaves nothing used, never a negative share.
    const std::uint64_t used = capacity - std::min(freeBytes, capacity);
    const double percent = static_cast<double>(used) / static_cast<double>(capacity) * 100;
    // Halves go to the even neighbour, as the default rounding mode does.
    g.position = static_cast<int>(std::nearbyint(percent));
    g.caption = text::FormatDecimal("%0.01f %%", percent, decimalSeparator);
    return g;
}

std::optional<unsigned> PhysicalDriveNumber(char letter) {
    if (letter < 'C' || letter > 'Z') return std::nullopt;
    return static_cast<unsigned>(letter - 'C');
}

}  // namespace halvix::hardware
