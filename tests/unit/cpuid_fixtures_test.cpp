// Replays the recorded CPUID leaves of real processors (tests/fixtures/cpuid)
// through the fake processor, the gathering of the leaves and the decoding,
// and compares every value with the one the file expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/text.h"
#include "cpuid/cpu_identification.h"
#include "fakes/fake_platform.h"
#include "hardware/cpu_view.h"

namespace halvix::hardware {
namespace {

namespace fs = std::filesystem;

struct Fixture {
    std::string leaves;
    std::map<std::string, std::string> expected;
};

// The files are UTF-8; the program's texts are code page 1252, which agrees
// with Latin-1 on the characters the tables use (µ).
std::string toCodePage1252(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

Fixture readFixture(const fs::path& path) {
    std::ifstream in(path);
    Fixture f;
    std::string line;
    bool inExpected = false;
    while (std::getline(in, line)) {
        if (!inExpected) {
            if (line == "----") {
                inExpected = true;
            } else {
                f.leaves += line + "\n";
            }
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        f.expected[line.substr(0, colon)] = toCodePage1252(text::Trim(line.substr(colon + 1)));
    }
    return f;
}

std::string setFlags(const cpuid::FeatureFlags& features) {
    std::string out;
    for (const cpuid::FeatureRow& row : cpuid::FeatureTable)
        if (features.*row.flag) out += std::string(out.empty() ? "" : " ") + row.property;
    return out;
}

std::vector<std::uint32_t> leafList(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::uint32_t> out;
    std::uint32_t leaf = 0;
    while (in >> std::hex >> leaf) out.push_back(leaf);
    return out;
}

TEST(CpuidFixtures, EveryRecordedProcessorDecodesToItsExpectedValues) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(HALVIX_FIXTURES) / "cpuid"))
        if (entry.path().extension() == ".cpuid") files.push_back(entry.path());
    ASSERT_FALSE(files.empty()) << "no fixtures under " << HALVIX_FIXTURES;

    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const Fixture fixture = readFixture(file);
        fakes::FakePlatform f;
        f.processor.loadDump(fixture.leaves);
        const cpuid::CpuIdentification id = cpuid::IdentifyProcessor(cpuid::ReadCpuidRecord(f.platform));

        std::map<std::string, std::string> actual = {
            {"vendor string", id.vendor.vendorString},
            {"vendor index", std::to_string(id.vendor.index)},
            {"vendor name", id.vendor.name},
            {"family", std::to_string(id.signature.displayFamily())},
            {"model", std::to_string(id.signature.displayModel())},
            {"base family", std::to_string(id.signature.family)},
            {"base model", std::to_string(id.signature.model)},
            {"model id", CpuFamilyText(id.signature)},
            {"stepping", std::to_string(id.signature.stepping)},
            {"processor type", std::to_string(id.signature.processorType)},
            {"brand index", std::to_string(id.signature.brandIndex)},
            {"identification", id.identificationText},
            {"features", setFlags(id.features)},
            {"chip", id.chip.chip},
            {"code name", id.chip.codeName},
            {"transistors", std::to_string(id.chip.transistors)},
            {"brand", id.brand},
        };
        for (const cpuid::CacheProperty& size : cpuid::CachePropertyTable) actual[size.property] = std::to_string(id.cache.*size.size);
        for (const auto& [key, value] : actual) {
            const auto it = fixture.expected.find(key);
            if (it == fixture.expected.end()) {
                ADD_FAILURE() << "the fixture gives no \"" << key << "\"";
                continue;
            }
            EXPECT_EQ(value, it->second) << key;
        }
        ASSERT_TRUE(fixture.expected.count("asked"));
        // Replays the gathering itself: which leaves a real processor is asked.
        EXPECT_EQ(f.processor.asked, leafList(fixture.expected.at("asked")));
        EXPECT_TRUE(id.hasCpuid);
        EXPECT_FALSE(id.fdivFlaw);
        EXPECT_EQ(id.featureLines.size(), 24u);
    }
}

}  // namespace
}  // namespace halvix::hardware
