#include "platform/win32/processor_win32.h"

#include <cpuid.h>
#include <x86intrin.h>

namespace halvix::platform::win32 {

bool Win32Processor::canToggleIdFlag() {
#if defined(__x86_64__)
    return true;  // every x86-64 processor has CPUID
#else
    unsigned long before = 0, after = 0;
    __asm__ volatile(
        "pushfl\n\t"
        "popl %0\n\t"
        "movl %0, %1\n\t"
        "xorl $0x200000, %1\n\t"
        "pushl %1\n\t"
        "popfl\n\t"
        "pushfl\n\t"
        "popl %1\n\t"
        "pushl %0\n\t"
        "popfl\n\t"
        : "=&r"(before), "=&r"(after)
        :
        : "cc");
    return ((before ^ after) & 0x200000) != 0;
#endif
}

CpuidResult Win32Processor::cpuid(std::uint32_t leaf) {
    unsigned int a = 0, b = 0, c = 0, d = 0;
    __cpuid(leaf, a, b, c, d);
    return CpuidResult{a, b, c, d};
}

std::uint64_t Win32Processor::readTimeStampCounter() { return __rdtsc(); }

}  // namespace halvix::platform::win32
