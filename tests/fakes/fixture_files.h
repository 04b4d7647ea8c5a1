// What the tests share besides the fakes: a file's bytes, a CPUID dump's two
// halves, a device open request as one comparable text.
#pragma once

#include <string>

#include "platform/devices.h"

namespace halvix::fakes {

// The file's bytes as they are (binary: CR LF stays); empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// tests/fixtures/cpuid/*.cpuid: the leaves ("leaf eax ebx ecx edx" in hexadecimal),
// a line "----", then the expected values ("name: value", UTF-8).
struct CpuidDump {
    std::string leaves;
    std::string expected;
};
CpuidDump SplitCpuidDump(const std::string& text);
// A dump under tests/fixtures/cpuid/ by name, without its extension; throws
// std::runtime_error when it cannot be read.
CpuidDump LoadCpuidFixture(const std::string& name);

// "path access share disposition", the numbers in hexadecimal: one EXPECT_EQ
// names every field that differs.
std::string OpenRequestText(const platform::OpenRequest& request);

}  // namespace halvix::fakes
