// The vendor string of leaf 0 and the vendors the program knows by name.
#pragma once

#include <string>
#include <string_view>

#include "cpuid/cpuid_record.h"

namespace halvix::cpuid {

struct VendorRow {
    std::string_view vendorString;  // exactly as leaf 0 gives it: 12 characters
    const char* vendorName;
};

// Searched from the first row on; the vendor index is the row number counted
// from 1, 0 when no row matches.
extern const VendorRow VendorTable[7];

struct CpuVendor {
    std::string vendorString;  // always 12 characters
    int index = 0;             // 0 to 7
    std::string name;          // empty when the index is 0
};

// The vendor index and name of a vendor string: an exact, case-sensitive match.
CpuVendor LookUpVendor(std::string_view vendorString);

// Leaf 0: EBX, EDX, ECX in this order give the vendor string.
CpuVendor ReadVendor(const CpuidRecord& record);

}  // namespace halvix::cpuid
