#include "report/summary_report_window.h"

#include <algorithm>
#include <iterator>

#include "common/config.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/gdi_surface.h"

namespace halvix::report {

namespace {

constexpr int kBarHeight = 32;  // the command buttons above the page
constexpr int kGap = 12;        // grey around the paper
const int kZoomSteps[] = {25, 50, 75, 100, 150, 200};

ReportColours systemColours() { return {draw::Colour{GetSysColor(COLOR_WINDOWTEXT)}, draw::Colour{ui::infoBackground()}}; }

struct ButtonDesign {
    const char* name;
    const char* caption;
    ui::CommandId command;
    int width;
};
const ButtonDesign kButtons[] = {
    {"ZoomIn1", "Zoom In", cmd::ZoomIn1, 70},       {"ZoomOut1", "Zoom Out", cmd::ZoomOut1, 70},
    {"WholePage1", "Whole Page", cmd::WholePage1, 80}, {"PriorPage1", "<", cmd::PriorPage1, 28},
    {"NextPage1", ">", cmd::NextPage1, 28},         {"Print1", "Print", cmd::Print1, 70},
    {"Close1", "Close", cmd::Close1, 70},
};

}  // namespace

TQuickReport4::TQuickReport4()
    : DetailForm("TQuickReport4", "Print Preview",
                 {840, 700, WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN}),
      report_(config::kHomePageUrl, systemColours()) {}

TQuickReport4::~TQuickReport4() = default;

void TQuickReport4::CreateComponents() {
    int left = 4;
    for (const ButtonDesign& b : kButtons) {
        HWND button = CreateWindowExA(0, "BUTTON", b.caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, left, 4, b.width,
                                      24, hwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(b.command)),
                                      instance(), nullptr);
        auto control = std::make_unique<ui::Control>(*this, b.name, button);
        control->setFont(ui::FontStyle{});
        add(std::move(control));
        left += b.width + 4;
        if (b.command == cmd::NextPage1) {
            addLabel(hwnd(), "PageLabel", "Page 1 of 1", left + 2, 9, ui::FontStyle{}, ui::kBlack, 70, 16);
            left += 76;
        }
    }
    // One page: nothing before or after it.
    EnableWindow(findAs<ui::Control>("PriorPage1")->hwnd(), FALSE);
    EnableWindow(findAs<ui::Control>("NextPage1")->hwnd(), FALSE);
}

void TQuickReport4::onCommand(ui::CommandId command) {
    switch (command) {
        case cmd::ZoomIn1: return ZoomIn1Click();
        case cmd::ZoomOut1: return ZoomOut1Click();
        case cmd::WholePage1: return WholePage1Click();
        case cmd::Print1: return Print1Click();
        case cmd::Close1: return close();
        default: return;  // the page buttons: one page only
    }
}

void TQuickReport4::Preview(const std::string& dateTime) {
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

int TQuickReport4::pageWidth() const { return static_cast<int>(kPaperWidthMm * 96 / 25.4 * zoomPercent_ / 100); }
int TQuickReport4::pageHeight() const { return static_cast<int>(kPaperHeightMm * 96 / 25.4 * zoomPercent_ / 100); }

void TQuickReport4::renderPage(ui::BitmapSurface& surface) const {
    if (shown_) shown_->render(surface, ReportScale::forScreen(zoomPercent_ / 100.0));
}

void TQuickReport4::setZoom(int percent) {
    zoomPercent_ = std::clamp(percent, kZoomSteps[0], kZoomSteps[std::size(kZoomSteps) - 1]);
    page_.reset();
    updateScrollBars();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void TQuickReport4::ZoomIn1Click() {
    for (int step : kZoomSteps)
        if (step > zoomPercent_) return setZoom(step);
}

void TQuickReport4::ZoomOut1Click() {
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < zoomPercent_) return setZoom(*it);
}

// The whole paper inside the window's page area.
void TQuickReport4::WholePage1Click() {
    const RECT area = pageArea();
    const double fitX = (area.right - area.left - 2 * kGap) / (kPaperWidthMm * 96 / 25.4);
    const double fitY = (area.bottom - area.top - 2 * kGap) / (kPaperHeightMm * 96 / 25.4);
    const int percent = static_cast<int>(std::min(fitX, fitY) * 100);
    zoomPercent_ = std::max(10, percent);
    page_.reset();
    scrollX_ = scrollY_ = 0;
    updateScrollBars();
    InvalidateRect(hwnd(), nullptr, TRUE);
}

void TQuickReport4::Print1Click() {
    if (!shown_) return;
    ui::PrintJob job;
    job.title = "Halvix";
    ui::PrinterSurface printer(job);
    shown_->render(printer, ReportScale::forPrinter(printer));
    printer.finish();
}

RECT TQuickReport4::pageArea() const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    client.top = kBarHeight;
    return client;
}

void TQuickReport4::FormResize() { updateScrollBars(); }

void TQuickReport4::updateScrollBars() {
    const RECT area = pageArea();
    auto set = [&](int bar, int total, int view, int& pos) {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        si.nMax = total - 1;
        si.nPage = static_cast<UINT>(std::max(0, view));
        pos = std::clamp(pos, 0, std::max(0, total - view));
        si.nPos = pos;
        SetScrollInfo(hwnd(), bar, &si, TRUE);
    };
    set(SB_HORZ, pageWidth() + 2 * kGap, area.right - area.left, scrollX_);
    set(SB_VERT, pageHeight() + 2 * kGap, area.bottom - area.top, scrollY_);
}

void TQuickReport4::scroll(int bar, int code) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(hwnd(), bar, &si);
    int pos = si.nPos;
    const int page = static_cast<int>(si.nPage);
    switch (code) {
        case SB_LINEUP: pos -= 20; break;
        case SB_LINEDOWN: pos += 20; break;
        case SB_PAGEUP: pos -= page; break;
        case SB_PAGEDOWN: pos += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: pos = si.nTrackPos; break;
        case SB_TOP: pos = 0; break;
        case SB_BOTTOM: pos = si.nMax; break;
        default: return;
    }
    (bar == SB_VERT ? scrollY_ : scrollX_) = pos;
    updateScrollBars();
    RECT area = pageArea();
    InvalidateRect(hwnd(), &area, FALSE);
}

// The paper on a grey ground, drawn once per zoom into a bitmap and copied.
void TQuickReport4::paint() {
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

LRESULT TQuickReport4::handleMessage(UINT msg, WPARAM wp, LPARAM /*lp*/, bool& handled) {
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
        case WM_MOUSEWHEEL:
            scroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(wp) > 0 ? SB_LINEUP : SB_LINEDOWN);
            return 0;
        default: handled = false; return 0;
    }
}

}  // namespace halvix::report
