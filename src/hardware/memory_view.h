// What the memory window shows, from the system's memory status and system
// information records.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/row_sheet.h"
#include "platform/platform.h"

namespace halvix::hardware {

// "#,## bytes": digits grouped, a blank and "bytes"; the pattern prints no
// digit for zero, so 0 gives " bytes".
std::string MemoryByteText(std::uint64_t bytes, char thousandSeparator);
// "   (%d MB)" of the whole mebibytes plus one: 268435456 gives "   (257 MB)".
std::string MegabyteSuffix(std::uint64_t bytes);
// Upper-case hexadecimal, as many digits as the address needs and at least 8.
std::string AddressText(std::uint64_t address);

struct MemoryView {
    std::string physicalTotal, physicalFree;  // rows 1 and 2
    std::string pageFileTotal, pageFileFree;  // rows 3 and 4
    std::string virtualTotal, virtualFree;    // rows 5 and 6
    int memoryLoad = 0;                       // the gauge, percent
    std::string allocationGranularity;        // row 7
    std::string addressRange;                 // row 8: "00010000 - 7FFEFFFF"
    std::string pageSize;                     // row 9
};

// The figures in 64 bits: the extended memory status where the system has it.
MemoryView ReadMemoryView(platform::Platform& platform);

// The window's rows, from 1; the memory load's row shows a gauge instead of a value.
constexpr int kMemoryRowCount = 10;
constexpr int kMemoryGaugeRow = 7;
extern const std::array<SheetRow, kMemoryRowCount> kMemoryRows;
// The figures into their rows.
void ShowMemoryRows(const MemoryView& view, RowSheet& sheet);

}  // namespace halvix::hardware
