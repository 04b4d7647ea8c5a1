// Processor over Win32.
#pragma once

#include "platform/processor.h"

namespace halvix::platform::win32 {

class Win32Processor : public Processor {
public:
    bool canToggleIdFlag() override;
    CpuidResult cpuid(std::uint32_t leaf) override;
    std::uint64_t readTimeStampCounter() override;
};

}  // namespace halvix::platform::win32
