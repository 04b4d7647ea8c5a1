// Captures of real systems replay to the summary text the program wrote there.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/capture_run.h"
#include "capture/replaying_platform.h"

namespace halvix::capture {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CaptureFixtures, ACaptureUnderWineReplaysToItsAutoText) {
    for (const char* name : {"wine8_x64"}) {
        const std::string base = std::string(HALVIX_FIXTURES) + "/captures/" + name;
        const std::string expected = readFile(base + ".auto.txt");
        ASSERT_FALSE(expected.empty()) << base;
        ReplayingPlatform replay(Json::parse(readFile(base + ".json")));
        const app::ReportOutput out = app::SummaryReport(replay.platform(), app::ReportFormat::Text);
        EXPECT_EQ(out.bytes, expected) << name;
        EXPECT_EQ(out.exitCode, 0) << name;
        EXPECT_TRUE(out.errors.empty()) << name;
    }
}

}  // namespace
}  // namespace halvix::capture
