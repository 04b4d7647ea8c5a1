#include "hardware/memory_view.h"

#include <algorithm>
#include <cstdio>

#include "common/text.h"

namespace halvix::hardware {

std::string MemoryByteText(std::uint64_t bytes, char thousandSeparator) {
    return (bytes == 0 ? std::string() : text::GroupThousands(bytes, thousandSeparator)) + " bytes";
}

std::string MegabyteSuffix(std::uint64_t bytes) { return "   (" + std::to_string((bytes >> 20) + 1) + " MB)"; }

std::string AddressText(std::uint64_t address) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%08llX", static_cast<unsigned long long>(address));
    return digits;
}

MemoryView ReadMemoryView(platform::Platform& platform) {
    const platform::MemoryStatus m = platform.system.memoryStatus();
    const platform::SystemInfo si = platform.system.systemInfo();
    const char sep = platform.locale.thousandSeparator();
    auto both = [sep](std::uint64_t v) { return MemoryByteText(v, sep) + MegabyteSuffix(v); };
    MemoryView v;
    v.physicalTotal = both(m.totalPhys);
    v.physicalFree = both(m.availPhys);
    v.pageFileTotal = both(m.totalPageFile);
    v.pageFileFree = both(m.availPageFile);
    v.virtualTotal = both(m.totalVirtual);
    v.virtualFree = both(m.availVirtual);
    v.memoryLoad = static_cast<int>(std::min<std::uint32_t>(m.memoryLoad, 100));
    v.allocationGranularity = MemoryByteText(si.allocationGranularity, sep);
    v.addressRange = AddressText(si.minimumApplicationAddress) + " - " + AddressText(si.maximumApplicationAddress);
    v.pageSize = MemoryByteText(si.pageSize, sep);
    return v;
}

const std::array<SheetRow, kMemoryRowCount> kMemoryRows = {{
    {"Desc1", "Info1", "Physical Total"},
    {"Desc2", "Info2", "Physical Free"},
    {"Desc3", "Info3", "Page File Total"},
    {"Desc4", "Info4", "Page File Free"},
    {"Desc6", "Info5", "Virtual Total"},
    {"Desc21", "Info6", "Virtual Free"},
    {"Edit1", nullptr, "Memory Utilization"},
    {"Edit3", "Info7", "Allocation Granularity"},
    {"Edit5", "Info8", "Application Address Range"},
    {"Edit6", "Info9", "Page Size"},
}};

void ShowMemoryRows(const MemoryView& view, RowSheet& sheet) {
    SetRowValues(sheet, 1,
                 {&view.physicalTotal, &view.physicalFree, &view.pageFileTotal, &view.pageFileFree, &view.virtualTotal,
                  &view.virtualFree, nullptr, &view.allocationGranularity, &view.addressRange, &view.pageSize});
}

}  // namespace halvix::hardware
