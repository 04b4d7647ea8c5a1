// The list printout drawn on a recording surface and checked against its
// layout rules: units of a 21 x 28.215 grid, rounding halves to even, the
// page furniture before the first row of every page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/list_printout.h"
#include "draw/recording_surface.h"

namespace halvix::draw {
namespace {

using draw::DrawCall;
using draw::RecordingSurface;

// 720 dpi: the body font is 100 pixels high and each of its letters 50 wide
// (the recording's metrics); the page line's letters are 40 wide, the title's 90.
// Page and offsets give xUnit = 2100 / 21 = 100 and yUnit = 5643 / 28.215 = 200.
RecordingSurface::Metrics metrics(int pageW = 2000) {
    RecordingSurface::Metrics m;
    m.page = {pageW, 5603};
    m.offset = {50, 20};
    m.resolution = {720, 720};
    return m;
}

TableModel table(std::size_t rows, std::vector<TableColumn> columns = {{"Driver", 200}, {"Provider", 150},
                                                                       {"Version", 150}}) {
    TableModel t;
    t.setColumns(std::move(columns));
    for (std::size_t i = 0; i < rows; ++i) t.addRow({"Row " + std::to_string(i), {"P" + std::to_string(i)}});
    return t;
}

std::vector<DrawCall> on(const RecordingSurface& s, DrawCall::Kind kind, int page) {
    std::vector<DrawCall> out;
    for (const DrawCall& c : s.callsOf(kind))
        if (c.page == page) out.push_back(c);
    return out;
}

const DrawCall* textCall(const RecordingSurface& s, const std::string& text, int page = 1) {
    for (const DrawCall& c : s.calls())
        if (c.kind == DrawCall::Kind::Text && c.text == text && c.page == page) return &c;
    return nullptr;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {112.5, 112}, {2.4999, 2},
                                            {2.5001, 3}, {-0.5, 0}, {-1.5, -2}, {46.03, 46}, {7.0, 7}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

TEST(ListPrintLayout, FollowsTheUnitsOfThePage) {
    const ListPrintLayout l = ComputeListPrintLayout({2000, 5603}, {50, 20}, {200, 150, 150}, 100, 47);
    EXPECT_DOUBLE_EQ(l.xUnit, 100.0);
    EXPECT_NEAR(l.yUnit, 200.0, 1e-9);
    EXPECT_EQ(l.margin, 150);
    // Usable 2000 - 300 = 1700 shared 4 : 3 : 3.
    EXPECT_EQ(l.x, (std::vector<int>{150, 830, 1340, 1850}));
    EXPECT_EQ(l.top, 500);
    EXPECT_EQ(l.rowsPerPage, 46);  // Round((5603 - 1000) / 100)
    EXPECT_EQ(l.pages, 2);
    EXPECT_EQ(l.padX, 10);
    EXPECT_EQ(l.padY, 20);
}

TEST(ListPrintLayout, MarginRoundsItsHalfToEven) {
    // xUnit = 1575 / 21 = 75: the margin 112.5 rounds to 112, not 113.
    const ListPrintLayout l = ComputeListPrintLayout({1575, 2000}, {0, 0}, {1}, 10, 1);
    EXPECT_EQ(l.margin, 112);
    EXPECT_EQ(l.x, (std::vector<int>{112, 112 + 1351}));
}

TEST(ListPrintLayout, EdgesRoundEachFromThePreviousRoundedEdge) {
    // Usable 1700 in three equal shares of 566.67: each rounds to 567, so the
    // last edge lies one pixel past the right margin.
    const ListPrintLayout l = ComputeListPrintLayout({2000, 5603}, {50, 20}, {1, 1, 1}, 100, 1);
    EXPECT_EQ(l.x, (std::vector<int>{150, 717, 1284, 1851}));
}

// Mended: the rules divide by the sum of the widths and by the line height.
TEST(ListPrintLayout, ZeroWidthsShareThePageEquallyAndAZeroLineCountsAsOne) {
    const ListPrintLayout zeroWidths = ComputeListPrintLayout({2000, 5603}, {50, 20}, {0, 0, 0, 0}, 100, 1);
    EXPECT_EQ(zeroWidths.x, (std::vector<int>{150, 575, 1000, 1425, 1850}));
    const ListPrintLayout zeroLine = ComputeListPrintLayout({2000, 5603}, {50, 20}, {1}, 0, 5000);
    EXPECT_EQ(zeroLine.lineH, 1);
    EXPECT_EQ(zeroLine.rowsPerPage, 4603);
    EXPECT_EQ(zeroLine.pages, 2);
    // A page so small that no row fits still takes one row a page.
    const ListPrintLayout tiny = ComputeListPrintLayout({20, 20}, {0, 0}, {1}, 100, 3);
    EXPECT_EQ(tiny.rowsPerPage, 1);
    EXPECT_EQ(tiny.pages, 3);
}

TEST(PrintListView, NoRowsLeaveOneEmptyPage) {
    RecordingSurface s(metrics());
    PrintListView(table(0), {}, "Device Info", "21/12/2026", s);
    EXPECT_EQ(s.pageCount(), 1);
    EXPECT_TRUE(s.texts().empty());
    EXPECT_TRUE(s.callsOf(DrawCall::Kind::Line).empty());
}

// A column the user widened on screen is wider on paper: the model's design widths are 200, 150, 150.
TEST(PrintListView, TheWidthsOnScreenShareThePageNotTheDesignWidths) {
    RecordingSurface s(metrics());
    PrintListView(table(2), {100, 100, 300}, "Device Info", "21/12/2026", s);
    const auto lines = on(s, DrawCall::Kind::Line, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].at.x, 150 + 340);  // 100 / 500 of the usable 1700
    EXPECT_EQ(lines[1].at.x, 150 + 340 + 340);
}

TEST(PrintListView, DrawsTheFurnitureAndRowsWhereTheLayoutSays) {
    RecordingSurface s(metrics());
    PrintListView(table(2), {}, "Device Info", "21/12/2026", s);
    ASSERT_EQ(s.pageCount(), 1);

    // Headings, bold, centred in their columns and clipped inside the pads.
    const DrawCall* driver = textCall(s, "Driver");
    ASSERT_NE(driver, nullptr);
    EXPECT_TRUE(driver->font.bold);
    EXPECT_EQ(driver->font.face, "Times New Roman");
    EXPECT_EQ(driver->at, (draw::Point{150 + 680 / 2 - 300 / 2, 480}));
    EXPECT_EQ(driver->rect, (draw::Rect{160, 480, 820, 580}));
    const DrawCall* version = textCall(s, "Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->at, (draw::Point{1340 + 510 / 2 - 350 / 2, 480}));

    // Separators at the inner edges only; the last page's stop two lines below its rows.
    const auto lines = on(s, DrawCall::Kind::Line, 1);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].at, (draw::Point{830, 500}));
    EXPECT_EQ(lines[0].to, (draw::Point{830, 500 + 4 * 100}));
    EXPECT_EQ(lines[1].at, (draw::Point{1340, 500}));
    EXPECT_EQ(lines[2].at, (draw::Point{150 - 10, 590}));  // the heading's underline
    EXPECT_EQ(lines[2].to, (draw::Point{1850 + 10, 590}));

    // The page line ends at the right margin: 28 letters of 40 pixels.
    const DrawCall* pageLine = textCall(s, "Date: 21/12/2026 Page: 1 / 1");
    ASSERT_NE(pageLine, nullptr);
    EXPECT_EQ(pageLine->font.height, 8);
    EXPECT_FALSE(pageLine->clipped);
    EXPECT_EQ(pageLine->at, (draw::Point{2000 - 150 - 1120, 100}));
    // The title, 11 letters of 90 pixels, centred: the page line starts left of its right end.
    const DrawCall* title = textCall(s, "Device Info");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.height, 18);
    EXPECT_EQ(title->at, (draw::Point{(2000 - 990) / 2, 200}));

    // Rows in the body font: caption, sub-item, and an empty cell for the missing one.
    const DrawCall* row1 = textCall(s, "Row 1");
    ASSERT_NE(row1, nullptr);
    EXPECT_FALSE(row1->font.bold);
    EXPECT_EQ(row1->font.height, 10);
    EXPECT_EQ(row1->at, (draw::Point{160, 500 + 2 * 100}));
    EXPECT_EQ(row1->rect, (draw::Rect{160, 700, 820, 800}));
    const DrawCall* p1 = textCall(s, "P1");
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->rect, (draw::Rect{840, 700, 1330, 800}));
    const auto texts = s.texts();
    ASSERT_EQ(texts.size(), 5u + 2 * 3);
    EXPECT_EQ(texts[texts.size() - 1], "");
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
              (std::vector<std::string>{"Driver", "Provider", "Version", "Date: 21/12/2026 Page: 1 / 1", "Device Info"}));
}

TEST(PrintListView, ExactlyAPageOfRowsIsOnePageAndOneMoreIsTwo) {
    RecordingSurface full(metrics());
    PrintListView(table(46), {}, "Device Info", "d", full);
    EXPECT_EQ(full.pageCount(), 1);
    EXPECT_NE(textCall(full, "Date: d Page: 1 / 1"), nullptr);
    const DrawCall* last = textCall(full, "Row 45");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->at.y, 500 + 46 * 100);

    RecordingSurface more(metrics());
    PrintListView(table(47), {}, "Device Info", "d", more);
    ASSERT_EQ(more.pageCount(), 2);
    EXPECT_NE(textCall(more, "Date: d Page: 1 / 2", 1), nullptr);
    EXPECT_NE(textCall(more, "Date: d Page: 2 / 2", 2), nullptr);
    EXPECT_NE(textCall(more, "Driver", 2), nullptr);
    const DrawCall* alone = textCall(more, "Row 46", 2);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->at.y, 500 + 100);
    // Page 1 is not the last: full-height separators; page 2 stops below its one row.
    EXPECT_EQ(on(more, DrawCall::Kind::Line, 1)[0].to.y, 500 + 47 * 100);
    EXPECT_EQ(on(more, DrawCall::Kind::Line, 2)[0].to.y, 500 + 3 * 100);
    EXPECT_EQ(more.callsOf(DrawCall::Kind::NewPage).size(), 1u);
}

TEST(PrintListView, OneColumnHasNoSeparatorsAndACentredHeading) {
    RecordingSurface s(metrics());
    PrintListView(table(1, {{"Name", 123}}), {}, "Installed Applications", "d", s);
    const auto lines = s.callsOf(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);  // the underline only
    EXPECT_EQ(lines[0].at.y, lines[0].to.y);
    const DrawCall* heading = textCall(s, "Name");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->at.x, 150 + 1700 / 2 - 200 / 2);
}

TEST(PrintListView, TitleStandsAtThreeUnitsWhenThePageLineIsFarRightOfIt) {
    // xUnit 300: margin 450, the page line at 6200 - 450 - 1120 = 4630, which is
    // past the centred title's right end (990 + 6200) / 2 = 3595 plus 225.
    RecordingSurface wide(metrics(6200));
    PrintListView(table(1), {}, "Device Info", "21/12/2026", wide);
    const DrawCall* title = textCall(wide, "Device Info");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->at.x, 900);
}

TEST(PrintListView, ZeroWidthColumnsAndAZeroHighFontStillPrint) {
    RecordingSurface::Metrics m = metrics();
    m.resolution = {0, 0};  // every font 0 pixels high
    RecordingSurface s(m);
    PrintListView(table(3, {{"A", 0}, {"B", 0}}), {}, "T", "d", s);
    EXPECT_EQ(s.pageCount(), 1);
    const DrawCall* row2 = textCall(s, "Row 2");
    ASSERT_NE(row2, nullptr);
    EXPECT_EQ(row2->at.y, 500 + 3);
    EXPECT_EQ(on(s, DrawCall::Kind::Line, 1)[0].at.x, 150 + 850);
}

// The headings shown on screen stand on every page in place of the model's captions.
TEST(PrintListView, TheShownHeadingsStandOnEveryPageInPlaceOfTheCaptions) {
    RecordingSurface s(metrics());
    PrintListView(table(47), {}, "Device Info", "d", s, {"Pilote", "Fournisseur", "Version"});
    ASSERT_EQ(s.pageCount(), 2);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_NE(textCall(s, "Pilote", page), nullptr);
        EXPECT_NE(textCall(s, "Fournisseur", page), nullptr);
        EXPECT_EQ(textCall(s, "Driver", page), nullptr);
        EXPECT_EQ(textCall(s, "Provider", page), nullptr);
    }
    // The rows are the model's as they were.
    EXPECT_NE(textCall(s, "Row 0"), nullptr);
}

// Headings that do not match the columns one for one are not used: the captions print.
TEST(PrintListView, HeadingsNotOnePerColumnLeaveTheCaptions) {
    RecordingSurface s(metrics());
    PrintListView(table(1), {}, "Device Info", "d", s, {"Pilote"});
    EXPECT_NE(textCall(s, "Driver"), nullptr);
    EXPECT_EQ(textCall(s, "Pilote"), nullptr);
}

}  // namespace
}  // namespace halvix::draw
