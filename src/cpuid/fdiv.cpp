#include "cpuid/fdiv.h"

namespace halvix::cpuid {

bool HasFdivFlaw() {
    // Read through volatile objects so that the compiler cannot fold the
    // division at build time: the test must run on this processor's FPU.
    volatile long double dividend = 4195835.0L;
    volatile long double divisor = 3145727.0L;
    const long double quotient = dividend / divisor;
    volatile long double product = quotient * divisor;
    volatile long double rest = product - dividend;
    return rest != 0.0L;
}

}  // namespace halvix::cpuid
