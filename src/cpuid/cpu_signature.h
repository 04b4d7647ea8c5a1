// The processor's signature and identification text, both from leaf 1.
#pragma once

#include <string>

#include "cpuid/cpuid_record.h"

namespace halvix::cpuid {

// `family` and `model` are the base fields, which the chip table's rows are
// written for; the vendors' own numbers add the extended fields to them.
struct CpuSignature {
    int family = 0;          // EAX bits 8-11
    int model = 0;           // EAX bits 4-7
    int stepping = 0;        // EAX bits 0-3
    int processorType = 0;   // EAX bits 12-13; 1 is an OverDrive processor
    int extendedModel = 0;   // EAX bits 16-19
    int extendedFamily = 0;  // EAX bits 20-27
    int brandIndex = 0;      // EBX bits 0-7

    // Intel's and AMD's definition: the extended family counts only above base
    // family 15, the extended model only in families 6 and 15 (Intel SDM vol. 2,
    // CPUID; AMD's CPUID specification, Fn0000_0001_EAX).
    int displayFamily() const { return family == 15 ? family + extendedFamily : family; }
    int displayModel() const { return family == 6 || family == 15 ? (extendedModel << 4) + model : model; }
};

CpuSignature ReadSignature(const CpuidRecord& record);

// Leaf 1's EAX, EDX and ECX as 8 upper-case hexadecimal digits each, a "-"
// after every fourth digit: 0000-0686-0383-F9FF-0000-0000 (29 characters).
// Produced whatever the serial-number flag says.
std::string ReadIdentificationText(const CpuidRecord& record);

}  // namespace halvix::cpuid
