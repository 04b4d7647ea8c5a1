/*
 * Compares the version built into the program with the VERSION file of the source tree, and checks
 * the texts made from it for the about box and the generator name.
 */
#include "common/version.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "software/about_help.h"

namespace halvix::version {
namespace {

TEST(Version, IsTheVersionFileOfTheTree) {
    std::ifstream in(std::string(HALVIX_FIXTURES) + "/../../VERSION");
    std::string line;
    ASSERT_TRUE(std::getline(in, line)) << "no VERSION file";
    EXPECT_EQ(ProgramVersion(), line);
    // The middle number needs exactly two digits: 2.06.0 passes, 2.6.0 does not.
    EXPECT_TRUE(std::regex_match(line, std::regex(R"([0-9]+\.[0-9]{2}\.[0-9]+)"))) << line;
}

TEST(Version, TheAboutBoxShowsMajorAndMinor) {
    const struct {
        const char* version;
        const char* about;
    } cases[] = {{"2.06.0", "Version 2.06"}, {"2.06.13", "Version 2.06"}, {"10.10.2", "Version 10.10"}};
    // The third number is dropped, and the zero in 06 stays.
    for (const auto& c : cases) EXPECT_EQ(AboutText(c.version), c.about) << c.version;
    EXPECT_EQ(software::AboutVersion(), AboutText(ProgramVersion()));
}

TEST(Version, TheGeneratorNamesProgramVersionAndBuild) {
    EXPECT_EQ(Generator(), std::string("Halvix ") + ProgramVersion() + " (native)");
}

}  // namespace
}  // namespace halvix::version
