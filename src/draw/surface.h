// Where windows, reports and printouts draw: the screen, an off-screen bitmap,
// a printer, or a recording for the tests. Coordinates are device units with
// the origin at the top left of the page (or of the client area).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace halvix::draw {

// 0x00BBGGRR, the layout of a Windows COLORREF.
struct Colour {
    std::uint32_t value = 0;
    friend bool operator==(Colour, Colour) = default;
};
constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Colour{static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
                  static_cast<std::uint32_t>(b) << 16};
}
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(0xFF, 0xFF, 0xFF);
constexpr Colour kAqua = Rgb(0x00, 0xFF, 0xFF);

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are outside the rectangle, as in GDI.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Font {
    enum class Unit { Pixels, Points };
    std::string face = "MS Sans Serif";
    int height = 13;  // character height (without internal leading), in `unit`
    Unit unit = Unit::Pixels;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

inline Font PointFont(std::string face, int points, bool bold = false) {
    return Font{std::move(face), points, Font::Unit::Points, bold, false, false};
}
inline Font PixelFont(std::string face, int pixels, bool bold = false) {
    return Font{std::move(face), pixels, Font::Unit::Pixels, bold, false, false};
}

// Character height in device pixels: points are 1/72 inch, rounded as
// MulDiv does.
int FontPixelHeight(const Font& font, int dotsPerInchY);

class Surface {
public:
    virtual ~Surface() = default;

    // Drawing state: kept until changed. Text has no background box.
    virtual void setFont(const Font& font) = 0;
    virtual void setTextColour(Colour colour) = 0;
    virtual void setPen(Colour colour, int width = 1) = 0;
    virtual void setBrush(Colour colour) = 0;

    // Text with its top left corner at (x, y); nothing of it outside `clip`.
    virtual void drawText(int x, int y, std::string_view text, const Rect& clip) = 0;
    // Text with its top left corner at (x, y), unclipped.
    virtual void drawText(int x, int y, std::string_view text) = 0;
    // A pen line from `from` up to, not including, `to`.
    virtual void drawLine(Point from, Point to) = 0;
    // The rectangle's outline in the pen, its inside in the brush.
    virtual void drawRectangle(const Rect& rect) = 0;
    // The rectangle in `colour`, no outline.
    virtual void fillRect(const Rect& rect, Colour colour) = 0;
    // Copies the pixels of `from` so that its top left corner lands on `to`;
    // overlapping rectangles copy as if through a buffer (a scrolling graph).
    virtual void copyRect(const Rect& from, Point to) = 0;

    // Width and height of the text in the current font.
    virtual Size textExtent(std::string_view text) = 0;
    // The drawable area in device units: the printable page of a printer.
    virtual Size pageSize() = 0;
    // Dots per inch, horizontally and vertically.
    virtual Size resolution() = 0;
    // Where the printable area starts on the paper (a printer's physical
    // offset); (0, 0) on the screen and on a bitmap.
    virtual Point pageOffset() = 0;

    // Ends the current page and starts the next one; the drawing state stays.
    virtual void newPage() = 0;
    // 1 on the first page.
    virtual int pageNumber() const = 0;
};

}  // namespace halvix::draw
