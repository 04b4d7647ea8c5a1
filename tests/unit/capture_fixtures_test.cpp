// Captures of real systems replay to the summary text the program wrote there.
#include <gtest/gtest.h>

#include "app/capture_run.h"
#include "capture/replaying_platform.h"
#include "fakes/fixture_files.h"

namespace halvix::capture {
namespace {

TEST(CaptureFixtures, ACaptureUnderWineReplaysToItsAutoText) {
    for (const char* name : {"wine8_x64"}) {
        const std::string base = std::string(HALVIX_FIXTURES) + "/captures/" + name;
        const std::string expected = fakes::ReadWholeFile(base + ".auto.txt");
        ASSERT_FALSE(expected.empty()) << base;
        ReplayingPlatform replay(Json::parse(fakes::ReadWholeFile(base + ".json")));
        const app::ReportOutput out = app::SummaryReport(replay.platform(), app::ReportFormat::Text);
        EXPECT_EQ(out.bytes, expected) << name;
        EXPECT_EQ(out.exitCode, 0) << name;
        EXPECT_TRUE(out.errors.empty()) << name;
    }
}

}  // namespace
}  // namespace halvix::capture
