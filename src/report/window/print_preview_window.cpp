#include "report/window/print_preview_window.h"

#include <algorithm>
#include <iterator>

#include "common/config.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/controls.h"
#include "ui/gdi_surface.h"
#include "ui/scroll_box.h"

namespace halvix::report {

namespace {

constexpr int kBarHeight = 32;  // the command buttons above the page
constexpr int kGap = 12;        // grey around the paper

ReportColours systemColours() { return {draw::Colour{GetSysColor(COLOR_WINDOWTEXT)}, draw::Colour{ui::InfoBackground()}}; }

// The buttons above the page, left to right; the page label follows NextPage1.
struct ButtonPlace {
    const char* name;
    int width;
};
const ButtonPlace kButtons[] = {{"ZoomIn1", 70},   {"ZoomOut1", 70}, {"WholePage1", 80}, {"PriorPage1", 28},
                                {"NextPage1", 28}, {"Print1", 70},   {"Close1", 70}};

}  // namespace

PrintPreview::PrintPreview()
    : CommandForm(PreviewCommands(), "TQuickReport4", "Print Preview",
                  ui::FormDesign{840, 700, WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN}),
      report_(config::kHomePageUrl, systemColours()) {}

PrintPreview::~PrintPreview() = default;

void PrintPreview::CreateComponents() {
    int left = 4;
    for (const ButtonPlace& b : kButtons) {
        ui::Button::make(*this, hwnd(), b.name, captionOf(b.name), {left, 4, b.width, 24}, commandOf(b.name));
        left += b.width + 4;
        if (commandOf(b.name) == cmd::NextPage) {
            ui::Label::make(*this, hwnd(), "PageLabel", "Page 1 of 1", left + 2, 9, ui::FontStyle{}, ui::kBlack, 70, 16);
            left += 76;
        }
    }
    // One page: nothing before or after it.
    EnableWindow(findAs<ui::Control>("PriorPage1")->hwnd(), FALSE);
    EnableWindow(findAs<ui::Control>("NextPage1")->hwnd(), FALSE);
}

void PrintPreview::Preview(const std::string& dateTime) {
    if (visible()) {
        show();  // brought forward; its page stays as it is
        return;
    }
    shown_ = report_;
    shown_->setDateTime(dateTime);
    page_.reset();
    scrollX_ = scrollY_ = 0;
    show();
    updateScrollBars();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

int PrintPreview::pageWidth() const { return zoom_.pageWidth(); }
int PrintPreview::pageHeight() const { return zoom_.pageHeight(); }

void PrintPreview::renderPage(ui::BitmapSurface& surface) const {
    if (shown_) shown_->render(surface, zoom_.scale());
}

// The page is drawn again at the new zoom.
void PrintPreview::zoomChanged() {
    page_.reset();
    updateScrollBars();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void PrintPreview::ZoomIn() {
    if (zoom_.zoomIn()) zoomChanged();
}

void PrintPreview::ZoomOut() {
    if (zoom_.zoomOut()) zoomChanged();
}

// The whole paper inside the window's page area.
void PrintPreview::FitWholePage() {
    const RECT area = pageArea();
    zoom_.fitWholePage(area.right - area.left, area.bottom - area.top, kGap);
    scrollX_ = scrollY_ = 0;
    zoomChanged();
}

void PrintPreview::PrintReport() {
    if (!shown_) return;
    if (!PrintDialog1.execute(hwnd())) return;
    ui::PrintJob job;
    job.title = "Halvix";
    job.printer = PrintDialog1.printerName;
    job.copies = PrintDialog1.copies;
    job.settings = PrintDialog1.settings;
    job.orientation = ui::PageOrientation::Portrait;
    job.paperSize = DMPAPER_A4;
    ui::PrinterSurface printer(job);
    shown_->render(printer, ReportScale::forPrinter(printer));
    printer.finish();
}

RECT PrintPreview::pageArea() const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    client.top = kBarHeight;
    return client;
}

void PrintPreview::FormResize() { updateScrollBars(); }

void PrintPreview::updateScrollBars() {
    const RECT area = pageArea();
    auto set = [&](int bar, int total, int view, int& pos) {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        si.nMax = total - 1;
        si.nPage = static_cast<UINT>(std::max(0, view));
        const int last = std::max(0, total - view);
        pos = pos < 0 ? 0 : pos > last ? last : pos;
        si.nPos = pos;
        SetScrollInfo(hwnd(), bar, &si, TRUE);
    };
    set(SB_HORZ, pageWidth() + 2 * kGap, area.right - area.left, scrollX_);
    set(SB_VERT, pageHeight() + 2 * kGap, area.bottom - area.top, scrollY_);
}

void PrintPreview::scroll(int bar, int code) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hwnd(), bar, &si);
    const int pos = ui::ScrollTarget(si, code, 20);
    if (pos == ui::kNoScroll) return;
    (bar == SB_VERT ? scrollY_ : scrollX_) = pos;
    updateScrollBars();
    RECT area = pageArea();
    InvalidateRect(hwnd(), &area, FALSE);
}

// The paper on a grey ground, drawn once per zoom into a bitmap and copied.
void PrintPreview::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd(), &ps);
    const RECT area = pageArea();
    HBRUSH grey = GetSysColorBrush(COLOR_APPWORKSPACE);
    if (shown_ && !page_) {
        page_ = std::make_unique<ui::BitmapSurface>(pageWidth(), pageHeight());
        renderPage(*page_);
    }
    const int x = area.left + kGap - scrollX_, y = area.top + kGap - scrollY_;
    HRGN clip = CreateRectRgn(area.left, area.top, area.right, area.bottom);
    SelectClipRgn(dc, clip);
    FillRect(dc, &area, grey);
    if (page_) {
        BitBlt(dc, x, y, pageWidth(), pageHeight(), page_->dc(), 0, 0, SRCCOPY);
        RECT frame{x - 1, y - 1, x + pageWidth() + 1, y + pageHeight() + 1};
        FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    SelectClipRgn(dc, nullptr);
    DeleteObject(clip);
    EndPaint(hwnd(), &ps);
}

LRESULT PrintPreview::handleMessage(UINT msg, WPARAM wp, LPARAM /*lp*/, bool& handled) {
    handled = true;
    switch (msg) {
        case WM_PAINT: paint(); return 0;
        case WM_ERASEBKGND: {
            // Only the bar above the page: the page area paints itself.
            RECT bar{};
            GetClientRect(hwnd(), &bar);
            bar.bottom = kBarHeight;
            FillRect(reinterpret_cast<HDC>(wp), &bar, GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case WM_VSCROLL: scroll(SB_VERT, LOWORD(wp)); return 0;
        case WM_HSCROLL: scroll(SB_HORZ, LOWORD(wp)); return 0;
        default: handled = false; return 0;
    }
}

// A line per wheel message, whatever its turn.
bool PrintPreview::FormMouseWheel(HWND /*target*/, int notches) {
    scroll(SB_VERT, notches < 0 ? SB_LINEUP : SB_LINEDOWN);
    return true;
}

}  // namespace halvix::report
