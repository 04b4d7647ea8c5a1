/*
 * Decodes the EDX feature bits of two CPUID leaves into booleans and renders them as text lines.
 * ReadFeatures and FeatureLines walk the same table, which ties each flag to its leaf, mask and
 * label, so the row order is also the order of the lines. ReadFeatures has to fill the flags
 * before FeatureLines can show them.
 */
#include "cpuid/cpu_features.h"

namespace halvix::cpuid {

namespace {
// The unsigned 1 keeps bit(31) out of the sign bit of an int; n must stay within 0 to 31.
constexpr std::uint32_t bit(int n) { return 1u << n; }
}  // namespace

// The EX_MMX row has two mask bits and either one is enough: an extended EDX of 0x00400000 sets it
// through bit 22 alone.
const FeatureRow FeatureTable[24] = {
    {"_3DNOW", "3D Now! extensions: ", &FeatureFlags::_3DNOW, kLeafExtendedFeatures, bit(31)},
    {"EX_3DNOW", "Enhanced 3D Now! extensions: ", &FeatureFlags::EX_3DNOW, kLeafExtendedFeatures, bit(30)},
    {"EX_MMX", "Enhanced MMX extensions: ", &FeatureFlags::EX_MMX, kLeafExtendedFeatures, bit(22) | bit(24)},
    {"SIMD", "SIMD instructions: ", &FeatureFlags::SIMD, kLeafSignature, bit(25)},
    {"SERIAL", "Serial number: ", &FeatureFlags::SERIAL, kLeafSignature, bit(18)},
    {"XSR", "FXSAVE/FXRSTOR instruction: ", &FeatureFlags::XSR, kLeafSignature, bit(24)},
    {"MMX", "MMX extensions: ", &FeatureFlags::MMX, kLeafSignature, bit(23)},
    {"PSE36", "36bit Page Size Extension: ", &FeatureFlags::PSE36, kLeafSignature, bit(17)},
    {"PAT", "Page Attribute Table: ", &FeatureFlags::PAT, kLeafSignature, bit(16)},
    {"CMOV", "CMOVcc (+FCMOVcc/F(U)COMI(P) opcodes: ", &FeatureFlags::CMOV, kLeafSignature, bit(15)},
    {"MCA", "Machine Check Architecture: ", &FeatureFlags::MCA, kLeafSignature, bit(14)},
    {"PGE", "Page Global Extension: ", &FeatureFlags::PGE, kLeafSignature, bit(13)},
    {"MTRR", "Memory Type Range Registers: ", &FeatureFlags::MTRR, kLeafSignature, bit(12)},
    {"SEP", "SYSENTER/SYSEXIT extension: ", &FeatureFlags::SEP, kLeafSignature, bit(11)},
    {"APIC", "Processor contains an enabled APIC: ", &FeatureFlags::APIC, kLeafSignature, bit(9)},
    {"CX8", "CMPXCHG8B instruction: ", &FeatureFlags::CX8, kLeafSignature, bit(8)},
    {"MCE", "Machine Check Exception: ", &FeatureFlags::MCE, kLeafSignature, bit(7)},
    {"PAE", "Physical Address Extension: ", &FeatureFlags::PAE, kLeafSignature, bit(6)},
    {"MSR", "Model Specific Registers: ", &FeatureFlags::MSR, kLeafSignature, bit(5)},
    {"TSC", "Time Stamp Counter: ", &FeatureFlags::TSC, kLeafSignature, bit(4)},
    {"PSE", "Page Size Extension: ", &FeatureFlags::PSE, kLeafSignature, bit(3)},
    {"DE", "Debugging Extension: ", &FeatureFlags::DE, kLeafSignature, bit(2)},
    {"VME", "Virtual Mode Extension: ", &FeatureFlags::VME, kLeafSignature, bit(1)},
    {"FPU", "Built-In FPU: ", &FeatureFlags::FPU, kLeafSignature, bit(0)},
};

void ReadFeatures(const CpuidRecord& record, FeatureFlags& features) {
    const std::uint32_t basic = record.leaf(kLeafSignature).edx;
    // When leaf 0x80000000 answers with a small number such as 2, the comparison fails and the
    // zero clears all three extended flags.
    const std::uint32_t extended =
        record.maxExtendedLeaf() >= kLeafExtendedFeatures ? record.leaf(kLeafExtendedFeatures).edx : 0;
    // Each row assigns its flag, true or false, so nothing survives from an earlier call. With a
    // basic EDX of 0x0383F9FF, bit 25 sets SIMD while the clear bit 18 leaves SERIAL false. A leaf
    // other than kLeafSignature is tested against the extended word, so a row for a third leaf
    // needs a change here too.
    for (const FeatureRow& row : FeatureTable)
        features.*row.flag = ((row.leaf == kLeafSignature ? basic : extended) & row.mask) != 0;
}

std::string YesNo(bool value) { return value ? "Yes" : "No"; }

// Without clearFirst the 24 lines go after whatever the list already holds.
void FeatureLines(const FeatureFlags& features, bool clearFirst, std::vector<std::string>& lines) {
    if (clearFirst) lines.clear();
    for (const FeatureRow& row : FeatureTable) lines.push_back(row.label + YesNo(features.*row.flag));
}

}  // namespace halvix::cpuid
