#include <gtest/gtest.h>

#include "app/summary_output.h"
#include "common/config.h"
#include "fakes/fake_platform.h"
#include "summary/summary_formats.h"

namespace halvix::summary {
namespace {

// An empty value, an 18-character label, a French label in code page 1252,
// a value with a double quote, one with "<" and "&".
const std::vector<RowText> kFixture = {
    {"Sound card", ""},
    {"Network Adapters X", "Intel PRO/1000"},
    {"Hard Disks - Free", "C:  37.3GB"},
    {"Résolution de l'écran", "1024 x 768"},
    {"Product", "Model \"X\" 12"},
    {"Mo\"dems", "<none> & more"},
};

std::size_t count(const std::string& s, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t i = 0; (i = s.find(what, i)) != std::string::npos; i += what.size()) ++n;
    return n;
}

TEST(SummaryFormats, FixtureIsInCodePage1252) {
    EXPECT_EQ(kFixture[3].label.size(), 21u);
    EXPECT_EQ(kFixture[3].label[1], '\xE9');
}

TEST(SummaryTextFormat, Fixture) {
    EXPECT_EQ(SummaryTextFormat(kFixture),
              "Sound card: \r\n"
              "Network Adapters X: Intel PRO/1000\r\n"
              "Hard Disks - Free: C:  37.3GB\r\n"
              "R\xE9solution de l'\xE9" "cran: 1024 x 768\r\n"
              "Product: Model \"X\" 12\r\n"
              "Mo\"dems: <none> & more\r\n");
}

TEST(SummaryCsvFormat, FixtureWithQuotesDoubled) {
    EXPECT_EQ(SummaryCsvFormat(kFixture),
              "\"Sound card\",\"\"\r\n"
              "\"Network Adapters X\",\"Intel PRO/1000\"\r\n"
              "\"Hard Disks - Free\",\"C:  37.3GB\"\r\n"
              "\"R\xE9solution de l'\xE9" "cran\",\"1024 x 768\"\r\n"
              "\"Product\",\"Model \"\"X\"\" 12\"\r\n"
              "\"Mo\"\"dems\",\"<none> & more\"\r\n");
    // A comma stays inside its field.
    EXPECT_EQ(SummaryCsvFormat({{"Sound card", "Not detected"}}), "\"Sound card\",\"Not detected\"\r\n");
    EXPECT_EQ(SummaryCsvFormat({{"A,B", "1,2"}}), "\"A,B\",\"1,2\"\r\n");
}

TEST(ClipboardText, FixturePaddedToTwentyThenTab) {
    EXPECT_EQ(ClipboardText(kFixture),
              "Sound card:         \t\r\n"
              "Network Adapters X: \tIntel PRO/1000\r\n"
              "Hard Disks - Free:  \tC:  37.3GB\r\n"
              "R\xE9solution de l'\xE9" "cran: \t1024 x 768\r\n"
              "Product:            \tModel \"X\" 12\r\n"
              "Mo\"dems:            \t<none> & more\r\n");
}

TEST(SummaryHtmlPage, FixtureByteForByteWithEscaping) {
    const std::vector<RowText> rows = {kFixture[0], kFixture[5]};
    const std::string table =
        "<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" bordercolorlight=\"#FFFFFF\" "
        "bordercolordark=\"#FFFFFF\">\r\n";
    const std::string expected =
        "<html>\r\n"
        "<head>\r\n"
        "<meta http-equiv=\"Content-Language\" content=\"en-gb\">\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n"
        "<title>Halvix for PC:R&amp;D-&lt;1&gt;</title>\r\n"
        "</head>\r\n"
        "<body>\r\n"
        "<h1 align=\"center\"><span style=\"font-weight: 400\"><font face=\"Georgia\">Halvix</font><small>---"
        "20/12/2026 22:05:14</small></span></h1>\r\n"
        "<hr>\r\n"
        "<br>\r\n" +
        table +
        "        <tr>\r\n"
        "                <td width=\"150\" bordercolor=\"#000000\" bgcolor=\"#A6CAF0\"><b>Sound card</b></td>\r\n"
        "                <td width=\"18\" bordercolorlight=\"#FFFFFF\" bordercolordark=\"#FFFFFF\"></td>\r\n"
        "                <td bordercolorlight=\"#000000\" bordercolordark=\"#000000\" bgcolor=\"#FFFFE1\"><b></b></td>\r\n"
        "                <br>\r\n"
        "        </tr>\r\n"
        "</table>\r\n" +
        table +
        "        <tr>\r\n"
        "                <td width=\"150\" bordercolor=\"#000000\" bgcolor=\"#A6CAF0\"><b>Mo&quot;dems</b></td>\r\n"
        "                <td width=\"18\" bordercolorlight=\"#FFFFFF\" bordercolordark=\"#FFFFFF\"></td>\r\n"
        "                <td bordercolorlight=\"#000000\" bordercolordark=\"#000000\" bgcolor=\"#FFFFE1\">"
        "<b>&lt;none&gt; &amp; more</b></td>\r\n"
        "                <br>\r\n"
        "        </tr>\r\n"
        "</table>\r\n"
        "<h2><a href=\"http://www.halvix.example/halvix\">Halvix</a></h2>\r\n"
        "<a href=\"http://www.halvix.example/\">http://www.halvix.example</a>\r\n"
        "</body>\r\n"
        "</html>\r\n";
    EXPECT_EQ(SummaryHtmlPage(rows, "R&D-<1>", "20/12/2026 22:05:14", config::kProductPageUrl, config::kHomePageUrl),
              expected);
}

TEST(SummaryHtmlPage, AlwaysTwoHundredFortySixLinesAndTwentyNineTables) {
    // Values that look like markup or line breaks must not change the page's shape.
    std::vector<RowText> rows;
    for (int n = 1; n <= kRowCount; ++n)
        rows.push_back({"Row " + std::to_string(n), n % 2 ? "</table><table>" : ""});
    const std::string page = SummaryHtmlPage(rows, "", "", config::kProductPageUrl, config::kHomePageUrl);
    EXPECT_EQ(count(page, "\r\n"), 246u);
    EXPECT_EQ(count(page, "\n"), 246u);
    EXPECT_EQ(count(page, "<table"), 29u);
    EXPECT_EQ(count(page, "</table>"), 29u);
    EXPECT_NE(page.find("<title>Halvix for PC:</title>\r\n"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 9), "</html>\r\n");
}

// The page declares the code page its bytes are in: GetACP's, through the
// locale, never 1252 whatever the system.
TEST(SummaryHtmlPage, DeclaresTheSystemsCodePage) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {1252, "windows-1252"}, {1250, "windows-1250"}, {1251, "windows-1251"}, {1253, "windows-1253"},
        {1254, "windows-1254"}, {1255, "windows-1255"}, {1256, "windows-1256"}, {1257, "windows-1257"},
        {1258, "windows-1258"}, {874, "windows-874"},   {932, "shift_jis"},     {936, "gbk"},
        {949, "euc-kr"},        {950, "big5"},          {65001, "utf-8"},       {437, "windows-1252"},
    };
    for (const auto& [codePage, charset] : cases) {
        fakes::FakePlatform fake;
        fake.locale.codePage = codePage;
        const std::string page = app::SummaryBytes(app::SummaryFormat::Html, kFixture, nullptr,
                                                   app::PageExtrasNow(fake.platform, nullptr));
        const std::string meta = std::string("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") +
                                 charset + "\">\r\n";
        EXPECT_NE(page.find(meta), std::string::npos) << codePage << ":\n" << page.substr(0, 200);
    }
}

TEST(SaveFormatForFilterIndex, TheFilterDecidesNotTheExtension) {
    EXPECT_EQ(SaveFormatForFilterIndex(1), SaveFormat::Text);
    EXPECT_EQ(SaveFormatForFilterIndex(2), SaveFormat::Csv);
    EXPECT_EQ(SaveFormatForFilterIndex(0), std::nullopt);
    EXPECT_EQ(SaveFormatForFilterIndex(3), std::nullopt);
    EXPECT_EQ(FormatSummary(SaveFormat::Text, kFixture), SummaryTextFormat(kFixture));
    EXPECT_EQ(FormatSummary(SaveFormat::Csv, kFixture), SummaryCsvFormat(kFixture));
    EXPECT_NE(SummaryTextFormat(kFixture), SummaryCsvFormat(kFixture));
}

TEST(ExportErrorTexts, CannotCreateAndIoErrors) {
    EXPECT_EQ(CannotCreateFileMessage({5, "C:\\Reports\\pc.txt", "Access is denied"}),
              "Cannot create file \"C:\\Reports\\pc.txt\". Access is denied");
    struct Case {
        std::uint32_t code;
        const char* text;
    } cases[] = {
        {5, "File access denied"}, {3, "Invalid filename"}, {112, "Disk full"},
        {2, "File not found"},     {4, "Too many open files"}, {87, "I/O error 87"}, {32, "I/O error 32"},
    };
    for (const Case& c : cases) EXPECT_EQ(HtmlExportErrorMessage(c.code), c.text) << c.code;
}

}  // namespace
}  // namespace halvix::summary
