/*
 * Unpacks the registers of leaf 1 into signature fields and into a hexadecimal text.
 */
#include "cpuid/cpu_signature.h"

#include "common/text.h"

namespace halvix::cpuid {

CpuSignature ReadSignature(const CpuidRecord& record) {
    // A record without leaf 1 yields zeros here, and so a signature of all zeros.
    const CpuidResult r = record.leaf(kLeafSignature);
    // EAX 0x0686 splits into stepping 6, model 8, family 6 and processor type 0.
    CpuSignature s;
    s.stepping = static_cast<int>(r.eax & 0xFu);
    s.model = static_cast<int>((r.eax >> 4) & 0xFu);
    s.family = static_cast<int>((r.eax >> 8) & 0xFu);
    s.processorType = static_cast<int>((r.eax >> 12) & 0x3u);
    s.extendedModel = static_cast<int>((r.eax >> 16) & 0xFu);
    s.extendedFamily = static_cast<int>((r.eax >> 20) & 0xFFu);
    s.brandIndex = static_cast<int>(r.ebx & 0xFFu);
    return s;
}

std::string ReadIdentificationText(const CpuidRecord& record) {
    const CpuidResult r = record.leaf(kLeafSignature);
    // Zero padding keeps the length fixed: 0x686 becomes 0000-0686.
    const auto split = [](std::uint32_t v) { return text::Format("%04X-%04X", v >> 16, v & 0xFFFFu); };
    return split(r.eax) + "-" + split(r.edx) + "-" + split(r.ecx);
}

}  // namespace halvix::cpuid
