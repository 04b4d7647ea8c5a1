#include "draw/surface.h"

namespace halvix::draw {

int FontPixelHeight(const Font& font, int dotsPerInchY) {
    if (font.unit == Font::Unit::Pixels) return font.height;
    // MulDiv(points, dpi, 72): rounded half away from zero.
    const long long product = static_cast<long long>(font.height) * dotsPerInchY;
    return static_cast<int>(product >= 0 ? (product + 36) / 72 : (product - 36) / 72);
}

}  // namespace halvix::draw
