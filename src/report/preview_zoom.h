// The print preview's zoom: the steps of Zoom In and Zoom Out, the whole
// page fitted into the window, and the paper's size in screen pixels (96 dots
// per inch at 100 %).
#pragma once

#include "report/summary_report.h"

namespace halvix::report {

// Millimetres of paper in screen pixels at `percent`, cut to whole pixels.
int PaperToPixels(double mm, int percent);

class PreviewZoom {
public:
    static constexpr int kSteps[] = {25, 50, 75, 100, 150, 200};
    static constexpr int kSmallestFit = 10;  // Whole Page never goes below it

    int percent() const { return percent_; }
    // The next step up or down; false (and no change) at the end of the steps.
    bool zoomIn();
    bool zoomOut();
    // The whole paper inside an area, `gap` pixels clear on each side.
    void fitWholePage(int areaWidth, int areaHeight, int gap);

    int pageWidth() const { return PaperToPixels(kPaperWidthMm, percent_); }
    int pageHeight() const { return PaperToPixels(kPaperHeightMm, percent_); }
    ReportScale scale() const { return ReportScale::forScreen(percent_ / 100.0); }

private:
    int percent_ = 100;
};

}  // namespace halvix::report
