// The printed summary report form and its print preview: one non-modal
// preview window with zoom, page and print commands. The form keeps the
// captions of the last Print; the preview shows the page it was opened with.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "report/preview_commands.h"
#include "report/preview_zoom.h"
#include "report/summary_report.h"
#include "ui/command_window.h"
#include "ui/dialogs.h"

namespace halvix::ui {
class BitmapSurface;
}

namespace halvix::report {

class PrintPreview : public ui::CommandForm<PreviewHandlers> {
public:
    PrintPreview();
    ~PrintPreview() override;

    // The report's components, found by name; Print fills them.
    SummaryReport& report() { return report_; }

    // Shows the report in the preview. A preview already open is only brought
    // forward: it keeps the page it shows.
    void Preview(const std::string& dateTime);
    // What the preview shows; nullopt before the first preview.
    const std::optional<SummaryReport>& shown() const { return shown_; }

    // The preview's commands.
    void ZoomIn() override;
    void ZoomOut() override;
    void FitWholePage() override;
    // Asks for the printer and copies, then prints the page shown on A4 in
    // portrait, as the report is laid out; halvix::Error when it cannot.
    void PrintReport() override;
    void Close() override { close(); }

    int zoomPercent() const { return zoom_.percent(); }
    int pageCount() const { return 1; }
    // The page as the preview draws it now, for pictures and timings.
    void renderPage(ui::BitmapSurface& surface) const;
    int pageWidth() const;
    int pageHeight() const;

protected:
    void CreateComponents() override;
    void FormResize() override;
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;
    bool FormMouseWheel(HWND target, int notches) override;

private:
    void zoomChanged();
    void updateScrollBars();
    void paint();
    void scroll(int bar, int code);
    RECT pageArea() const;

    ui::PrintDialog PrintDialog1;
    SummaryReport report_;
    std::optional<SummaryReport> shown_;
    std::unique_ptr<ui::BitmapSurface> page_;  // the shown page at the current zoom
    PreviewZoom zoom_;
    int scrollX_ = 0;
    int scrollY_ = 0;
};

}  // namespace halvix::report
