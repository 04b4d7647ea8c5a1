// Texts as the windows show them: control characters and the code page's
// undefined bytes as blanks, at most what a row's edit holds.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "common/text.h"

namespace halvix::text {
namespace {

TEST(ShownText, ControlCharactersAndUndefinedBytesBecomeOneBlankEach) {
    struct Case {
        std::string in, shown;
    } cases[] = {
        {"", ""},
        {"RADEON 9200", "RADEON 9200"},
        {"Modem A\rModem B\r", "Modem A Modem B "},  // the modems row's separators
        {"line 1\r\nline 2", "line 1  line 2"},
        {"a\tb\x1b[0m", "a b [0m"},
        {std::string("x\0y", 3), "x y"},
        {"\x01\x1f\x7f", "   "},
        {"\x81\x8D\x8F\x90\x9D", "     "},
        // The defined bytes of 0x80 to 0x9F and the accented letters stay.
        {"\x80 \x82\x8A\x8E\x91\x9C\x9F", "\x80 \x82\x8A\x8E\x91\x9C\x9F"},
        {"R\xE9solution de l'\xE9" "cran \xA0\xFF", "R\xE9solution de l'\xE9" "cran \xA0\xFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownText(c.in), c.shown) << c.in;
}

TEST(ShownText, EndsAtTheLimitAndKeepsShorterTextsWhole) {
    EXPECT_EQ(ShownText("01/01/99 ", 5), "01/01");
    EXPECT_EQ(ShownText("01/01", 5), "01/01");
    EXPECT_EQ(ShownText("01/0", 5), "01/0");
    std::string big;
    while (big.size() < 1024 * 1024) big += "01/01/99 ";
    const std::string shown = ShownText(big);
    ASSERT_EQ(shown.size(), kEditTextLimit);
    EXPECT_EQ(shown, big.substr(0, kEditTextLimit));
}

// The work is bounded by the limit whatever the text's length: the text here
// claims a gigabyte, of which only the limit's bytes exist and the page after
// them cannot be read, so one look past the limit ends the test program.
TEST(ShownText, ReadsNothingPastTheLimit) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t readable = (kEditTextLimit + page - 1) / page * page;
    void* region = mmap(nullptr, readable + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(region, MAP_FAILED);
    char* base = static_cast<char*>(region);
    ASSERT_EQ(mprotect(base + readable, page, PROT_NONE), 0);
    char* start = base + readable - kEditTextLimit;  // the limit ends where the readable pages end
    for (std::size_t i = 0; i < kEditTextLimit; ++i) start[i] = "01/01/99\n"[i % 9];
    const std::string shown = ShownText(std::string_view(start, std::size_t{1} << 30));
    ASSERT_EQ(shown.size(), kEditTextLimit);
    EXPECT_EQ(shown.substr(0, 18), "01/01/99 01/01/99 ");
    munmap(region, readable + page);
}

}  // namespace
}  // namespace halvix::text
