#include "report/preview_zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace halvix::report {
namespace {

// A4 at 96 dots per inch: 210 mm = 793.7 px, 297 mm = 1122.5 px, cut to whole pixels.
TEST(PreviewZoom, ThePaperInPixelsFollowsTheZoom) {
    const struct {
        int percent, width, height;
    } cases[] = {{100, 793, 1122}, {25, 198, 280}, {150, 1190, 1683}, {200, 1587, 2245}, {10, 79, 112}};
    for (const auto& c : cases) {
        EXPECT_EQ(PaperToPixels(kPaperWidthMm, c.percent), c.width) << c.percent;
        EXPECT_EQ(PaperToPixels(kPaperHeightMm, c.percent), c.height) << c.percent;
    }
    PreviewZoom zoom;
    EXPECT_EQ(zoom.percent(), 100);
    EXPECT_EQ(zoom.pageWidth(), 793);
    EXPECT_EQ(zoom.pageHeight(), 1122);
    EXPECT_DOUBLE_EQ(zoom.scale().dotsPerMmX, 96 / 25.4);
}

TEST(PreviewZoom, ZoomInAndOutWalkTheStepsAndStopAtTheirEnds) {
    PreviewZoom zoom;
    std::vector<int> seen;
    while (zoom.zoomIn()) seen.push_back(zoom.percent());
    EXPECT_EQ(seen, (std::vector<int>{150, 200}));
    EXPECT_EQ(zoom.percent(), 200);
    seen.clear();
    while (zoom.zoomOut()) seen.push_back(zoom.percent());
    EXPECT_EQ(seen, (std::vector<int>{150, 100, 75, 50, 25}));
    EXPECT_FALSE(zoom.zoomOut());
    EXPECT_EQ(zoom.percent(), 25);
}

// 612 x 500 pixels less 12 on each side: the height limits (476 / 1122.5 = 42 %).
TEST(PreviewZoom, WholePageFitsTheTighterSideAndLeavesTheStepsFromThere) {
    PreviewZoom zoom;
    zoom.fitWholePage(612, 500, 12);
    EXPECT_EQ(zoom.percent(), 42);
    EXPECT_LE(zoom.pageHeight(), 500 - 24);
    zoom.fitWholePage(400, 2000, 12);  // now the width limits: 376 / 793.7
    EXPECT_EQ(zoom.percent(), 47);
    EXPECT_TRUE(zoom.zoomIn());
    EXPECT_EQ(zoom.percent(), 50);
    zoom.fitWholePage(400, 2000, 12);
    EXPECT_TRUE(zoom.zoomOut());
    EXPECT_EQ(zoom.percent(), 25);
}

// A window smaller than its gaps still shows a page, at the smallest fit.
TEST(PreviewZoom, WholePageInATinyOrEmptyAreaStaysAtTheSmallestFit) {
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{10, 10}, std::pair{-5, 300}, std::pair{100, 100}}) {
        PreviewZoom zoom;
        zoom.fitWholePage(w, h, 12);
        EXPECT_EQ(zoom.percent(), PreviewZoom::kSmallestFit) << w << "x" << h;
    }
}

}  // namespace
}  // namespace halvix::report
