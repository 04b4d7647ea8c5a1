// The processor's brand string of leaves 0x80000002 to 0x80000004.
#pragma once

#include <string>

#include "cpuid/cpuid_record.h"

namespace halvix::cpuid {

// The 48 bytes of the three leaves (EAX, EBX, ECX, EDX of each, lowest byte
// first) up to the first zero byte, blanks trimmed at both ends: Intel pads
// the brand string with leading blanks.
std::string BrandStringFromLeaves(const CpuidResult& first, const CpuidResult& second, const CpuidResult& third);

// Empty when leaf 0x80000000 does not report the three leaves.
std::string ReadBrandString(const CpuidRecord& record);

}  // namespace halvix::cpuid
