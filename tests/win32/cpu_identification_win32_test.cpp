// Processor identification through the real processor seam, compared with
// what CPUID answers when executed here directly.
#include <gtest/gtest.h>

#include <cpuid.h>

#include <string>

#include "common/text.h"
#include "cpuid/cpu_identification.h"
#include "cpuid/fdiv.h"
#include "platform/win32/win32_platform.h"
#include "summary/os_probes.h"

namespace halvix::hardware {
namespace {

TEST(CpuIdentificationWin32, DecodesWhatThisProcessorAnswers) {
    platform::win32::Win32Platform win32;
    const cpuid::CpuIdentification id = cpuid::IdentifyProcessor(cpuid::ReadCpuidRecord(win32.platform));
    ASSERT_TRUE(id.hasCpuid);

    unsigned int a = 0, b = 0, c = 0, d = 0;
    __cpuid(0, a, b, c, d);
    EXPECT_EQ(id.vendor.vendorString, cpuid::RegisterText(b) + cpuid::RegisterText(d) + cpuid::RegisterText(c));
    __cpuid(1, a, b, c, d);
    EXPECT_EQ(id.signature.family, static_cast<int>((a >> 8) & 0xF));
    EXPECT_EQ(id.signature.model, static_cast<int>((a >> 4) & 0xF));
    EXPECT_EQ(id.signature.stepping, static_cast<int>(a & 0xF));
    EXPECT_EQ(id.identificationText, text::Format("%04X-%04X-%04X-%04X-%04X-%04X", a >> 16, a & 0xFFFF, d >> 16,
                                                  d & 0xFFFF, c >> 16, c & 0xFFFF));
    EXPECT_EQ(id.features.TSC, (d & 0x10) != 0);
    EXPECT_TRUE(id.features.FPU);
    EXPECT_EQ(id.brand, summary::GetCPUBrandString(win32.platform));
    EXPECT_FALSE(id.brand.empty());
    EXPECT_FALSE(id.fdivFlaw);
    EXPECT_FALSE(cpuid::HasFdivFlaw());
}

}  // namespace
}  // namespace halvix::hardware
