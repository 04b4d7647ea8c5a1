// Cache sizes from Intel's cache and TLB descriptors of leaf 2.
#pragma once

#include <cstdint>

#include "cpuid/cpuid_record.h"

namespace halvix::cpuid {

// Sizes in KB, 0 when no descriptor gives one. Declared in this order; the
// published order is L1Data, L1Code, Level1, Level2.
struct CacheSizes {
    std::int32_t Level2 = 0;
    std::int32_t Level1 = 0;
    std::int32_t L1Data = 0;
    std::int32_t L1Code = 0;
};

struct CacheProperty {
    const char* property;
    std::int32_t CacheSizes::*size;
};

// The published properties, in their published order.
extern const CacheProperty CachePropertyTable[4];

struct CacheDescriptor {
    std::uint8_t code;
    std::int32_t CacheSizes::*size;
    std::int32_t kilobytes;
};

// The descriptors the program knows. A later descriptor byte overwrites what
// an earlier one set (so 0x40, "no second-level cache", after 0x43 leaves 0).
extern const CacheDescriptor CacheDescriptorTable[15];

// Decodes the last execution of leaf 2, and only when leaf 0 reports it.
// The bytes are walked in the order EAX, EBX, ECX, EDX, lowest first; the
// count in EAX's low byte is no descriptor, and a register with bit 31 set
// carries none.
void ReadCacheSizes(const CpuidRecord& record, CacheSizes& cache);

}  // namespace halvix::cpuid
