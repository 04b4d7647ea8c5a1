#include "hardware/display_view.h"

#include <cstdio>

#include "common/text.h"
#include "platform/windows_version.h"
#include "readers/registry_reader.h"

namespace halvix::hardware {

namespace {

using platform::RegistryType;
using platform::RootKey;

constexpr const char* kNtClassRoot = "SYSTEM\\CurrentControlSet\\Control\\Class";
constexpr const char* k9xClassRoot = "SYSTEM\\CurrentControlSet\\Services\\Class";

bool sameText(const std::string& a, const std::string& b) { return text::ToUpper(a) == text::ToUpper(b); }

// Raw data of a value that is not text or a 32-bit number and fits `maxBytes`.
std::optional<std::vector<std::uint8_t>> rawData(const RegKey& key, std::string_view name, std::size_t maxBytes) {
    const auto raw = key.raw(name);
    if (!raw || raw->type == RegistryType::String || raw->type == RegistryType::ExpandString ||
        raw->type == RegistryType::Dword || raw->data.size() > maxBytes)
        return std::nullopt;
    return raw->data;
}

// A size as an unsigned number: a REG_DWORD, or the first four bytes of binary
// data (little-endian); shorter data is no number.
std::optional<std::string> sizeText(const RegKey& key, std::string_view name) {
    const auto raw = key.raw(name);
    if (!raw || raw->data.size() < 4) return std::nullopt;
    if (raw->type == RegistryType::String || raw->type == RegistryType::ExpandString) return std::nullopt;
    const auto& d = raw->data;
    const std::uint32_t v = d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<std::uint32_t>(d[3]) << 24);
    return std::to_string(v);
}

// The INFO key below one adapter's device key; nullopt when it does not open.
std::optional<AdapterDetails> infoDetails(platform::Registry& registry, const std::string& deviceKey) {
    const RegKey info = RegKey::open(registry, RootKey::LocalMachine, deviceKey + "\\INFO");
    if (!info) return std::nullopt;
    // A value of the wrong type (a driver that wrote a number) counts as absent.
    AdapterDetails d;
    d.dac = info.readTextIfString("DACType");
    d.chipset = info.readTextIfString("ChipType");
    if (d.chipset) {
        if (const auto revision = info.readTextIfString("Revision")) *d.chipset += " Rev " + *revision;
    }
    d.memory = sizeText(info, "VideoMemory");
    return d;
}

// The video port's device key that HARDWARE\DEVICEMAP\VIDEO names.
std::optional<AdapterDetails> video0Details(platform::Registry& registry) {
    std::string path;
    try {
        const RegKey map = RegKey::open(registry, RootKey::LocalMachine, "HARDWARE\\DEVICEMAP\\VIDEO");
        const auto video0 = map.readStringIfPresent("\\Device\\Video0");
        path = video0 ? *video0 : map.readString("\\\\Device\\\\Video0");
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (path.empty()) return std::nullopt;
    const std::size_t at = path.find("Machine\\");
    const std::size_t from = at == std::string::npos ? 7 : at + 8;
    if (from >= path.size()) return std::nullopt;
    const RegKey key = RegKey::open(registry, RootKey::LocalMachine, path.substr(from, 255));
    if (!key) return std::nullopt;
    AdapterDetails d;
    if (const auto dac = rawData(key, "HardwareInformation.DacType", 255)) d.dac = WideBytesToText(*dac);
    if (const auto chip = rawData(key, "HardwareInformation.ChipType", 255)) d.chipset = WideBytesToText(*chip);
    d.memory = sizeText(key, "HardwareInformation.MemorySize");
    return d;
}

std::string Format(const char* pattern, int a, int b = 0, int c = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c);
    return buffer;
}

}  // namespace

std::string WideBytesToText(std::span<const std::uint8_t> bytes) {
    std::string out;
    int zeros = 0;
    for (const std::uint8_t b : bytes) {
        if (b == 0) {
            if (++zeros == 2) break;
            continue;
        }
        zeros = 0;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

std::string TechnologyText(int technology) {
    static const char* const kTexts[] = {"Vector Plotter", "Raster Display", "Raster Printer", "Raster Camera",
                                         "Character Stream", "Metafile", "Display File"};
    return technology >= 0 && technology < 7 ? kTexts[technology] : "";
}

ClassDeviceList ClassDevices(platform::Registry& registry, bool isNT, const std::string& classRoot,
                             const std::string& className, const std::string& valueName) {
    ClassDeviceList result;
    const RegKey root = RegKey::open(registry, RootKey::LocalMachine, classRoot);
    if (!root) return result;
    for (const std::string& sub : root.subkeyNames()) {
        const RegKey cls = RegKey::open(registry, RootKey::LocalMachine, classRoot + "\\" + sub);
        // Any class key may hold a value of the wrong type; it is then no match,
        // and the search goes on.
        const auto name = cls ? cls.readTextIfString("Class") : std::nullopt;
        if (!name || !sameText(*name, className)) continue;
        std::string keyName = sub;
        if (!isNT) {
            // Without a usable link (an empty name would open the class root itself) there is nothing to follow.
            const auto link = cls.readTextIfString("Link");
            if (!link || link->empty()) return {};
            keyName = text::ToUpper(*link);
            if (!RegKey::open(registry, RootKey::LocalMachine, classRoot + "\\" + keyName)) return {};
        }
        result.keyName = keyName;
        const RegKey devices = RegKey::open(registry, RootKey::LocalMachine, classRoot + "\\" + keyName);
        for (const std::string& device : devices.subkeyNames()) {
            const std::string path = classRoot + "\\" + keyName + "\\" + device;
            const RegKey key = RegKey::open(registry, RootKey::LocalMachine, path);
            if (!key) continue;
            const auto read = key.readTextIfString(valueName);
            if (!read) continue;  // missing or of another type: no adapter name
            const std::string& value = *read;
            bool known = false;
            for (const ClassDevice& d : result.devices) known = known || sameText(d.value, value);
            if (!known) result.devices.push_back({path, value});
        }
        break;  // only the first matching class
    }
    return result;
}

DisplayView ReadDisplayView(platform::Platform& platform) {
    DisplayView v;
    auto& display = platform.display;
    using platform::DeviceCap;
    v.technology = TechnologyText(display.screenCaps(DeviceCap::Technology));
    v.metrics = Format("%d x %d - %d bit", display.screenCaps(DeviceCap::HorzRes),
                       display.screenCaps(DeviceCap::VertRes), display.screenCaps(DeviceCap::BitsPixel));
    v.fontResolution = Format("%d dpi", display.screenCaps(DeviceCap::LogPixelsY));
    v.pixelWidth = std::to_string(display.screenCaps(DeviceCap::AspectX));
    v.pixelHeight = std::to_string(display.screenCaps(DeviceCap::AspectY));
    v.pixelDiagonal = std::to_string(display.screenCaps(DeviceCap::AspectXY));

    const bool nt = platform::IsWindowsNT(platform.system);
    const ClassDeviceList devices =
        ClassDevices(platform.registry, nt, nt ? kNtClassRoot : k9xClassRoot, "Display", "DriverDesc");
    // Each adapter's details from its own device key, so that a value one key
    // lacks cannot move another adapter's onto it.
    bool anyInfo = false;
    for (const ClassDevice& d : devices.devices) {
        v.adapters.push_back(d.value);
        const auto info = infoDetails(platform.registry, d.keyPath);
        anyInfo = anyInfo || info.has_value();
        v.details.push_back(info.value_or(AdapterDetails{}));
    }
    // Without any INFO key, the video port's device is the first adapter's.
    if (!anyInfo && !v.details.empty())
        if (const auto video = video0Details(platform.registry)) v.details[0] = *video;

    std::string version;
    const RegKey system = RegKey::open(platform.registry, platform::RootKey::LocalMachine, "HARDWARE\\DESCRIPTION\\System");
    if (const auto raw = rawData(system, "VideoBiosVersion", 151)) {
        for (const std::uint8_t b : *raw) {
            if (b == 0) break;
            version.push_back(static_cast<char>(b));
        }
    }
    v.bios = version + " (" + system.readTextIfString("VideoBiosDate").value_or("") + ")";
    return v;
}

AdapterRows AdapterRowsOf(const DisplayView& view, std::optional<std::size_t> selected, bool afterRefresh) {
    AdapterRows rows{kInfoNotAvailable, kInfoNotAvailable, kInfoNotAvailable};
    if (!selected || *selected >= view.details.size()) return rows;
    const AdapterDetails& d = view.details[*selected];
    if (d.chipset) rows.chipset = *d.chipset;
    if (d.dac) rows.dac = *d.dac;
    if (d.memory) rows.memory = *d.memory + (afterRefresh ? " bytes" : "");
    return rows;
}

const std::array<SheetRow, kDisplayRowCount> kDisplayRows = {{
    {"Desc1", nullptr, "Adapters"},
    {"Desc3", "Info3", "Chipset"},
    {"Desc4", "Info4", "DAC"},
    {"Desc6", "Info5", "Memory"},
    {"Desc21", "Info6", "BIOS"},
    {"Edit3", "Info7", "Technology"},
    {"Edit5", "Info8", "Metrics"},
    {"Edit6", "Info9", "Font Resolution"},
    {"Edit1", "Info10", "Pixel Width"},
    {"Edit7", "Info11", "Pixel Height"},
    {"Edit9", "Info12", "Pixel Diagonal"},
}};

void ShowAdapterRows(const AdapterRows& rows, RowSheet& sheet) {
    SetRowValues(sheet, 2, {&rows.chipset, &rows.dac, &rows.memory});
}

void ShowScreenRows(const DisplayView& view, RowSheet& sheet) {
    SetRowValues(sheet, 5,
                 {&view.bios, &view.technology, &view.metrics, &view.fontResolution, &view.pixelWidth,
                  &view.pixelHeight, &view.pixelDiagonal});
}

}  // namespace halvix::hardware
