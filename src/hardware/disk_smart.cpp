#include "hardware/disk_smart.h"

#include "common/text.h"
#include "hardware/disk_info.h"
#include "platform/windows_version.h"
#include "storage/device_number.h"
#include "storage/identify.h"
#include "storage/smart_attributes.h"

namespace halvix::hardware {

namespace {

bool isNt(const platform::VersionInfo& v) { return platform::ClassifyWindows(v).isNT(); }

const char* yesNo(bool b) { return b ? "Yes" : "No"; }

AttributeRow RowOf(const storage::SmartAttribute& a, char thousands) {
    return {std::to_string(a.id),
            storage::SmartAttributeName(a.id),
            storage::AttributeStateText(a.state),
            std::to_string(a.current),
            std::to_string(a.worst),
            std::to_string(a.threshold),
            text::GroupThousands(a.raw, thousands),
            yesNo(a.preFail()),
            yesNo(a.eventCount()),
            yesNo(a.errorRate())};
}

std::string celsius(int degrees) { return std::to_string(degrees) + "°C"; }

// NVMe reports kelvin, and its own examples convert with 273.
std::string kelvinAsCelsius(std::uint16_t kelvin) { return celsius(static_cast<int>(kelvin) - 273); }

std::optional<std::uint64_t> valueOf(const storage::Counter128& c) {
    return c.fits64() ? std::optional<std::uint64_t>(c.low) : std::nullopt;
}

// A data unit is 1,000 blocks of 512 bytes.
std::string dataUnitsText(const storage::Counter128& units, char thousands) {
    constexpr std::uint64_t kUnitBytes = 512000;
    std::string t = storage::CounterText(units, thousands);
    if (units.fits64() && units.low <= UINT64_MAX / kUnitBytes)
        t += " (" + text::GroupThousands(units.low * kUnitBytes, thousands) + " bytes)";
    return t;
}

std::string criticalWarningText(std::uint8_t warning) {
    if (warning == 0) return "None";
    std::string t;
    for (unsigned bit = 0; bit < 8; ++bit)
        if (warning >> bit & 1) t += (t.empty() ? "" : ", ") + std::string(storage::CriticalWarningName(bit));
    return t + " (" + text::Format("0x%02X", warning) + ")";
}

std::string statusOfWarning(std::uint8_t warning) {
    return warning == 0 ? "SMART Test Passed" : "SMART Test Failed, Critical Warning " + text::Format("0x%02X", warning);
}

}  // namespace

std::vector<HealthFigure> HealthFiguresOf(const storage::NvmeHealth& h, char thousands) {
    const auto counter = [&](const char* key, const char* name, const storage::Counter128& c, const char* unit = "") {
        return HealthFigure{key, name, storage::CounterText(c, thousands) + unit, valueOf(c)};
    };
    const auto percent = [](const char* key, const char* name, std::uint8_t v) {
        return HealthFigure{key, name, std::to_string(v) + "%", v};
    };
    const auto minutes = [&](const char* key, const char* name, std::uint32_t v) {
        return HealthFigure{key, name, text::GroupThousands(v, thousands) + " minutes", v};
    };
    std::vector<HealthFigure> f = {
        {"criticalWarning", "Critical Warning", criticalWarningText(h.criticalWarning), h.criticalWarning},
        {"compositeTemperature", "Composite Temperature",
         h.compositeKelvin ? kelvinAsCelsius(h.compositeKelvin) : "Not reported",
         h.compositeKelvin ? std::optional<std::uint64_t>(h.compositeKelvin) : std::nullopt},
        percent("availableSpare", "Available Spare", h.availableSpare),
        percent("availableSpareThreshold", "Available Spare Threshold", h.availableSpareThreshold),
        percent("percentageUsed", "Percentage Used", h.percentageUsed),
        {"dataUnitsRead", "Data Units Read", dataUnitsText(h.dataUnitsRead, thousands), valueOf(h.dataUnitsRead)},
        {"dataUnitsWritten", "Data Units Written", dataUnitsText(h.dataUnitsWritten, thousands),
         valueOf(h.dataUnitsWritten)},
        counter("hostReadCommands", "Host Read Commands", h.hostReadCommands),
        counter("hostWriteCommands", "Host Write Commands", h.hostWriteCommands),
        counter("controllerBusyTime", "Controller Busy Time", h.controllerBusyMinutes, " minutes"),
        counter("powerCycles", "Power Cycles", h.powerCycles),
        counter("powerOnHours", "Power On Hours", h.powerOnHours),
        counter("unsafeShutdowns", "Unsafe Shutdowns", h.unsafeShutdowns),
        counter("mediaErrors", "Media and Data Integrity Errors", h.mediaErrors),
        counter("errorLogEntries", "Error Log Entries", h.errorLogEntries),
        minutes("warningTemperatureTime", "Warning Temperature Time", h.warningTemperatureMinutes),
        minutes("criticalTemperatureTime", "Critical Temperature Time", h.criticalTemperatureMinutes),
    };
    for (std::size_t i = 0; i < h.sensorKelvin.size(); ++i) {
        if (h.sensorKelvin[i] == 0) continue;
        const std::string n = std::to_string(i + 1);
        f.push_back({"temperatureSensor" + n, "Temperature Sensor " + n, kelvinAsCelsius(h.sensorKelvin[i]),
                     h.sensorKelvin[i]});
    }
    return f;
}

SmartSection StorageSectionOf(const storage::StorageReplies& replies, char thousands) {
    SmartSection s;
    if (!replies.identity) return s;
    const storage::StorageDeviceIdentity& id = *replies.identity;
    s.model = storage::ModelOf(id);
    s.serial = id.serial;
    s.firmware = id.revision;
    if (replies.sizeBytes) s.size = text::GroupThousands(*replies.sizeBytes, thousands);
    if (!replies.nvmeLog) {
        s.status = std::string("No ATA SMART data (") + storage::BusTypeName(id.busType) + ")";
        return s;
    }
    const storage::NvmeHealth health = storage::DecodeNvmeHealth(*replies.nvmeLog);
    s.status = statusOfWarning(health.criticalWarning);
    if (health.compositeKelvin) s.temperature = kelvinAsCelsius(health.compositeKelvin);
    s.criticalWarning = health.criticalWarning;
    s.health = HealthFiguresOf(health, thousands);
    return s;
}

std::optional<unsigned> PhysicalDiskOfDrive(platform::Platform& platform, char letter, platform::DriveType type) {
    if (type != platform::DriveType::Fixed) return std::nullopt;
    const platform::VersionInfo v = platform.system.version();
    // IOCTL_STORAGE_GET_DEVICE_NUMBER came with Windows 2000.
    if (!isNt(v) || v.major < 5) return PhysicalDriveNumber(letter);
    const auto number = storage::QueryDeviceNumber(platform.devices, letter);
    if (!number || number->deviceType != storage::kFileDeviceDisk) return std::nullopt;
    return number->deviceNumber;
}

SmartSection SmartSectionOf(const storage::DriveSectors& sectors, char thousands) {
    SmartSection s;
    if (!sectors.identify) return s;
    const storage::DriveIdentity identity = storage::DecodeIdentify(*sectors.identify);
    s.model = identity.model;
    s.serial = identity.serial;
    if (!sectors.attributes || !sectors.thresholds) return s;
    const storage::SmartReport report = storage::DecodeSmart(*sectors.attributes, *sectors.thresholds);
    if (report.attributes.empty()) return s;
    if (report.temperature) s.temperature = celsius(*report.temperature);
    s.status = report.badAttributes == 0 ? "SMART Test Passed"
                                         : "SMART Test Failed, Bad Attributes " + std::to_string(report.badAttributes);
    s.firmware = identity.firmware;
    s.size = text::GroupThousands(identity.sizeBytes, thousands);
    for (const auto& a : report.attributes) s.attributes.push_back(RowOf(a, thousands));
    return s;
}

SmartSection ReadSmartSection(platform::Platform& platform, char letter, platform::DriveType type) {
    const auto number = PhysicalDiskOfDrive(platform, letter, type);
    if (!number) return {};
    const platform::VersionInfo v = platform.system.version();
    const bool nt = isNt(v);
    const char thousands = platform.locale.thousandSeparator();
    const storage::DriveSectors sectors = storage::ReadDriveSectors(platform.devices, nt, *number);
    // The storage class driver's property query came with Windows 2000.
    if (sectors.identify || !nt || v.major < 5) return SmartSectionOf(sectors, thousands);
    return StorageSectionOf(storage::ReadStorageReplies(platform.devices, *number), thousands);
}

}  // namespace halvix::hardware
