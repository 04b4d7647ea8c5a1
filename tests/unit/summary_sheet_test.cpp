#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "common/error.h"
#include "fakes/fake_platform.h"
#include "summary/summary_formats.h"
#include "summary/summary_refresh.h"
#include "summary/summary_rows.h"

namespace halvix::summary {
namespace {

TEST(StripTrailingSeparator, Cases) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"C:  37.3GB | D:  1.0GB | ", "C:  37.3GB | D:  1.0GB"},
        {"AT | 06/23/99 | v1 |  | ", "AT | 06/23/99 | v1 |"},
        {"  one  ", "one"},
        {"|", ""},
        {"\t\r\nA |\x01", "A"},
        {"no bar", "no bar"},
    };
    for (const auto& c : cases) EXPECT_EQ(StripTrailingSeparator(c.in), c.out) << c.in;
    EXPECT_EQ(StripTrailingSeparator(StripTrailingSeparator("AT | 06/23/99 | v1 |  | ")), "AT | 06/23/99 | v1");
}

TEST(SummaryRows, NamesAndCaptionsInRowOrder) {
    EXPECT_EQ(LabelComponentName(1), "Desc1");
    EXPECT_EQ(ValueComponentName(28), "Info28");
    EXPECT_EQ(ValueComponentName(29), "info29");
    // A row filled through the wrong number, or two rows under one caption,
    // would put a value under another row's label in every output.
    std::set<std::string> captions;
    for (int n = 1; n <= kRowCount; ++n) {
        EXPECT_EQ(kSummaryRows[n - 1].number, n);
        EXPECT_TRUE(captions.insert(kSummaryRows[n - 1].caption).second) << kSummaryRows[n - 1].caption;
    }
}

TEST(SummaryTextFormat, ByteForByte) {
    std::vector<RowText> rows = {{"Sound card", "Not detected"}, {"COM Ports", ""}, {"R\xE9seau", "x"}};
    EXPECT_EQ(SummaryTextFormat(rows), "Sound card: Not detected\r\nCOM Ports: \r\nR\xE9seau: x\r\n");
}

TEST(SummaryTextFormat, TwentyNineLinesFromTheStartUpSheet) {
    MemorySheet sheet;
    const std::string out = SummaryTextFormat(ReadRows(sheet));
    std::size_t lines = 0;
    for (std::size_t i = 0; (i = out.find("\r\n", i)) != std::string::npos; i += 2) ++lines;
    EXPECT_EQ(lines, 29u);
    EXPECT_EQ(out.rfind("Windows: \r\n", 0), 0u);
    EXPECT_NE(out.find("\r\nModems: \r\n"), std::string::npos);
}

}  // namespace
}  // namespace halvix::summary
