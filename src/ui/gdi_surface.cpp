#include "ui/gdi_surface.h"

#include <algorithm>
#include <vector>

#include "common/error.h"
#include "common/text.h"

namespace halvix::ui {

COLORREF ToColorRef(draw::Colour colour) { return static_cast<COLORREF>(colour.value); }

GdiSurface::GdiSurface(HDC dc, draw::Size page) : dc_(dc), page_(page) {
    reselect();
}

GdiSurface::~GdiSurface() {
    if (originalFont_) SelectObject(dc_, originalFont_);
    if (originalPen_) SelectObject(dc_, originalPen_);
    if (originalBrush_) SelectObject(dc_, originalBrush_);
    if (font_) DeleteObject(font_);
    if (pen_) DeleteObject(pen_);
    if (brush_) DeleteObject(brush_);
}

void GdiSurface::select(HGDIOBJ object, HGDIOBJ& original) {
    if (!object) return;
    HGDIOBJ previous = SelectObject(dc_, object);
    if (!original) original = previous;
}

void GdiSurface::reselect() {
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetTextColor(dc_, textColour_);
    select(font_, originalFont_);
    select(pen_, originalPen_);
    select(brush_, originalBrush_);
}

void GdiSurface::setFont(const draw::Font& font) {
    const int height = draw::FontPixelHeight(font, GetDeviceCaps(dc_, LOGPIXELSY));
    // A negative height asks for the character height, without internal leading.
    HFONT created = CreateFontA(-height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, font.underline, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, font.face.c_str());
    if (!created) return;
    select(created, originalFont_);
    if (font_) DeleteObject(font_);
    font_ = created;
}

void GdiSurface::setTextColour(draw::Colour colour) {
    textColour_ = ToColorRef(colour);
    SetTextColor(dc_, textColour_);
}

void GdiSurface::setPen(draw::Colour colour, int width) {
    HPEN created = CreatePen(PS_SOLID, width, ToColorRef(colour));
    if (!created) return;
    select(created, originalPen_);
    if (pen_) DeleteObject(pen_);
    pen_ = created;
}

void GdiSurface::setBrush(draw::Colour colour) {
    HBRUSH created = CreateSolidBrush(ToColorRef(colour));
    if (!created) return;
    select(created, originalBrush_);
    if (brush_) DeleteObject(brush_);
    brush_ = created;
}

void GdiSurface::drawText(int x, int y, std::string_view text, const draw::Rect& clip) {
    const RECT r{clip.left, clip.top, clip.right, clip.bottom};
    ExtTextOutA(dc_, x, y, ETO_CLIPPED, &r, text.data(), static_cast<UINT>(text.size()), nullptr);
}

void GdiSurface::drawText(int x, int y, std::string_view text) {
    TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
}

void GdiSurface::drawLine(draw::Point from, draw::Point to) {
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
}

void GdiSurface::drawRectangle(const draw::Rect& rect) { Rectangle(dc_, rect.left, rect.top, rect.right, rect.bottom); }

void GdiSurface::fillRect(const draw::Rect& rect, draw::Colour colour) {
    HBRUSH brush = CreateSolidBrush(ToColorRef(colour));
    if (!brush) return;
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    FillRect(dc_, &r, brush);
    DeleteObject(brush);
}

// BitBlt within one context handles overlapping rectangles itself.
void GdiSurface::copyRect(const draw::Rect& from, draw::Point to) {
    BitBlt(dc_, to.x, to.y, from.right - from.left, from.bottom - from.top, dc_, from.left, from.top, SRCCOPY);
}

draw::Size GdiSurface::textExtent(std::string_view text) {
    SIZE size{};
    GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
}

draw::Size GdiSurface::resolution() { return {GetDeviceCaps(dc_, LOGPIXELSX), GetDeviceCaps(dc_, LOGPIXELSY)}; }

// Zero for every context but a printer's.
draw::Point GdiSurface::pageOffset() {
    return {GetDeviceCaps(dc_, PHYSICALOFFSETX), GetDeviceCaps(dc_, PHYSICALOFFSETY)};
}

// ---- Bitmap ----

BitmapCanvas::BitmapCanvas(int w, int h) : width(w), height(h) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;  // top-down: row 0 first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    memoryDc = CreateCompatibleDC(nullptr);
    if (!bitmap || !memoryDc) throw Error("Cannot create a bitmap of " + std::to_string(w) + " x " + std::to_string(h));
    bits = static_cast<std::uint32_t*>(pixels);
    originalBitmap = SelectObject(memoryDc, bitmap);
    const RECT all{0, 0, w, h};
    FillRect(memoryDc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

BitmapCanvas::~BitmapCanvas() {
    if (memoryDc) {
        if (originalBitmap) SelectObject(memoryDc, originalBitmap);
        DeleteDC(memoryDc);
    }
    if (bitmap) DeleteObject(bitmap);
}

BitmapSurface::BitmapSurface(int width, int height)
    : BitmapCanvas(width, height), GdiSurface(memoryDc, {width, height}) {}

draw::Colour BitmapSurface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return draw::kWhite;
    GdiFlush();
    // A 32-bit DIB pixel is 0x00RRGGBB; a colour is 0x00BBGGRR.
    const std::uint32_t p = bits[static_cast<std::size_t>(y) * width + x];
    return draw::Rgb(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                     static_cast<std::uint8_t>(p));
}

bool BitmapSurface::stretchTo(HDC target, const draw::Rect& to) const {
    GdiFlush();
    // Bottom-up rows, the order every printer driver of the older systems takes.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(bits + static_cast<std::size_t>(y) * width, width,
                    rows.begin() + static_cast<std::ptrdiff_t>(height - 1 - y) * width);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const int copied = StretchDIBits(target, to.left, to.top, to.right - to.left, to.bottom - to.top, 0, 0, width,
                                     height, rows.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    return copied != 0 && copied != static_cast<int>(GDI_ERROR);
}

// ---- Printer ----

namespace {
draw::Size printablePage(HDC dc) { return {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)}; }

// Every failure of a started job reads the same.
[[noreturn]] void jobFailed(const std::string& printer, DWORD error) {
    throw Error(text::Format("Printing on \"%s\" failed (error %lu).", printer.c_str(), error));
}
}  // namespace

PrinterSurface::PrinterSurface(const PrintJob& job) : PrinterContext(job), GdiSurface(printerDc, printablePage(printerDc)) {
    DOCINFOA doc{};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = job.title.c_str();
    doc.lpszOutput = job.outputFile.empty() ? nullptr : job.outputFile.c_str();
    if (StartDocA(printerDc, &doc) <= 0) jobFailed(printerName, GetLastError());
    open_ = true;
    if (StartPage(printerDc) <= 0) {
        const DWORD error = GetLastError();
        AbortDoc(printerDc);
        open_ = false;
        jobFailed(printerName, error);
    }
    reselect();
}

PrinterSurface::~PrinterSurface() {
    if (open_) AbortDoc(printerDc);
}

void PrinterSurface::newPage() {
    if (!open_) return;
    if (EndPage(printerDc) <= 0 || StartPage(printerDc) <= 0) {
        const DWORD error = GetLastError();
        AbortDoc(printerDc);
        open_ = false;
        jobFailed(printerName, error);
    }
    reselect();
    ++pageNumber_;
}

void PrinterSurface::drawPicture(const BitmapSurface& picture, const draw::Rect& to) {
    if (!open_) return;
    if (!picture.stretchTo(dc(), to)) jobFailed(printerName, GetLastError());
}

void PrinterSurface::finish() {
    if (!open_) return;
    open_ = false;
    const bool pageEnded = EndPage(printerDc) > 0;
    const bool docEnded = EndDoc(printerDc) > 0;
    if (!pageEnded || !docEnded) jobFailed(printerName, GetLastError());
}

}  // namespace halvix::ui
