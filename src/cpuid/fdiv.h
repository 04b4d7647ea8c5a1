// The floating-point division flaw of early Pentium processors.
#pragma once

namespace halvix::cpuid {

// 4195835 / 3145727 * 3145727 - 4195835 in the widest floating-point type:
// 0 on a correct processor, 256 on a flawed one.
bool HasFdivFlaw();

}  // namespace halvix::cpuid
