/*
 * Runs the decoders over one CPUID record and gathers their results in a single value, leaving the
 * record unchanged.
 */
#include "cpuid/cpu_identification.h"

#include "cpuid/brand_string.h"
#include "cpuid/fdiv.h"

namespace halvix::cpuid {

CpuIdentification IdentifyProcessor(const CpuidRecord& record) {
    CpuIdentification id;
    // The division test is plain arithmetic: every processor can run it.
    id.fdivFlaw = HasFdivFlaw();
    // The decoders below would read zeros from an empty record, so the defaults are returned
    // instead.
    if (!record.hasCpuid) return id;
    id.hasCpuid = true;
    id.signature = ReadSignature(record);
    id.vendor = ReadVendor(record);
    ReadFeatures(record, id.features);
    id.identificationText = ReadIdentificationText(record);
    ReadCacheSizes(record, id.cache);
    const CpuSignature& s = id.signature;
    // Needs the vendor index, signature and Level2 size decoded above; moved before
    // ReadCacheSizes, it would match Level2 rows against 0.
    id.chip = IdentifyChip(id.vendor.index, s.family, s.model, id.cache.Level2, s.processorType, s.brandIndex);
    id.brand = ReadBrandString(record);
    FeatureLines(id.features, true, id.featureLines);
    return id;
}

}  // namespace halvix::cpuid
