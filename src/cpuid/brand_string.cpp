#include "cpuid/brand_string.h"

#include "common/text.h"

namespace halvix::cpuid {

std::string BrandStringFromLeaves(const CpuidResult& first, const CpuidResult& second, const CpuidResult& third) {
    std::string bytes;
    for (const CpuidResult* r : {&first, &second, &third})
        bytes += RegisterText(r->eax) + RegisterText(r->ebx) + RegisterText(r->ecx) + RegisterText(r->edx);
    return text::Trim(text::FromFixedField(bytes.data(), bytes.size()));
}

std::string ReadBrandString(const CpuidRecord& record) {
    if (!record.hasCpuid || record.maxExtendedLeaf() < kLeafBrandLast) return {};
    return BrandStringFromLeaves(record.leaf(kLeafBrandFirst), record.leaf(kLeafBrandFirst + 1),
                                 record.leaf(kLeafBrandLast));
}

}  // namespace halvix::cpuid
