// Everything the CPU window shows of the processor's identification, decoded
// from one record of its CPUID leaves.
#pragma once

#include <string>
#include <vector>

#include "hardware/cpuid/chip_table.h"
#include "hardware/cpuid/cpu_cache.h"
#include "hardware/cpuid/cpu_features.h"
#include "hardware/cpuid/cpu_signature.h"
#include "hardware/cpuid/cpu_vendor.h"
#include "hardware/cpuid/cpuid_record.h"

namespace halvix::hardware {

struct CpuIdentification {
    bool fdivFlaw = false;  // needs no CPUID
    bool hasCpuid = false;  // false: every value below stays empty
    CpuSignature signature;
    CpuVendor vendor;
    TCPUFeatures features;
    std::string identificationText;
    TCPUCache cache;
    ChipIdentity chip;
    std::string brand;
    std::vector<std::string> featureLines;  // FeatureLines, cleared first
};

// The window's refresh order: ReadSignature, ReadVendor, ReadFeatures,
// ReadIdentificationText, HasFdivFlaw, ReadCacheSizes, IdentifyChip, the
// brand string, FeatureLines. Without CPUID only the division test runs.
CpuIdentification IdentifyProcessor(const CpuidRecord& record);

}  // namespace halvix::hardware
