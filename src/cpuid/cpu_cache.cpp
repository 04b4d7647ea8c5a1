/*
 * Turns the descriptor bytes of CPUID leaf 2 into cache sizes in KB. Each byte is looked up in a
 * table whose rows name the member to set through a member pointer, so the decoding loop has no
 * case for any single descriptor. The registers come from the record, so no CPUID runs here.
 */
#include "cpuid/cpu_cache.h"

namespace halvix::cpuid {

const CacheProperty CachePropertyTable[4] = {
    {"L1Data", &CacheSizes::L1Data},
    {"L1Code", &CacheSizes::L1Code},
    {"Level1", &CacheSizes::Level1},
    {"Level2", &CacheSizes::Level2},
};

const CacheDescriptor CacheDescriptorTable[15] = {
    {0x0A, &CacheSizes::L1Data, 8},    {0x0C, &CacheSizes::L1Data, 16},   {0x06, &CacheSizes::L1Code, 8},
    {0x08, &CacheSizes::L1Code, 16},   {0x80, &CacheSizes::Level1, 16},   {0x40, &CacheSizes::Level2, 0},
    {0x41, &CacheSizes::Level2, 128},  {0x42, &CacheSizes::Level2, 256},  {0x43, &CacheSizes::Level2, 512},
    {0x44, &CacheSizes::Level2, 1024}, {0x45, &CacheSizes::Level2, 2048}, {0x82, &CacheSizes::Level2, 256},
    {0x83, &CacheSizes::Level2, 512},  {0x84, &CacheSizes::Level2, 1024}, {0x85, &CacheSizes::Level2, 2048},
};

void ReadCacheSizes(const CpuidRecord& record, CacheSizes& cache) {
    // Reset before the early return, so a reused object keeps no sizes from an earlier record.
    cache = CacheSizes{};
    if (!record.hasCpuid || record.maxLeaf() < kLeafDescriptors || !record.has(kLeafDescriptors)) return;
    const CpuidResult r = record.leaf(kLeafDescriptors);
    const std::uint32_t registers[4] = {r.eax, r.ebx, r.ecx, r.edx};
    for (int reg = 0; reg < 4; ++reg) {
        if (registers[reg] & 0x80000000u) continue;  // Intel: bit 31 set, no valid descriptors
        for (int b = 0; b < 4; ++b) {
            if (reg == 0 && b == 0) continue;  // the execution count
            // EDX 0x0C040843 gives 0x43 (Level2 = 512), 0x08 (L1Code = 16), 0x04 (no row, ignored)
            // and 0x0C (L1Data = 16).
            const std::uint8_t code = static_cast<std::uint8_t>(registers[reg] >> (8 * b));
            for (const CacheDescriptor& d : CacheDescriptorTable)
                if (d.code == code) cache.*d.size = d.kilobytes;
        }
    }
}

}  // namespace halvix::cpuid
