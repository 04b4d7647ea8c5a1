#include "cpuid/chip_table.h"

#include <limits>

namespace halvix::cpuid {

namespace {

template <class... N>
constexpr std::uint16_t of(N... n) {
    return static_cast<std::uint16_t>(((1u << n) | ...));
}
constexpr std::uint16_t range(int first, int last) {
    std::uint16_t m = 0;
    for (int n = first; n <= last; ++n) m = static_cast<std::uint16_t>(m | (1u << n));
    return m;
}
constexpr std::uint16_t kAll = 0xFFFF;
constexpr int kLow = std::numeric_limits<int>::min();
constexpr int kHigh = std::numeric_limits<int>::max();

using C = ChipCondition;
constexpr int Intel = 1, Amd = 2, Cyrix = 3, Centaur = 4, NexGen = 5, Umc = 6, Rise = 7;

}  // namespace

// Searched in order; within a vendor the first matching row wins, so a
// catch-all row ("other models") follows the rows it excludes. Texts are
// shown exactly as written, the mixed "0,80µm" and "0.50 µm" styles included.
// Each row: vendor index, base families, base models, condition and its
// bounds, chip name, code name, transistor count.
const ChipRow ChipTable[] = {
    {Intel, of(4), of(0, 1), C::Any, 0, 0, "i80486DX", "P4", 1250000},
    {Intel, of(4), of(2), C::Any, 0, 0, "i80486SX", "P23", 900000},
    {Intel, of(4), of(3), C::Any, 0, 0, "i80486DX2", "P24", 1250000},
    {Intel, of(4), of(4), C::Any, 0, 0, "i80486SL", "P23", 900000},
    {Intel, of(4), of(5), C::Any, 0, 0, "i80486SX2", "P23", 900000},
    {Intel, of(4), of(7), C::Any, 0, 0, "i80486DX2WB", "P24", 1250000},
    {Intel, of(4), of(8), C::Any, 0, 0, "i80486DX4", "P24C", 1600000},
    {Intel, of(4), of(9), C::Any, 0, 0, "i80486DX4WB", "P24C", 1600000},
    {Intel, of(4), of(6) | range(10, 15), C::Any, 0, 0, "", "", 0},
    {Intel, of(5), of(0), C::Any, 0, 0, "Pentium", "P5 (0,80µm)", 3100000},
    {Intel, of(5), of(1, 2), C::Any, 0, 0, "Pentium", "P54C (0,50µm)", 3100000},
    {Intel, of(5), of(3), C::Any, 0, 0, "Pentium", "P24T", 0},
    {Intel, of(5), of(4), C::Any, 0, 0, "Pentium MMX", "P55C (0,28µm)", 4500000},
    {Intel, of(5), of(5), C::Any, 0, 0, "DX4", "", 0},
    {Intel, of(5), of(6), C::Any, 0, 0, "Pentium", "P5", 0},
    {Intel, of(5), of(7), C::Any, 0, 0, "Pentium", "P54C (0,35µm)", 3100000},
    {Intel, of(5), of(8), C::Any, 0, 0, "Pentium MMX (mobile)", "Tillamook (0,25µm)", 4500000},
    {Intel, of(5), range(9, 15), C::Any, 0, 0, "Pentium", "", 0},
    {Intel, of(6), of(0), C::Any, 0, 0, "Pentium Pro", "P6 (0.50 µm)", 5500000},
    {Intel, of(6), of(1), C::Any, 0, 0, "Pentium Pro", "P6 (0.35 µm)", 5500000},
    {Intel, of(6), of(2), C::Any, 0, 0, "Pentium II", "", 0},
    {Intel, of(6), of(3), C::OverDrive, 0, 0, "Pentium II OverDrive", "Klamath (0.35 µm)", 7500000},
    {Intel, of(6), of(3), C::NotOverDrive, 0, 0, "Pentium II", "Klamath (0.35 µm)", 7500000},
    {Intel, of(6), of(4), C::Any, 0, 0, "Pentium II", "P55CT (P54 OverDrive)", 3100000},
    {Intel, of(6), of(5), C::Level2, 0, 0, "Celeron", "Covington (0,25µm)", 7500000},
    {Intel, of(6), of(5), C::Level2, 1, 512, "Pentium II", "Deschutes (0,25µm)", 7500000},
    {Intel, of(6), of(5), C::Level2, 513, kHigh, "Pentium II Xeon", "Deschutes (0.25 µm)", 7500000},
    {Intel, of(6), of(6), C::Level2, kLow, 255, "Celeron A", "Mendocino (0.25 µm)", 19000000},
    {Intel, of(6), of(6), C::Level2, 256, kHigh, "Pentium II PE (mobile)", "Dixon (0.25 µm)", 27400000},
    {Intel, of(6), of(7), C::Level2, kLow, 512, "Pentium III", "Katmai (0.25 µm)", 9500000},
    {Intel, of(6), of(7), C::Level2, 513, kHigh, "Pentium III Xeon", "Tanner (0.25 µm)", 9500000},
    {Intel, of(6), of(8), C::Any, 0, 0, "Pentium III E", "Coppermine (0.18 µm)", 28100000},
    {Intel, of(6), range(9, 15), C::Any, 0, 0, "Pentium II", "", 0},
    {Intel, of(7, 8), kAll, C::BrandIndex, 1, 1, "Celeron", "", 0},
    {Intel, of(7, 8), kAll, C::BrandIndex, 3, 3, "Pentium III Xeon", "", 0},
    {Intel, of(7, 8), kAll, C::BrandIndex, 4, 4, "Pentium IV", "", 0},
    {Intel, of(7, 8), kAll, C::Level2, 1024, kHigh, "Pentium III Xeon", "", 0},
    {Intel, of(7, 8), kAll, C::Any, 0, 0, "Pentium III", "", 0},
    {Intel, of(10), kAll, C::Any, 0, 0, "Pentium III Xeon", "", 0},
    {Intel, of(15), kAll, C::Any, 0, 0, "Pentium 4", "Northwood", 0},
    {Intel, range(0, 3) | of(9) | range(11, 14), kAll, C::Any, 0, 0, "INTEL", "", 0},

    {Amd, of(4), of(0), C::Any, 0, 0, "Am486DX", "P4", 1250000},
    {Amd, of(4), of(3, 7), C::Any, 0, 0, "Am486DX2", "P24", 1250000},
    {Amd, of(4), of(8, 9), C::Any, 0, 0, "Am486DX4", "P24C", 1250000},
    {Amd, of(4), of(14, 15), C::Any, 0, 0, "Am5x86", "X5", 1600000},
    {Amd, of(4), kAll, C::Any, 0, 0, "", "", 0},
    {Amd, of(5), of(0), C::Any, 0, 0, "K5", "SSA5 (0.50-0.35 µm)", 4300000},
    {Amd, of(5), of(1, 2, 3), C::Any, 0, 0, "K5-5k86 (PR120, PR133)", "5k86 (0.35 µm)", 4300000},
    {Amd, of(5), of(6), C::Any, 0, 0, "K6", "K6 (0.30 µm)", 8800000},
    {Amd, of(5), of(7), C::Any, 0, 0, "K6", "Little Foot (0.25 µm)", 8800000},
    {Amd, of(5), of(8), C::Any, 0, 0, "K6-II", "Chomper (0.25 µm)", 9300000},
    {Amd, of(5), of(9), C::Any, 0, 0, "K6-III", "Sharptooth (0.25 µm)", 21300000},
    {Amd, of(5), of(13), C::Any, 0, 0, "K6-II+/K6-III+", "", 0},
    {Amd, of(5), kAll, C::Any, 0, 0, "", "", 0},
    {Amd, of(6), kAll, C::Any, 0, 0, "K7", "Athlon (0.25-0.18 µm)", 22000000},
    {Amd, of(15), of(15), C::Any, 0, 0, "Athlon 64", "", 0},
    {Amd, of(15), kAll, C::Any, 0, 0, "", "", 0},
    {Amd, kAll, kAll, C::Any, 0, 0, "AMD", "", 0},

    {Cyrix, of(4), of(4), C::Any, 0, 0, "Media GX", "Gx86", 24000000},
    {Cyrix, of(4), of(9), C::Any, 0, 0, "5x86", "M0.9 or M1sc (0.65 µm)", 20000000},
    {Cyrix, of(4), kAll, C::Any, 0, 0, "", "", 0},
    {Cyrix, of(5), of(2), C::Any, 0, 0, "6x86 and 6x86L", "M1 (0.65 µm) and M1L (0.35 µm)", 30000000},
    {Cyrix, of(5), of(4), C::Any, 0, 0, "MediaGXm", "GXm", 24000000},
    {Cyrix, of(5), kAll, C::Any, 0, 0, "", "", 0},
    {Cyrix, of(6), of(0), C::Any, 0, 0, "6x86MX (PR166-266)", "M2 (0.35 µm)", 65000000},
    {Cyrix, of(6), of(5), C::Any, 0, 0, "VIA Cyrix III", "", 0},
    {Cyrix, of(6), kAll, C::Any, 0, 0, "", "", 0},
    {Cyrix, kAll, kAll, C::Any, 0, 0, "CYRIX", "", 0},

    {Centaur, of(5), of(4), C::Any, 0, 0, "WinChip", "C6 (0.35 µm)", 54000000},
    {Centaur, of(5), of(8), C::Any, 0, 0, "WinChip 2x", "W2x (0.35-0.25 µm)", 59000000},
    {Centaur, of(5), of(9), C::Any, 0, 0, "WinChip 3", "W3 (0.25 µm)", 90000000},
    {Centaur, of(5), kAll, C::Any, 0, 0, "", "", 0},
    {Centaur, kAll, kAll, C::Any, 0, 0, "IDT", "", 0},

    {NexGen, of(5), of(0), C::Any, 0, 0, "Nx586", "Nx5x86 (0.50-0.44 µm)", 35000000},
    {NexGen, of(5), of(6), C::Any, 0, 0, "Nx686", "HA (0,50µm)", 60000000},
    {NexGen, of(5), kAll, C::Any, 0, 0, "", "", 0},
    {NexGen, kAll, kAll, C::Any, 0, 0, "NEXGEN", "", 0},

    {Umc, of(4), of(1), C::Any, 0, 0, "U5D", "U5D and U5S", 12000000},
    {Umc, of(4), of(2), C::Any, 0, 0, "U5S", "U5D and U5S", 12000000},
    {Umc, of(4), of(3), C::Any, 0, 0, "U486DX2", "U5D and U5S", 12000000},
    {Umc, of(4), of(4), C::Any, 0, 0, "U486SX2", "U5D and U5S", 12000000},
    {Umc, of(4), kAll, C::Any, 0, 0, "", "U5D and U5S", 12000000},
    {Umc, kAll, kAll, C::Any, 0, 0, "UMC", "", 0},

    {Rise, of(4), of(0, 2), C::Any, 0, 0, "mP6", "mP6 (0.25-0.18 µm)", 36000000},
    {Rise, of(4), kAll, C::Any, 0, 0, "", "", 0},
    {Rise, kAll, kAll, C::Any, 0, 0, "RISE", "", 0},
};
const std::size_t ChipTableSize = sizeof ChipTable / sizeof ChipTable[0];

namespace {

bool conditionHolds(const ChipRow& row, int level2, int processorType, int brandIndex) {
    switch (row.condition) {
        case C::Any: return true;
        case C::OverDrive: return processorType == 1;
        case C::NotOverDrive: return processorType != 1;
        case C::BrandIndex: return brandIndex == row.low;
        case C::Level2: return level2 >= row.low && level2 <= row.high;
    }
    return false;
}

}  // namespace

ChipIdentity IdentifyChip(int vendorIndex, int family, int model, int level2, int processorType, int brandIndex) {
    // Family and model are the 4-bit base fields.
    if (family < 0 || family > 15 || model < 0 || model > 15) return {};
    for (std::size_t i = 0; i < ChipTableSize; ++i) {
        const ChipRow& row = ChipTable[i];
        if (row.vendor != vendorIndex || !(row.families & (1u << family)) || !(row.models & (1u << model)) ||
            !conditionHolds(row, level2, processorType, brandIndex))
            continue;
        return {row.chip, row.codeName, row.transistors};
    }
    return {};
}

}  // namespace halvix::cpuid
