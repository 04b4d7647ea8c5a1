// The 24 feature flags of leaves 1 and 0x80000001, and their check-list lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cpuid/cpuid_record.h"

namespace halvix::cpuid {

// The members are declared in this order; their published order, which the
// feature lines follow, is the order of FeatureTable.
struct FeatureFlags {
    bool SEP = false, MTRR = false, MSR = false, PSE = false, TSC = false, MCE = false, MMX = false,
         PAT = false, PAE = false, XSR = false, VME = false, PGE = false, CMOV = false, FPU = false,
         CX8 = false, SIMD = false, MCA = false, APIC = false, DE = false, PSE36 = false, SERIAL = false,
         _3DNOW = false, EX_3DNOW = false, EX_MMX = false;
};

struct FeatureRow {
    const char* property;
    const char* label;  // of its feature line
    bool FeatureFlags::*flag;
    std::uint32_t leaf;  // its EDX holds the source bit
    std::uint32_t mask;  // the flag is set when any of these bits is 1
};

// The published properties, in their published order.
extern const FeatureRow FeatureTable[24];

// Leaf 1's EDX sets 21 flags. The three extended flags come from leaf
// 0x80000001 only when leaf 0x80000000 reports it; otherwise they are false
// (an Intel processor without the leaf answers with its highest basic leaf).
void ReadFeatures(const CpuidRecord& record, FeatureFlags& features);

std::string YesNo(bool value);

// Clears the list first when asked, then appends one line per published
// property: its label followed by YesNo of the flag.
void FeatureLines(const FeatureFlags& features, bool clearFirst, std::vector<std::string>& lines);

}  // namespace halvix::cpuid
