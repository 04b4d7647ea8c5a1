// The version resource linked into the program (res/halvix.rc) names the version
// that the JSON report's and the capture's "generator" names, as Explorer's
// properties page reads it: the fixed numbers and the strings.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "common/version.h"

namespace halvix::version {
namespace {

class VersionResource : public ::testing::Test {
protected:
    void SetUp() override {
        char path[MAX_PATH] = {};
        ASSERT_GT(GetModuleFileNameA(nullptr, path, MAX_PATH), 0u);
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA(path, &handle);
        ASSERT_GT(size, 0u) << "no version resource in " << path;
        block.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));
    }
    std::string text(const char* name) {
        void* value = nullptr;
        UINT length = 0;
        const std::string query = std::string("\\StringFileInfo\\040904e4\\") + name;
        if (!VerQueryValueA(block.data(), query.c_str(), &value, &length) || !value) return "<none>";
        return static_cast<const char*>(value);
    }
    std::vector<char> block;
};

TEST_F(VersionResource, ItsStringsAreTheGeneratorsVersion) {
    EXPECT_EQ(text("FileVersion"), ProgramVersion());
    EXPECT_EQ(text("ProductVersion"), ProgramVersion());
    EXPECT_EQ(text("ProductName"), "Halvix");
    EXPECT_EQ(Generator().rfind(std::string("Halvix ") + text("ProductVersion") + " (", 0), 0u) << Generator();
}

TEST_F(VersionResource, ItsNumbersAreTheVersionsParts) {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // "2.06.0" is 2.6.0.0 in numbers.
    const std::string numbers = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed->dwFileVersionLS));
    std::string expected = ProgramVersion();
    const std::size_t dot = expected.find('.');
    if (expected[dot + 1] == '0') expected.erase(dot + 1, 1);
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
}

}  // namespace
}  // namespace halvix::version
