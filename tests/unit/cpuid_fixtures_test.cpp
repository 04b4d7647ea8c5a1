// Replays the recorded CPUID leaves of real processors (tests/fixtures/cpuid)
// through the fake processor, the gathering of the leaves and the decoding,
// and compares every value with the one the file expects.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/json_text.h"
#include "common/text.h"
#include "cpuid/cpu_identification.h"
#include "fakes/fake_platform.h"
#include "fakes/fixture_files.h"
#include "hardware/cpu_view.h"

namespace halvix::hardware {
namespace {

namespace fs = std::filesystem;

struct Fixture {
    std::string leaves;
    std::map<std::string, std::string> expected;
};

// The files are UTF-8; the program's texts are code page 1252.
Fixture readFixture(const fs::path& path) {
    const fakes::CpuidDump dump = fakes::SplitCpuidDump(fakes::ReadWholeFile(path.string()));
    Fixture f{dump.leaves, {}};
    std::istringstream in(dump.expected);
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string value = text::Trim(line.substr(colon + 1));
        f.expected[line.substr(0, colon)] = text::Utf8ToCp1252(value).value_or("<not in code page 1252: " + value + ">");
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
