#include "hardware/cpu_view.h"

#include <stdexcept>

#include "common/text.h"
#include "cpuid/cpu_clock.h"
#include "hardware/live_display.h"
#include "readers/wmi_table.h"

namespace halvix::hardware {

const std::array<CpuRow, kCpuRowCount> kCpuRows = {{
    {"Edit3", "CPU Brand", "CPUBrand1"},
    {"Edit7", "CPU Chip", "CPUInfo"},
    {"Desc1", "CPU Family", "Info1"},
    {"Desc2", "Code Name", "Info2"},
    {"Desc3", "Vendor", "Info3"},
    {"Desc4", "Manufacturer", "Info4"},
    {"Desc6", "Transistors", "Info5"},
    {"Desc21", "Serial Number", "Info6"},
    {"Edit2", "CPU-ID", "Info7"},
    {"Edit4", "Ext Clock Speed", "Info8"},
    {"Edit6", "Current Voltage", "info9"},
    {"Edit9", "Max Clock Speed", "info10"},
    {"Edit5", "Socket Designation", "info11"},
    {"Edit11", "Data Width", "info12"},
    {"Edit13", "Revision", "info13"},
    {"Edit15", "L2 Cache Size", "info14"},
    {"Edit17", "L2 Cache Speed", "info15"},
}};

const CpuRow& RowOf(CpuField field) { return kCpuRows[static_cast<std::size_t>(field)]; }

const std::array<CpuInfoProperty, 13> kCpuInfoProperties = {{
    {"ExtClock", &CpuWmiInfo::ExtClock},
    {"MaxClockSpeed", &CpuWmiInfo::MaxClockSpeed},
    {"CurrentVoltage", &CpuWmiInfo::CurrentVoltage},
    {"DataWidth", &CpuWmiInfo::DataWidth},
    {"Family", &CpuWmiInfo::Family},
    {"L2CacheSize", &CpuWmiInfo::L2CacheSize},
    {"L2CacheSpeed", &CpuWmiInfo::L2CacheSpeed},
    {"SocketDesignation", &CpuWmiInfo::SocketDesignation},
    {"ProcessorID", &CpuWmiInfo::ProcessorID},
    {"ProcessorType", &CpuWmiInfo::ProcessorType},
    {"Revision", &CpuWmiInfo::Revision},
    {"Manufacturer", &CpuWmiInfo::Manufacturer},
    {"Name", &CpuWmiInfo::Name},
}};

CpuWmiInfo ReadCpuInfo(platform::Platform& platform) {
    CpuWmiInfo info;
    wmi::T2DimStrArray table;
    int instances = 0;
    const int properties =
        wmi::GetWMITable(platform, "", "root\\CIMV2", "", "", "SELECT * FROM Win32_Processor", table, instances);
    if (instances != 1 || properties <= 1) return info;
    for (const CpuInfoProperty& p : kCpuInfoProperties) info.*p.field = wmi::GetWMIValue(table, p.name);
    return info;
}

std::string CpuIdText(const cpuid::CpuSignature& s) {
    return text::Format("%X%X%X%X", 0u, static_cast<unsigned>(s.family), static_cast<unsigned>(s.model),
                        static_cast<unsigned>(s.stepping));
}

std::string CpuChipText(std::uint32_t processors, const std::string& chip) {
    return text::Format("%u x %s", static_cast<unsigned>(processors), text::Trim(chip).c_str());
}

std::string CpuFamilyText(const cpuid::CpuSignature& s) {
    return text::Format("Model ID: Family %d  Model %d  Stepping %d", s.displayFamily(), s.displayModel(), s.stepping);
}

std::vector<FeatureItem> FeatureItems(const std::vector<std::string>& lines) {
    std::vector<FeatureItem> items;
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            items.push_back({line, false});
            continue;
        }
        const std::string rest = colon + 2 <= line.size() ? line.substr(colon + 2) : std::string();
        items.push_back({line.substr(0, colon), rest == "Yes"});
    }
    return items;
}

void RefreshCpuWindow(platform::Platform& platform, CpuWindowTarget& target) {
    const std::uint32_t processors = platform.system.systemInfo().numberOfProcessors;
    const cpuid::CpuIdentification id = cpuid::IdentifyProcessor(cpuid::ReadCpuidRecord(platform));
    // Without CPUID the identification rows stay empty; the processor count
    // and the division test need none.
    const bool known = id.hasCpuid;
    auto set = [&target](CpuField field, const std::string& text) { target.setText(RowOf(field).valueName, text); };
    using F = CpuField;
    set(F::SerialNumber, id.identificationText);
    set(F::Brand, id.brand);
    set(F::Chip, CpuChipText(processors, id.chip.chip));
    set(F::Family, known ? CpuFamilyText(id.signature) : "");
    set(F::CodeName, id.chip.codeName);
    set(F::Vendor, id.vendor.name);
    set(F::Transistors, known ? std::to_string(id.chip.transistors) : "");
    set(F::CpuId, known ? CpuIdText(id.signature) : "");

    const CpuWmiInfo info = ReadCpuInfo(platform);
    set(F::ExtClockSpeed, info.ExtClock + " MHz");
    set(F::MaxClockSpeed, info.MaxClockSpeed + " MHz");
    set(F::L2CacheSpeed, info.L2CacheSpeed + " MHz");
    set(F::CurrentVoltage, info.CurrentVoltage);
    set(F::SocketDesignation, info.SocketDesignation);
    set(F::DataWidth, info.DataWidth);
    set(F::Revision, info.Revision);
    set(F::L2CacheSize, info.L2CacheSize);
    set(F::Manufacturer, info.Manufacturer);
    // The WMI name stands in for a brand the processor does not give.
    if (target.text(RowOf(F::Brand).valueName).empty()) set(F::Brand, info.Name);

    std::vector<std::string> lines = id.featureLines;
    lines.push_back("FDIV Bug: " + cpuid::YesNo(id.fdivFlaw));
    target.setFeatures(FeatureItems(lines));
}

void CpuTicker::Tick(CpuDisplays& displays) {
    // Each group's errors end that group only, and silently.
    try {
        loadGroup(displays);
    } catch (...) {
    }
    try {
        clockGroup(displays, true);
    } catch (...) {
    }
    try {
        counterGroup(displays);
    } catch (...) {
        DrawDigits(displays.counterDigits(), ZeroCounterDigits());
    }
    displays.processMessages();
}

std::string CpuTicker::MeasureClock(CpuDisplays& displays) { return clockGroup(displays, false); }

void CpuTicker::loadGroup(CpuDisplays& displays) {
    const std::optional<double> figure = sampler_.TakeSample();
    if (!figure) return;
    displays.showLoad(LoadFigureText(*figure, platform_.locale.decimalSeparator()), LoadBarPosition(*figure));
}

std::string CpuTicker::clockGroup(CpuDisplays& displays, bool processMessages) {
    // Without a time-stamp counter there is nothing to measure: the group ends.
    const std::optional<double> mhz = cpuid::MeasureCPUClock(platform_);
    if (!mhz) return {};
    const std::string digits = ClockDigitsText(*mhz);
    if (processMessages) displays.processMessages();
    DrawDigits(displays.clockDigits(), digits);
    return digits;
}

void CpuTicker::counterGroup(CpuDisplays& displays) {
    // RDTSC without a time-stamp counter is an invalid instruction: the group fails instead.
    if (!cpuid::HasTimeStampCounter(platform_)) throw std::runtime_error("no time-stamp counter");
    DrawDigits(displays.counterDigits(), CounterDigitsText(platform_.processor.readTimeStampCounter()));
}

}  // namespace halvix::hardware
