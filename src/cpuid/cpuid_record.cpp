/*
 * Executes the CPUID leaves and keeps their answers in execution order, so that decoders can look
 * them up later without the processor. ReadCpuidRecord fills the list, and the lookups scan it by
 * leaf number.
 */
#include "cpuid/cpuid_record.h"

namespace halvix::cpuid {

// Tells a leaf that answered zeros from one that was not executed, which leaf() cannot.
bool CpuidRecord::has(std::uint32_t l) const {
    for (const CpuidAnswer& a : answers)
        if (a.leaf == l) return true;
    return false;
}

// The scan runs on past a match, so that the latest of several answers wins.
CpuidResult CpuidRecord::leaf(std::uint32_t l) const {
    CpuidResult last;
    for (const CpuidAnswer& a : answers)
        if (a.leaf == l) last = a.result;
    return last;
}

int CpuidRecord::executions(std::uint32_t l) const {
    int n = 0;
    for (const CpuidAnswer& a : answers)
        if (a.leaf == l) ++n;
    return n;
}

bool HasCPUID(platform::Platform& p) { return p.processor.canToggleIdFlag(); }

CpuidResult ExecuteCpuid(platform::Processor& processor, std::uint32_t leaf) { return processor.cpuid(leaf); }

CpuidRecord ReadCpuidRecord(platform::Platform& p) {
    CpuidRecord record;
    if (!HasCPUID(p)) return record;
    record.hasCpuid = true;
    // Each execution goes through here, so none is missing from the record.
    const auto execute = [&](std::uint32_t leaf) {
        const CpuidResult r = ExecuteCpuid(p.processor, leaf);
        record.answers.push_back({leaf, r});
        return r;
    };
    const std::uint32_t maxLeaf = execute(kLeafVendor).eax;
    // Every processor with CPUID has leaf 1.
    execute(kLeafSignature);
    if (maxLeaf >= kLeafDescriptors) {
        // Intel: the low byte of EAX says how often leaf 2 must run to give all
        // descriptors; only the last answer is decoded.
        const std::uint32_t times = execute(kLeafDescriptors).eax & 0xFFu;
        // Starts at 1 because the execution that gave the count is the first: a count of 3 adds
        // two more, 0 or 1 adds none.
        for (std::uint32_t i = 1; i < times; ++i) execute(kLeafDescriptors);
    }
    const std::uint32_t maxExtended = execute(kLeafExtendedMax).eax;
    if (maxExtended >= kLeafExtendedFeatures) execute(kLeafExtendedFeatures);
    // All three brand leaves or none: a maximum of 0x80000003 runs none of them.
    if (maxExtended >= kLeafBrandLast)
        for (std::uint32_t leaf = kLeafBrandFirst; leaf <= kLeafBrandLast; ++leaf) execute(leaf);
    return record;
}

std::string RegisterText(std::uint32_t value) {
    std::string out(4, '\0');
    // 0x756E6547 becomes "Genu", its low byte 0x47 being the "G".
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
    return out;
}

}  // namespace halvix::cpuid
