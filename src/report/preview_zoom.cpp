#include "report/preview_zoom.h"

#include <algorithm>
#include <iterator>

namespace halvix::report {

namespace {
constexpr double kScreenDotsPerMm = 96 / 25.4;
}

int PaperToPixels(double mm, int percent) { return static_cast<int>(mm * kScreenDotsPerMm * percent / 100); }

bool PreviewZoom::zoomIn() {
    for (int step : kSteps)
        if (step > percent_) {
            percent_ = step;
            return true;
        }
    return false;
}

bool PreviewZoom::zoomOut() {
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it)
        if (*it < percent_) {
            percent_ = *it;
            return true;
        }
    return false;
}

void PreviewZoom::fitWholePage(int areaWidth, int areaHeight, int gap) {
    const double fitX = (areaWidth - 2 * gap) / (kPaperWidthMm * kScreenDotsPerMm);
    const double fitY = (areaHeight - 2 * gap) / (kPaperHeightMm * kScreenDotsPerMm);
    percent_ = std::max(kSmallestFit, static_cast<int>(std::min(fitX, fitY) * 100));
}

}  // namespace halvix::report
