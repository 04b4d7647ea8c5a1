#include <gtest/gtest.h>

#include "draw/recording_surface.h"

namespace halvix::draw {
namespace {

using Kind = DrawCall::Kind;

TEST(FontPixelHeight, PointsRoundAsMulDivDoes) {
    struct Case {
        int points, dpi, pixels;
    } cases[] = {
        {10, 96, 13},   // 13.33
        {8, 96, 11},    // 10.67
        {18, 600, 150}, // exact
        {10, 300, 42},  // 41.67
        {1, 36, 1},     // 0.5: half away from zero
        {-1, 36, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontPixelHeight(PointFont("Times New Roman", c.points), c.dpi), c.pixels)
            << c.points << " pt at " << c.dpi << " dpi";
    EXPECT_EQ(FontPixelHeight(PixelFont("Arial", 21), 600), 21);
}

TEST(RecordingSurface, DrawingCallsCarryTheStateInEffectAndTheirPage) {
    RecordingSurface s;
    s.setFont(PointFont("Times New Roman", 10, true));
    s.setTextColour(Rgb(0x12, 0x34, 0x56));
    s.setPen(kAqua, 2);
    s.drawText(5, 6, "Heading", {1, 2, 30, 40});
    s.newPage();
    s.setFont(PointFont("Times New Roman", 8));
    s.drawLine({0, 10}, {100, 10});
    s.drawText(7, 8, "Date: 1/2/2026");

    const auto texts = s.callsOf(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].page, 1);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[0].font.height, 10);
    EXPECT_EQ(texts[0].textColour, Rgb(0x12, 0x34, 0x56));
    EXPECT_TRUE(texts[0].clipped);
    EXPECT_EQ(texts[0].rect, (Rect{1, 2, 30, 40}));
    EXPECT_EQ(texts[0].at, (Point{5, 6}));
    EXPECT_EQ(texts[1].page, 2);
    EXPECT_FALSE(texts[1].font.bold);
    EXPECT_EQ(texts[1].font.height, 8);
    EXPECT_FALSE(texts[1].clipped);

    const auto lines = s.callsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].page, 2);
    EXPECT_EQ(lines[0].pen, kAqua);
    EXPECT_EQ(lines[0].penWidth, 2);
    EXPECT_EQ(lines[0].to, (Point{100, 10}));
    EXPECT_EQ(s.pageCount(), 2);
    EXPECT_EQ(s.pageNumber(), 2);
    EXPECT_EQ(s.texts(), (std::vector<std::string>{"Heading", "Date: 1/2/2026"}));
}

TEST(RecordingSurface, TextExtentFollowsTheFontAndTheResolution) {
    RecordingSurface::Metrics printer;
    printer.resolution = {600, 600};
    printer.page = {6600, 4800};
    printer.offset = {100, 120};
    RecordingSurface s(printer);
    s.setFont(PointFont("Times New Roman", 10));  // 83 pixels at 600 dpi, 42 per character
    EXPECT_EQ(s.textExtent("dummy"), (Size{5 * 42, 83}));
    s.setFont(PixelFont("Arial", 13));
    EXPECT_EQ(s.textExtent("ab"), (Size{14, 13}));
    EXPECT_EQ(s.textExtent(""), (Size{0, 13}));
    EXPECT_EQ(s.pageSize(), (Size{6600, 4800}));
    EXPECT_EQ(s.pageOffset(), (Point{100, 120}));
}

TEST(RecordingSurface, FillsAndRectanglesKeepTheirColours) {
    RecordingSurface s;
    s.setBrush(Rgb(1, 2, 3));
    s.drawRectangle({0, 0, 10, 10});
    s.fillRect({2, 2, 4, 4}, kBlack);
    const auto& calls = s.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].kind, Kind::Rectangle);
    EXPECT_EQ(calls[1].brush, Rgb(1, 2, 3));
    EXPECT_EQ(calls[2].kind, Kind::Fill);
    EXPECT_EQ(calls[2].fill, kBlack);
    EXPECT_EQ(calls[2].brush, Rgb(1, 2, 3));  // a fill does not change the brush
    EXPECT_EQ(calls[2].describe(), "p1 fill (2,2)-(4,4) 000000");
}

}  // namespace
}  // namespace halvix::draw
