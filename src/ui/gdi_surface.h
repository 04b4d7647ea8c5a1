// The drawing surface over GDI: a device context of a window, an off-screen
// bitmap or a printer.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "draw/surface.h"

namespace halvix::ui {

COLORREF toColorRef(draw::Colour colour);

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

// What every printing command shows when the system has no printer.
constexpr const char* kNoPrinterMessage = "No printer is installed.";

enum class PageOrientation { AsSet, Portrait, Landscape };

struct PrintJob {
    std::string printer;     // empty: the default printer
    std::string title;       // the job's name in the print queue
    std::string outputFile;  // empty: the printer's own port
    // The print dialog's device settings (a DEVMODE with its driver's part);
    // empty: the printer's defaults. Orientation and paper below win over them.
    std::vector<char> settings;
    PageOrientation orientation = PageOrientation::AsSet;
    short paperSize = 0;  // a DMPAPER_ value; 0: as the settings say
    int copies = 1;
};

// The default printer's name from the [windows] "device" entry
// ("name,driver,port"), which every named system keeps; empty when none.
std::string defaultPrinterName();

// Opens the printer and its device context for the job. Carries the printer's
// driver name too, which the 9x family needs to create the context.
struct PrinterContext {
    explicit PrinterContext(const PrintJob& job);
    ~PrinterContext();
    PrinterContext(const PrinterContext&) = delete;
    PrinterContext& operator=(const PrinterContext&) = delete;
    HDC printerDc = nullptr;
    std::string printerName;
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
