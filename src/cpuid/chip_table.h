// The built-in table of chip names, code names and transistor counts.
#pragma once

#include <cstdint>
#include <string>

namespace halvix::cpuid {

enum class ChipCondition : std::uint8_t {
    Any,
    OverDrive,     // processor type 1
    NotOverDrive,  // any other processor type
    BrandIndex,    // brand index equal to `low`
    Level2,        // Level2 in KB from `low` to `high`, both included
};

struct ChipRow {
    int vendor;              // vendor index of VendorTable
    std::uint16_t families;  // bit n: base family n
    std::uint16_t models;    // bit n: base model n
    ChipCondition condition;
    int low, high;
    // All three empty and 0: the row matches and gives nothing.
    const char* chip;
    const char* codeName;
    int transistors;
};

extern const ChipRow ChipTable[];
extern const std::size_t ChipTableSize;

struct ChipIdentity {
    std::string chip;
    std::string codeName;
    int transistors = 0;
};

// The first row of the vendor's block that matches gives the result; no
// matching row (vendor index 0 among them) gives empty texts and 0.
ChipIdentity IdentifyChip(int vendorIndex, int family, int model, int level2, int processorType, int brandIndex);

}  // namespace halvix::cpuid
