// Everything the CPU window shows of the processor's identification, decoded
// from one record of its CPUID leaves.
#pragma once

#include <string>
#include <vector>

#include "cpuid/chip_table.h"
#include "cpuid/cpu_cache.h"
#include "cpuid/cpu_features.h"
#include "cpuid/cpu_signature.h"
#include "cpuid/cpu_vendor.h"
#include "cpuid/cpuid_record.h"

namespace halvix::cpuid {

struct CpuIdentification {
    bool fdivFlaw = false;  // needs no CPUID
    bool hasCpuid = false;  // false: every value below stays empty
    CpuSignature signature;
    CpuVendor vendor;
    FeatureFlags features;
    std::string identificationText;
    CacheSizes cache;
    ChipIdentity chip;
    std::string brand;
    std::vector<std::string> featureLines;  // FeatureLines, cleared first
};

// The window's refresh order: ReadSignature, ReadVendor, ReadFeatures,
// ReadIdentificationText, HasFdivFlaw, ReadCacheSizes, IdentifyChip, the
// brand string, FeatureLines. Without CPUID only the division test runs.
CpuIdentification IdentifyProcessor(const CpuidRecord& record);

}  // namespace halvix::cpuid
