// The drawing surface over GDI: a device context of a window, an off-screen
// bitmap or a printer.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "draw/surface.h"
#include "ui/printer_job.h"

namespace halvix::ui {

COLORREF ToColorRef(draw::Colour colour);

// Draws on a device context it does not own (BeginPaint's, GetDC's); puts
// back the context's font, pen and brush and frees its own when destroyed.
class GdiSurface : public draw::Surface {
public:
    GdiSurface(HDC dc, draw::Size page);
    ~GdiSurface() override;
    GdiSurface(const GdiSurface&) = delete;
    GdiSurface& operator=(const GdiSurface&) = delete;

    HDC dc() const { return dc_; }

    void setFont(const draw::Font& font) override;
    void setTextColour(draw::Colour colour) override;
    void setPen(draw::Colour colour, int width = 1) override;
    void setBrush(draw::Colour colour) override;
    void drawText(int x, int y, std::string_view text, const draw::Rect& clip) override;
    void drawText(int x, int y, std::string_view text) override;
    void drawLine(draw::Point from, draw::Point to) override;
    void drawRectangle(const draw::Rect& rect) override;
    void fillRect(const draw::Rect& rect, draw::Colour colour) override;
    void copyRect(const draw::Rect& from, draw::Point to) override;
    draw::Size textExtent(std::string_view text) override;
    draw::Size pageSize() override { return page_; }
    draw::Size resolution() override;
    draw::Point pageOffset() override;
    // A window or a bitmap has one page: the count advances, nothing is erased.
    void newPage() override { ++pageNumber_; }
    int pageNumber() const override { return pageNumber_; }

protected:
    // Selects the surface's objects and text settings into the context again:
    // the 9x family resets a printer context at every StartPage.
    void reselect();
    int pageNumber_ = 1;

private:
    void select(HGDIOBJ object, HGDIOBJ& original);
    HDC dc_;
    draw::Size page_;
    HFONT font_ = nullptr;
    HPEN pen_ = nullptr;
    HBRUSH brush_ = nullptr;
    HGDIOBJ originalFont_ = nullptr;
    HGDIOBJ originalPen_ = nullptr;
    HGDIOBJ originalBrush_ = nullptr;
    COLORREF textColour_ = RGB(0, 0, 0);
};

// Owns the memory context and the 32-bit top-down bitmap a BitmapSurface draws on.
struct BitmapCanvas {
    BitmapCanvas(int width, int height);
    ~BitmapCanvas();
    BitmapCanvas(const BitmapCanvas&) = delete;
    BitmapCanvas& operator=(const BitmapCanvas&) = delete;
    HDC memoryDc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ originalBitmap = nullptr;
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
};

// An off-screen bitmap, white at first.
class BitmapSurface : private BitmapCanvas, public GdiSurface {
public:
    BitmapSurface(int width, int height);
    HBITMAP bitmap() const { return BitmapCanvas::bitmap; }
    // Finishes pending GDI drawing, then reads the pixel.
    draw::Colour pixel(int x, int y) const;
    // Copies the whole picture into `to` on `dc`, stretched, as
    // device-independent bits (which every printer driver takes); false when refused.
    bool stretchTo(HDC dc, const draw::Rect& to) const;
};

// One print job: the document and its first page start when it is made;
// finish() ends both. Destroyed unfinished (an error while drawing), the job
// is aborted. Throws halvix::Error when the printer, its settings or the job
// cannot start, and when a page cannot be ended or begun.
class PrinterSurface : private PrinterContext, public GdiSurface {
public:
    explicit PrinterSurface(const PrintJob& job);
    ~PrinterSurface() override;
    void newPage() override;
    // The picture stretched into `to`, in the page's pixels.
    void drawPicture(const BitmapSurface& picture, const draw::Rect& to);
    void finish();

private:
    bool open_ = false;
};

}  // namespace halvix::ui
