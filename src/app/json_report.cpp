#include "app/json_report.h"

#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <map>
#include <utility>

#include "app/main_window_texts.h"
#include "common/text.h"
#include "common/version.h"
#include "cpuid/cpu_identification.h"
#include "hardware/cpu_view.h"
#include "hardware/device_drivers.h"
#include "hardware/disk_view.h"
#include "hardware/display_view.h"
#include "hardware/memory_view.h"
#include "hardware/sound_view.h"
#include "platform/locale.h"
#include "readers/registry_reader.h"
#include "software/installed_apps.h"
#include "software/personal_info.h"
#include "software/startup_programs.h"
#include "storage/nvme_health.h"
#include "summary/summary_refresh.h"
#include "summary/summary_rows.h"

namespace halvix::app {

using json = nlohmann::ordered_json;

std::optional<std::string> ReadProductName(platform::Platform& p) {
    const bool nt = p.system.version().platformId == static_cast<std::uint32_t>(platform::PlatformId::WindowsNT);
    const RegKey key = RegKey::open(p.registry, platform::RootKey::LocalMachine,
                                    nt ? "\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"
                                       : "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
    if (!key) return std::nullopt;
    return key.readTextIfString("ProductName");
}

namespace {

// Every text goes out through here, converted from the system's code page.
// What the system gave (a name, a path, a serial) is filtered first, in the
// order the document holds it; the program's own words (labels, captions,
// fixed texts, figures it formatted) never are.
class Texts {
public:
    Texts(const privacy::PrivacyFilter* identifiers, platform::Locale& locale)
        : locale_(locale), codePage_(locale.ansiCodePage()) {
        if (identifiers) filter_.emplace(*identifiers);
    }
    // A gathered value.
    json operator()(std::string_view text) {
        return platform::SystemTextToUtf8(locale_, codePage_, filter_ ? filter_->value(text) : std::string(text));
    }
    json orNull(const std::optional<std::string>& text) { return text ? (*this)(*text) : json(nullptr); }
    // The program's own words.
    json own(std::string_view text) const { return platform::SystemTextToUtf8(locale_, codePage_, std::string(text)); }

private:
    std::optional<privacy::OutputFilter> filter_;
    platform::Locale& locale_;
    std::uint32_t codePage_;
};

// A whole decimal number as shown (digits, grouped or not), else null.
json wholeNumber(std::string_view text, char thousandSeparator = 0) {
    std::string digits;
    for (const char c : text::Trim(text)) {
        if (c >= '0' && c <= '9') digits += c;
        else if (c != thousandSeparator || thousandSeparator == 0) return nullptr;
    }
    if (digits.empty() || digits.size() > 19) return nullptr;
    return std::strtoull(digits.c_str(), nullptr, 10);
}

// The number at the start of a text such as "2993.4 MHz" in the user's decimal separator.
json leadingDecimal(std::string_view text, char decimalSeparator) {
    std::string s;
    for (const char c : text::Trim(text)) {
        if (c >= '0' && c <= '9') s += c;
        else if (c == decimalSeparator) s += '.';
        else break;
    }
    if (s.empty() || s == ".") return nullptr;
    return std::strtod(s.c_str(), nullptr);
}

json textAndNumber(Texts& t, const std::string& shown, json number) {
    return json{{"text", t.own(shown)}, {"value", std::move(number)}};
}

std::string rowLabel(Language language, int row, const std::string& english) {
    if (language == Language::English) return english;
    const std::string name = summary::LabelComponentName(row);
    for (const ComponentText& c : app::MainWindowTexts(language))
        if (name == c.component) return c.text;
    return english;
}

json summarySection(platform::Platform& p, const ReportOptions& o, Texts& t, std::vector<std::string>& values) {
    summary::MemorySheet sheet;
    summary::RefreshOptions refresh;
    refresh.onRowError = o.onRowError;
    refresh.noCom = o.noCom;
    summary::RefreshSummary(p, sheet, refresh);
    json rows = json::array();
    const std::vector<summary::RowText> texts = summary::ReadRows(sheet);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        rows.push_back({{"row", row}, {"label", t.own(rowLabel(o.language, row, texts[i].label))},
                        {"value", summary::ShowsOwnWordsOnly(row) ? t.own(texts[i].value) : t(texts[i].value)}});
    }
    for (const summary::RowText& r : texts) values.push_back(r.value);
    return rows;
}

json operatingSystem(platform::Platform& p, Texts& t, const std::string& rowText) {
    const platform::VersionInfo v = p.system.version();
    const bool nt = v.platformId == static_cast<std::uint32_t>(platform::PlatformId::WindowsNT);
    json servicePackNumber = nullptr;
    const std::string sp = text::Trim(v.servicePack);
    if (sp.rfind("Service Pack ", 0) == 0) servicePackNumber = wholeNumber(sp.substr(13));
    const std::optional<std::string> productName = ReadProductName(p);
    return {
        {"text", t.own(rowText)},  // row 1: the version in the program's words
        {"platformId", v.platformId},
        {"major", v.major},
        {"minor", v.minor},
        // 9x keeps the version in the build's high word.
        {"build", nt ? v.build : (v.build & 0xFFFFu)},
        {"servicePack", t.own(v.servicePack)},
        {"servicePackNumber", servicePackNumber},
        {"productName", t.orNull(productName)},
    };
}

class CpuRows : public hardware::CpuWindowTarget {
public:
    std::map<std::string, std::string, std::less<>> values;
    std::vector<hardware::FeatureItem> features;
    std::string text(std::string_view component) const override {
        const auto it = values.find(component);
        return it == values.end() ? std::string() : it->second;
    }
    void setText(std::string_view component, const std::string& text) override { values[std::string(component)] = text; }
    void setFeatures(const std::vector<hardware::FeatureItem>& items) override { features = items; }
};

json kilobytesOrNull(std::int32_t kb) { return kb > 0 ? json(kb) : json(nullptr); }

json processor(platform::Platform& p, Texts& t, const std::string& clockRow) {
    CpuRows window;
    hardware::RefreshCpuWindow(p, window);
    json rows = json::array();
    for (const hardware::CpuRow& r : hardware::kCpuRows)
        rows.push_back({{"label", t.own(r.caption)}, {"value", t(window.text(r.valueName))}});
    json features = json::array();
    for (const hardware::FeatureItem& f : window.features) features.push_back({{"name", t.own(f.caption)}, {"present", f.checked}});

    const cpuid::CpuidRecord record = cpuid::ReadCpuidRecord(p);
    const cpuid::CpuIdentification id = cpuid::IdentifyProcessor(record);
    json leaves = json::array();
    for (const cpuid::CpuidAnswer& a : record.answers)
        leaves.push_back({{"leaf", a.leaf}, {"eax", a.result.eax}, {"ebx", a.result.ebx}, {"ecx", a.result.ecx},
                          {"edx", a.result.edx}});
    json identification = nullptr;
    if (id.hasCpuid) {
        identification = {
            {"vendorString", t(id.vendor.vendorString)},
            {"vendorName", id.vendor.name.empty() ? json(nullptr) : t.own(id.vendor.name)},
            {"family", id.signature.displayFamily()},
            {"model", id.signature.displayModel()},
            {"baseFamily", id.signature.family},
            {"extendedFamily", id.signature.extendedFamily},
            {"baseModel", id.signature.model},
            {"extendedModel", id.signature.extendedModel},
            {"stepping", id.signature.stepping},
            {"processorType", id.signature.processorType},
            {"brandIndex", id.signature.brandIndex},
            {"brand", t(id.brand)},
            {"chip", id.chip.chip.empty() ? json(nullptr) : t.own(id.chip.chip)},
            {"codeName", id.chip.codeName.empty() ? json(nullptr) : t.own(id.chip.codeName)},
            {"transistors", id.chip.transistors > 0 ? json(id.chip.transistors) : json(nullptr)},
            {"caches",
             {{"l1DataKB", kilobytesOrNull(id.cache.L1Data)},
              {"l1CodeKB", kilobytesOrNull(id.cache.L1Code)},
              {"level1KB", kilobytesOrNull(id.cache.Level1)},
              {"level2KB", kilobytesOrNull(id.cache.Level2)}}},
        };
    }
    return {
        {"count", p.system.systemInfo().numberOfProcessors},
        {"rows", rows},
        {"features", features},
        {"hasCpuid", id.hasCpuid},
        {"identification", identification},
        {"fdivFlaw", id.fdivFlaw},
        {"leaves", leaves},
        // The summary's own measurement: the program measures the clock once per report.
        {"clock", textAndNumber(t, clockRow, leadingDecimal(clockRow, p.locale.decimalSeparator()))},
    };
}

json memory(platform::Platform& p, Texts& t) {
    const hardware::MemoryView v = hardware::ReadMemoryView(p);
    const platform::MemoryStatus m = p.system.memoryStatus();
    const platform::SystemInfo si = p.system.systemInfo();
    return {
        {"physicalTotal", textAndNumber(t, v.physicalTotal, m.totalPhys)},
        {"physicalFree", textAndNumber(t, v.physicalFree, m.availPhys)},
        {"pageFileTotal", textAndNumber(t, v.pageFileTotal, m.totalPageFile)},
        {"pageFileFree", textAndNumber(t, v.pageFileFree, m.availPageFile)},
        {"virtualTotal", textAndNumber(t, v.virtualTotal, m.totalVirtual)},
        {"virtualFree", textAndNumber(t, v.virtualFree, m.availVirtual)},
        {"memoryLoadPercent", v.memoryLoad},
        {"allocationGranularity", textAndNumber(t, v.allocationGranularity, si.allocationGranularity)},
        {"addressRange",
         {{"text", t.own(v.addressRange)},
          {"minimum", si.minimumApplicationAddress},
          {"maximum", si.maximumApplicationAddress}}},
        {"pageSize", textAndNumber(t, v.pageSize, si.pageSize)},
    };
}

json display(platform::Platform& p, Texts& t) {
    const hardware::DisplayView v = hardware::ReadDisplayView(p);
    json adapters = json::array();
    for (std::size_t i = 0; i < v.adapters.size(); ++i) {
        const hardware::AdapterDetails d = i < v.details.size() ? v.details[i] : hardware::AdapterDetails{};
        adapters.push_back({{"name", t(v.adapters[i])},
                            {"chipset", t.orNull(d.chipset)},
                            {"dac", t.orNull(d.dac)},
                            {"memory", t.orNull(d.memory)},
                            {"memoryBytes", d.memory ? wholeNumber(*d.memory) : json(nullptr)}});
    }
    using platform::DeviceCap;
    return {
        {"adapters", adapters},
        {"bios", t(v.bios)},
        {"technology", t.own(v.technology)},
        {"screen",
         {{"text", t.own(v.metrics)},
          {"width", p.display.screenCaps(DeviceCap::HorzRes)},
          {"height", p.display.screenCaps(DeviceCap::VertRes)},
          {"bitsPerPixel", p.display.screenCaps(DeviceCap::BitsPixel)}}},
        {"fontResolution", textAndNumber(t, v.fontResolution, p.display.screenCaps(DeviceCap::LogPixelsY))},
        {"pixelWidth", textAndNumber(t, v.pixelWidth, wholeNumber(v.pixelWidth))},
        {"pixelHeight", textAndNumber(t, v.pixelHeight, wholeNumber(v.pixelHeight))},
        {"pixelDiagonal", textAndNumber(t, v.pixelDiagonal, wholeNumber(v.pixelDiagonal))},
    };
}

json sound(platform::Platform& p, Texts& t) {
    const hardware::SoundView v = hardware::ReadSoundView(p.multimedia);
    json devices = json::array();
    const std::uint32_t count = p.multimedia.waveOutDeviceCount();
    for (std::uint32_t i = 0; i < count; ++i) devices.push_back(t.orNull(p.multimedia.waveOutProductName(i)));
    return {
        {"soundCard", t(v.soundCard)},
        {"waveOutDevices", devices},
        {"mixers", textAndNumber(t, v.mixers, wholeNumber(v.mixers))},
        {"driverVersion", t(v.version)},
    };
}

// An NVMe disk's health log: its critical warning, the names of its set bits,
// and every figure as the window lists it, with the number behind the text
// (null past 64 bits). Null for every other disk.
json nvmeHealth(const hardware::SmartSection& s, Texts& t) {
    if (!s.criticalWarning) return nullptr;
    json warnings = json::array();
    for (unsigned bit = 0; bit < 8; ++bit)
        if (*s.criticalWarning >> bit & 1) warnings.push_back(t.own(storage::CriticalWarningName(bit)));
    json figures = json::array();
    for (const hardware::HealthFigure& f : s.health)
        figures.push_back({{"key", f.key}, {"name", t.own(f.name)}, {"text", t.own(f.text)},
                           {"value", f.value ? json(*f.value) : json(nullptr)}});
    return {{"criticalWarning", *s.criticalWarning}, {"warnings", warnings}, {"figures", figures}};
}

json drives(platform::Platform& p, Texts& t) {
    json out = json::array();
    const char sep = p.locale.thousandSeparator();
    for (const std::string& entry : hardware::ListDrives(p.system).entries) {
        const hardware::DiskView v = hardware::ShowDrive(p, entry);
        json flags = json::array();
        for (const hardware::FlagItem& f : v.flags) flags.push_back({{"name", t.own(f.text)}, {"set", f.checked}});
        json attributes = json::array();
        static const char* const kColumns[10] = {"attribute", "name",  "state",    "current", "worst",
                                                  "threshold", "raw",   "preFail", "events",  "errorRate"};
        for (const hardware::AttributeRow& a : v.smart.attributes) {
            json row = json::object();
            for (std::size_t c = 0; c < a.size(); ++c) row[kColumns[c]] = t.own(a[c]);
            row["id"] = wholeNumber(a[0]);
            attributes.push_back(row);
        }
        const auto number = [&](const std::string& s) { return textAndNumber(t, s, wholeNumber(s, sep)); };
        out.push_back({
            {"entry", t(v.entry.empty() ? entry : v.entry)},
            {"root", t.own(v.root)},
            {"gathered", v.gathered},
            {"ready", v.ready},
            {"driveType", t.own(v.driveType)},  // the type's word and the file system's name
            {"unc", t(v.unc)},
            {"serial", t(v.serial)},
            {"capacity", textAndNumber(t, v.capacity, wholeNumber(v.capacity.substr(0, v.capacity.find(' ')), sep))},
            {"freeSpace", textAndNumber(t, v.freeSpace, wholeNumber(v.freeSpace.substr(0, v.freeSpace.find(' ')), sep))},
            {"used", {{"text", t.own(v.gauge.caption)}, {"percent", v.gauge.position}}},
            {"bytesPerSector", number(v.bytesPerSector)},
            {"sectorsPerCluster", number(v.sectorsPerCluster)},
            {"totalClusters", number(v.totalClusters)},
            {"freeClusters", number(v.freeClusters)},
            {"flags", flags},
            {"smart",
             {{"status", t.own(v.smart.status)},
              {"temperature", t.own(v.smart.temperature)},
              {"model", t(v.smart.model)},
              {"serial", t(v.smart.serial)},
              {"firmware", t(v.smart.firmware)},
              {"size", textAndNumber(t, v.smart.size, wholeNumber(v.smart.size, sep))},
              {"attributes", attributes},
              {"nvme", nvmeHealth(v.smart, t)}}},
        });
    }
    return out;
}

// A column that the window shows without a heading is named in the report by
// `unheaded` (its index and name), so that every cell can be found by its column.
json table(const TableModel& model, Texts& t,
           std::initializer_list<std::pair<std::size_t, const char*>> unheaded = {}) {
    json columns = json::array();
    for (std::size_t i = 0; i < model.columns().size(); ++i) {
        std::string name = model.columns()[i].caption;
        for (const auto& [index, given] : unheaded)
            if (index == i && name.empty()) name = given;
        columns.push_back(t.own(name));
    }
    json rows = json::array();
    for (const TableRow& r : model.rows()) {
        json cells = json::array();
        for (std::size_t c = 0; c < std::max<std::size_t>(model.columns().size(), 1); ++c) cells.push_back(t(r.cell(c)));
        rows.push_back(cells);
    }
    return {{"count", model.rowCount()}, {"columns", columns}, {"rows", rows}};
}

json personal(platform::Platform& p, Texts& t) {
    software::MemoryPersonalSheet sheet;
    software::RefreshPersonal(p, sheet);
    software::UpdateUptime(p, sheet);
    json rows = json::array();
    for (const software::PersonalRow& r : software::kPersonalRows)
        rows.push_back({{"label", t.own(sheet.label(r.row))},
                        {"value", r.gathered ? t(sheet.value(r.row)) : t.own(sheet.value(r.row))}});
    json administrator = nullptr;
    try {
        administrator = software::IsAdministrator(p);
    } catch (const std::exception&) {
    }
    return {{"rows", rows}, {"administrator", administrator}, {"uptimeMilliseconds", p.system.tickCount()}};
}

}  // namespace

json BuildJsonReport(platform::Platform& platform, const ReportOptions& options) {
    std::optional<privacy::PrivacyFilter> found;
    const privacy::PrivacyFilter* filter = nullptr;
    if (options.hidePersonalData) {
        if (!options.filter) found = privacy::FindIdentifiers(platform);
        filter = options.filter ? options.filter : &*found;
    }
    Texts t(filter, platform.locale);
    json doc = json::object();
    doc["format"] = kJsonReportFormat;
    doc["version"] = kJsonReportVersion;
    doc["generator"] = version::Generator();
    doc["language"] = options.language == Language::French ? "French" : "English";
    doc["personalDataHidden"] = options.hidePersonalData;
    std::vector<std::string> rows;
    doc["summary"] = summarySection(platform, options, t, rows);
    doc["operatingSystem"] = operatingSystem(platform, t, rows.at(0));
    doc["processor"] = processor(platform, t, rows.at(4));
    doc["memory"] = memory(platform, t);
    doc["display"] = display(platform, t);
    doc["sound"] = sound(platform, t);
    doc["drives"] = drives(platform, t);
    hardware::DeviceDrivers devices(platform);
    devices.Refresh();
    doc["deviceDrivers"] = table(devices.table(), t);
    software::InstalledApps apps(platform);
    apps.Refresh();
    doc["installedApplications"] = table(apps.table(), t, {{software::kAppSubkey, "Registry Key"}});
    software::StartupPrograms startup(platform);
    startup.Refresh();
    doc["startupPrograms"] = table(startup.table(), t);
    doc["personal"] = personal(platform, t);
    return doc;
}

std::string JsonReportBytes(const json& document) {
    const std::string text = document.dump(2);
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    out += "\r\n";
    return out;
}

}  // namespace halvix::app
