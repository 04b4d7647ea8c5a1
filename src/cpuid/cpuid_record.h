// The raw answers of one processor's CPUID leaves. They are gathered once
// through the seam (ReadCpuidRecord); everything that identifies the processor
// is decoded from the record by pure functions, so recorded leaves of real
// processors replay through the same decoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace halvix::cpuid {

using platform::CpuidResult;

constexpr std::uint32_t kLeafVendor = 0;
constexpr std::uint32_t kLeafSignature = 1;
constexpr std::uint32_t kLeafDescriptors = 2;
constexpr std::uint32_t kLeafExtendedMax = 0x80000000u;
constexpr std::uint32_t kLeafExtendedFeatures = 0x80000001u;
constexpr std::uint32_t kLeafBrandFirst = 0x80000002u;
constexpr std::uint32_t kLeafBrandLast = 0x80000004u;

struct CpuidAnswer {
    std::uint32_t leaf = 0;
    CpuidResult result;
};

struct CpuidRecord {
    bool hasCpuid = false;
    std::vector<CpuidAnswer> answers;  // in execution order; leaf 2 once per execution

    bool has(std::uint32_t leaf) const;
    // The last answer recorded for the leaf; zeros when it was not executed.
    CpuidResult leaf(std::uint32_t leaf) const;
    int executions(std::uint32_t leaf) const;
    std::uint32_t maxLeaf() const { return leaf(kLeafVendor).eax; }
    // Compared unsigned: a processor without extended leaves answers a basic leaf here.
    std::uint32_t maxExtendedLeaf() const { return leaf(kLeafExtendedMax).eax; }
};

// Whether bit 21 of EFLAGS (the ID flag) can be toggled: the processor has
// CPUID. Nothing may execute CPUID before asking this.
bool HasCPUID(platform::Platform& p);

// One CPUID execution through the seam: the leaf in EAX, ECX not set.
CpuidResult ExecuteCpuid(platform::Processor& processor, std::uint32_t leaf);

// Executes every leaf the identification uses, once, and only those the
// processor reports: nothing without CPUID (an invalid instruction cannot be
// caught safely), leaf 2 only when leaf 0 reports it (repeated as often as its
// low byte asks), leaf 0x80000001 and the brand leaves only when 0x80000000
// reports them.
CpuidRecord ReadCpuidRecord(platform::Platform& p);

// The four bytes of the value, lowest first, as four characters (zeros kept).
std::string RegisterText(std::uint32_t value);

}  // namespace halvix::cpuid
