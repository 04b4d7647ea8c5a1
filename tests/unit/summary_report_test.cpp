#include "report/summary_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/recording_surface.h"

namespace halvix::report {
namespace {

using draw::DrawCall;

constexpr double kDpm = 96 / 25.4;  // the preview at 100 %
int px(double mm) { return static_cast<int>(std::lround(mm * kDpm)); }
constexpr double kDetailTop = 10 + 10.58;  // the margin, then the title band

std::vector<summary::RowText> rows(const std::string& labelPrefix) {
    std::vector<summary::RowText> r;
    for (int n = 1; n <= 29; ++n) r.push_back({labelPrefix + std::to_string(n), "value " + std::to_string(n)});
    return r;
}

// The fill of the box whose text is `text`: the call before its first text.
struct Drawn {
    std::size_t fillIndex;
    DrawCall fill;
    std::vector<DrawCall> texts;
};
Drawn boxOf(const draw::RecordingSurface& s, const std::string& text) {
    const auto& calls = s.calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].kind != DrawCall::Kind::Text || calls[i].text.rfind(text, 0) != 0) continue;
        std::size_t f = i;
        while (f > 0 && calls[f].kind != DrawCall::Kind::Fill) --f;
        Drawn d{f, calls[f], {}};
        for (std::size_t k = f + 1; k < calls.size() && calls[k].kind != DrawCall::Kind::Fill; ++k)
            if (calls[k].kind == DrawCall::Kind::Text) d.texts.push_back(calls[k]);
        return d;
    }
    ADD_FAILURE() << "no text " << text;
    return {};
}

TEST(SummaryReport, RowNStandsAtItsTopInItsColoursWithTheLabelsGiven) {
    SummaryReport report("http://www.halvix.example");
    report.fill(rows("Libell\xe9 "));
    draw::RecordingSurface s;
    report.render(s, ReportScale::forScreen(1.0));
    for (int n : {1, 2, 22, 29}) {
        SCOPED_TRACE(n);
        const double top = kDetailTop + 4.23 + 8.467 * (n - 1);
        const Drawn desc = boxOf(s, "Libell\xe9 " + std::to_string(n));
        EXPECT_EQ(desc.fill.rect, (draw::Rect{px(12.12), px(top), px(12.12 + 39.69), px(top + 5.29)}));
        EXPECT_EQ(desc.fill.fill, draw::Rgb(0xA6, 0xCA, 0xF0));
        ASSERT_EQ(desc.texts.size(), 1u);
        EXPECT_EQ(desc.texts[0].text, "Libell\xe9 " + std::to_string(n));
        EXPECT_TRUE(desc.texts[0].font.bold);
        EXPECT_EQ(desc.texts[0].font.face, "Arial");
        EXPECT_EQ(desc.texts[0].font.height, 16) << "12 points at 96 dots per inch";
        const Drawn info = boxOf(s, "value " + std::to_string(n));
        EXPECT_EQ(info.fill.rect.left, px(10 + 46.57));
        EXPECT_EQ(info.fill.rect.top, px(top));
        EXPECT_EQ(info.fill.fill, draw::Rgb(0xFF, 0xFF, 0xE1));
    }
}

TEST(SummaryReport, TheRulesAreDrawnBeforeTheRowsTheyCross) {
    SummaryReport report("u");
    report.fill(rows("L"));
    draw::RecordingSurface s;
    report.render(s, ReportScale::forScreen(1.0));
    const auto lines = s.callsOf(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].at.y, px(kDetailTop - 0.79 + 2.65 / 2)) << "at the band's top edge";
    const int rule1 = px(kDetailTop + 185.47 + 2.65 / 2);
    EXPECT_EQ(lines[1].at.y, rule1);
    EXPECT_EQ(lines[1].at.x, px(12.12));
    EXPECT_EQ(lines[1].to.x, px(12.12 + 190.76));
    // Row 22's box covers the line, so the line must come first.
    const Drawn row22 = boxOf(s, "L22");
    EXPECT_GT(row22.fill.rect.bottom, rule1);
    EXPECT_LT(row22.fill.rect.top, rule1);
    const auto& calls = s.calls();
    std::size_t lastLine = 0;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].kind == DrawCall::Kind::Line) lastLine = i;
    EXPECT_LT(lastLine, boxOf(s, "L1").fillIndex);
}

TEST(SummaryReport, ALongValueWrapsInsideItsFixedBoxAndIsCutAtItsBottom) {
    SummaryReport report("u");
    auto r = rows("L");
    r[4].value = "Intel(R) Core(TM) i7 CPU 920 @ 2.67GHz | AMD Athlon(tm) 64 X2 Dual Core Processor 4800+ | "
                 "a third processor name that will not fit at all";
    report.fill(r);
    draw::RecordingSurface s;
    report.render(s, ReportScale::forScreen(1.0));
    const Drawn box = boxOf(s, "Intel");
    const double top = kDetailTop + 4.23 + 8.467 * 4;
    EXPECT_EQ(box.fill.rect.bottom - box.fill.rect.top, px(top + 5.29) - px(top)) << "the box does not grow";
    ASSERT_EQ(box.texts.size(), 2u) << "16-pixel lines in a 20-pixel box: the second starts inside, no third";
    for (const DrawCall& t : box.texts) {
        EXPECT_TRUE(t.clipped);
        EXPECT_EQ(t.rect, box.fill.rect);
        EXPECT_LE(s.textExtent(t.text).cx, box.fill.rect.right - box.fill.rect.left);
    }
    EXPECT_EQ(box.texts[1].at.y, box.texts[0].at.y + 16);
    // The next row is where it always is.
    EXPECT_EQ(boxOf(s, "value 6").fill.rect.top, px(top + 8.467));
}

TEST(SummaryReport, TheTitleStaysCentredAndTheDateAndAddressArePrinted) {
    SummaryReport report("http://www.halvix.example");
    report.fill(rows("L"));
    report.setDateTime("21/12/2026 02:10:00");
    draw::RecordingSurface s;
    report.render(s, ReportScale::forScreen(1.0));
    const Drawn title = boxOf(s, "Halvix");
    EXPECT_EQ(title.texts[0].font.face, "Georgia");
    EXPECT_NEAR((title.fill.rect.left + title.fill.rect.right) / 2.0, px(10 + 91.81), 1.0);
    EXPECT_EQ(title.fill.rect.top, px(10 + 2.12));
    const Drawn date = boxOf(s, "21/12/2026 02:10:00");
    EXPECT_EQ(date.fill.rect.left, px(10 + 133.35));
    EXPECT_EQ(boxOf(s, "http://www.halvix.example").fill.rect.top, px(kDetailTop + 258.23));
    EXPECT_EQ(s.pageCount(), 1);
}

// A printer's page starts at its printable area: the paper's millimetres move
// up and left by the physical offset, at the printer's resolution.
TEST(SummaryReport, OnAPrinterTheMarginsCountFromThePaperEdge) {
    SummaryReport report("u");
    report.fill(rows("L"));
    draw::RecordingSurface s({{2480, 3508}, {300, 300}, {75, 150}});
    report.render(s, ReportScale::forPrinter(s));
    const Drawn row1 = boxOf(s, "L1");
    const double dpm = 300 / 25.4;
    EXPECT_EQ(row1.fill.rect.left, static_cast<int>(std::lround(12.12 * dpm)) - 75);
    EXPECT_EQ(row1.fill.rect.top, static_cast<int>(std::lround((kDetailTop + 4.23) * dpm)) - 150);
    EXPECT_EQ(row1.texts[0].font.height, 50) << "12 points at 300 dots per inch";
}

TEST(SummaryReport, ComponentsAreFoundByNameIgnoringCaseAndFillReplacesTheDesignTexts) {
    SummaryReport report("u");
    ASSERT_NE(report.find("qrinfo29"), nullptr);
    EXPECT_EQ(report.find("QRINFO29")->caption, "QRInfo29");
    EXPECT_EQ(report.find("QRInfo30"), nullptr);
    report.fill(rows("L"));
    EXPECT_EQ(report.find("QRDesc29")->caption, "L29");
    EXPECT_EQ(report.find("QRInfo29")->caption, "value 29");
}

TEST(WrapText, BreaksAtBlanksAndInsideAWordWiderThanTheBox) {
    draw::RecordingSurface s;
    s.setFont(draw::PixelFont("Arial", 10));  // 5 pixels a character
    EXPECT_EQ(WrapText(s, "aaa bbb ccc", 40), (std::vector<std::string>{"aaa bbb", "ccc"}));
    EXPECT_EQ(WrapText(s, "abcdefghijkl", 25), (std::vector<std::string>{"abcde", "fghij", "kl"}));
    EXPECT_EQ(WrapText(s, "", 25), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace halvix::report
