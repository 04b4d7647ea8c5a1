// The processor's own instructions, behind an interface so that tests replay
// recorded CPUID leaves.
#pragma once

#include <cstdint>

namespace halvix::platform {

struct CpuidResult {
    std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};

class Processor {
public:
    virtual ~Processor() = default;
    // Whether bit 21 of EFLAGS (the ID flag) can be toggled: CPUID exists.
    virtual bool canToggleIdFlag() = 0;
    // Leaf in EAX; ECX is not set.
    virtual CpuidResult cpuid(std::uint32_t leaf) = 0;
    virtual std::uint64_t readTimeStampCounter() = 0;
};

}  // namespace halvix::platform
