// The meters window's ticks as they are drawn through the drawing surface:
// the first tick, loads above 100 and below 0, and enough ticks to scroll.
#include <gtest/gtest.h>

#include "draw/recording_surface.h"
#include "fakes/fake_platform.h"
#include "hardware/meters_view.h"

namespace halvix::hardware {
namespace {

using Kind = draw::DrawCall::Kind;
using Reading = fakes::FakeNativeQuery::Reading;
constexpr std::int64_t kSecond = 10'000'000;

// Readings one second apart on one processor whose idle time grows by
// `idleGrowth` per second; the figure is 100 - growth * 100 + 0.5.
void script(fakes::FakePlatform& f, std::initializer_list<double> idleShares) {
    std::int64_t time = 100 * kSecond, idle = 50 * kSecond;
    f.system.nativeQuery.readings.push_back({0, 1, time, idle});
    for (double share : idleShares) {
        time += kSecond;
        idle += static_cast<std::int64_t>(share * kSecond);
        f.system.nativeQuery.readings.push_back({0, 1, time, idle});
    }
}

draw::DrawCall lastLine(const draw::RecordingSurface& s) { return s.callsOf(Kind::Line).back(); }

TEST(MetersView, TheEmptyGridIsBlackWithGreenLines) {
    fakes::FakePlatform f;
    MetersModel m(f.platform);
    draw::RecordingSurface s;
    m.DrawEmptyGrid(s);
    const auto fills = s.callsOf(Kind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (draw::Rect{0, 0, 420, 105}));
    EXPECT_EQ(fills[0].fill, draw::kBlack);
    const auto lines = s.callsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 43u + 11u);
    for (const auto& l : lines) EXPECT_EQ(l.pen, draw::Rgb(0, 0x80, 0)) << l.describe();
    EXPECT_EQ(s.callsOf(Kind::SetPen).size(), 1u) << "the pen is set once for all grid lines";
}

TEST(MetersView, FirstTickPlotsZeroAndLeavesTheFigure) {
    fakes::FakePlatform f;
    script(f, {});
    MetersModel m(f.platform);
    draw::RecordingSurface s;
    const MetersReading r = m.GetUsage(s);
    EXPECT_FALSE(r.figureText);
    EXPECT_FALSE(r.barPosition);
    EXPECT_EQ(r.height, 100);
    const auto& calls = s.calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].kind, Kind::Copy);
    EXPECT_EQ(calls[0].rect, (draw::Rect{10, 0, 420, 105}));
    EXPECT_EQ(calls[0].at, (draw::Point{0, 0}));
    EXPECT_EQ(calls[1].kind, Kind::Fill);
    EXPECT_EQ(calls[1].rect, (draw::Rect{410, 0, 420, 105}));
    const draw::DrawCall line = lastLine(s);
    EXPECT_EQ(line.at, (draw::Point{410, 100}));
    EXPECT_EQ(line.to, (draw::Point{420, 100}));
    EXPECT_EQ(line.pen, draw::kAqua);
}

TEST(MetersView, EachTickPlotsFromThePreviousHeightWithinTheGrid) {
    struct Step {
        double idleShare;  // of the second
        const char* text;
        int bar, height;
    };
    // 100.5: integer part 100, the top line. 101.2 and -1.2 stay on the grid.
    const Step steps[] = {
        {0.5, "50.5 %", 50, 50},     {0.0, "100.5 %", 100, 0},  {-0.007, "101.2 %", 101, 0},
        {1.017, "-1.2 %", -1, 100},  {0.75, "25.5 %", 25, 75},
    };
    fakes::FakePlatform f;
    script(f, {0.5, 0.0, -0.007, 1.017, 0.75});
    MetersModel m(f.platform);
    draw::RecordingSurface first;
    m.GetUsage(first);  // primes the sampler
    int previous = 100;
    for (const Step& st : steps) {
        draw::RecordingSurface s;
        const MetersReading r = m.GetUsage(s);
        ASSERT_TRUE(r.figureText) << st.text;
        EXPECT_EQ(*r.figureText, st.text);
        EXPECT_EQ(r.barPosition, st.bar) << st.text;
        EXPECT_EQ(r.height, st.height) << st.text;
        EXPECT_EQ(m.lastHeight(), st.height);
        const draw::DrawCall line = lastLine(s);
        EXPECT_EQ(line.at, (draw::Point{410, previous})) << st.text;
        EXPECT_EQ(line.to, (draw::Point{420, st.height})) << st.text;
        previous = st.height;
    }
}

TEST(MetersView, ASampleThatFailsPlotsZeroAndKeepsTheLabel) {
    fakes::FakePlatform f;
    f.system.hasNativeQuery = false;
    MetersModel m(f.platform);
    for (int i = 0; i < 3; ++i) {
        draw::RecordingSurface s;
        const MetersReading r = m.GetUsage(s);
        EXPECT_FALSE(r.figureText);
        EXPECT_EQ(r.height, 100);
    }
}

TEST(MetersView, FortyThreeTicksScrollTheWholeGraph) {
    fakes::FakePlatform f;
    MetersModel m(f.platform);
    draw::RecordingSurface s;
    m.DrawEmptyGrid(s);
    for (int i = 0; i < 43; ++i) m.GetUsage(s);
    EXPECT_EQ(s.callsOf(Kind::Copy).size(), 43u);
    for (const auto& c : s.callsOf(Kind::Copy)) EXPECT_EQ(c.rect, (draw::Rect{10, 0, 420, 105}));
}

}  // namespace
}  // namespace halvix::hardware

namespace halvix::hardware {
namespace {

TEST(MetersView, TheWindowSnapsToScreenEdgesWithinTenPixels) {
    const draw::Rect screen{0, 0, 1024, 768};
    struct Case {
        draw::Rect window, snapped;
    } cases[] = {
        {{7, 300, 557, 550}, {0, 300, 550, 550}},        // near the left edge
        {{11, 300, 561, 550}, {11, 300, 561, 550}},      // too far
        {{-6, -9, 544, 241}, {0, 0, 550, 250}},          // past the top left corner
        {{480, 520, 1030, 770}, {474, 518, 1024, 768}},  // past the bottom right
    };
    for (const Case& c : cases) EXPECT_EQ(SnapToScreenEdges(c.window, screen, 10), c.snapped) << c.window.left;
}

}  // namespace
}  // namespace halvix::hardware
