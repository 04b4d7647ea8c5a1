// The printed summary report: a one-page A4 layout of bands and boxes in
// millimetres, filled with the 29 rows, drawn on any surface (printer,
// preview bitmap, recording). A small report engine of our own: bands stack
// from the top margin, boxes keep their designed size, opaque boxes are filled
// before their text, and items draw in their listed order.
#pragma once

#include <string>
#include <vector>

#include "draw/surface.h"
#include "summary/summary_sheet.h"

namespace halvix::report {

constexpr double kPaperWidthMm = 210.0;   // A4
constexpr double kPaperHeightMm = 297.0;
constexpr double kMarginMm = 10.0;

struct ReportItem {
    enum class Kind { Label, HorizontalLine };
    enum class Align { Left, Centre };
    std::string name;
    Kind kind = Kind::Label;
    double left = 0, top = 0, width = 0, height = 0;  // mm from the band's top left
    std::string caption;
    std::string face = "Arial";
    int points = 10;
    bool bold = false;
    draw::Colour textColour = draw::kBlack;
    draw::Colour background = draw::kWhite;
    bool opaque = true;
    bool autoSize = false;  // width follows the text
    bool wordWrap = false;
    Align align = Align::Left;  // Centre: the box's centre stays where it was designed
};

struct ReportBand {
    std::string name;
    double height = 0;  // mm
    std::vector<ReportItem> items;  // in drawing order
};

// Where the paper's millimetres land on the device.
struct ReportScale {
    double dotsPerMmX = 96 / 25.4;
    double dotsPerMmY = 96 / 25.4;
    draw::Point paperOrigin;  // device position of the paper's top left corner
    // A printer: its resolution, the paper's corner before the printable area.
    static ReportScale forPrinter(draw::Surface& surface);
    // A preview at `zoom` (1.0: 96 dots per inch), the paper's corner at `origin`.
    static ReportScale forScreen(double zoom, draw::Point origin = {});
};

struct ReportColours {
    draw::Colour windowText = draw::kBlack;
    draw::Colour infoBackground = draw::Rgb(0xFF, 0xFF, 0xE1);  // clInfoBk
};

class SummaryReport {
public:
    explicit SummaryReport(std::string homePageUrl, ReportColours colours = {});

    const std::vector<ReportBand>& bands() const { return bands_; }
    // By name, ignoring case; nullptr when there is none.
    ReportItem* find(const std::string& name);
    const ReportItem* find(const std::string& name) const;

    // QRDesc n and QRInfo n take row n's label and value.
    void fill(const std::vector<summary::RowText>& rows);
    // The system-data field's text: the date and time the report is produced.
    void setDateTime(std::string text) { dateTime_ = std::move(text); }
    const std::string& dateTime() const { return dateTime_; }

    // Draws the one page.
    void render(draw::Surface& surface, const ReportScale& scale) const;

private:
    std::vector<ReportBand> bands_;
    std::string dateTime_;
};

// Word wrap of `text` into lines no wider than `width` in the surface's current
// font: breaks at blanks, a word wider than the box is broken by characters.
std::vector<std::string> WrapText(draw::Surface& surface, const std::string& text, int width);

}  // namespace halvix::report
