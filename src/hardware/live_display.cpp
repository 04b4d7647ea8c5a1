#include "hardware/live_display.h"

#include <cmath>

#include "common/text.h"

namespace halvix::hardware {

std::string LoadFigureText(double figure, char decimalSeparator) {
    return text::FormatDecimal("%.1f", figure, decimalSeparator) + " %";
}

int LoadBarPosition(double figure) { return static_cast<int>(std::trunc(figure)); }

std::string ClockDigitsText(double megahertz) {
    const auto whole = static_cast<int>(std::trunc(megahertz));
    return text::Format("%.5d", whole).substr(0, 5);
}

std::string CounterDigitsText(std::uint64_t counter) {
    // "%.16d" by hand: the 64-bit conversions differ between C libraries.
    const auto value = static_cast<std::int64_t>(counter);
    const bool negative = value < 0;
    std::string digits = std::to_string(value);
    if (negative) digits.erase(0, 1);
    if (digits.size() < 16) digits.insert(0, 16 - digits.size(), '0');
    return ((negative ? "-" : "") + digits).substr(0, 16);
}

std::string ZeroCounterDigits() { return std::string(16, '0'); }

std::vector<DigitPlacement> PlaceDigits(std::string_view text) {
    std::vector<DigitPlacement> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out.push_back({c >= '0' && c <= '9' ? c - '0' : -1, kDigitPitch * static_cast<int>(i)});
    }
    return out;
}

//  aaaa
// f    b
//  gggg
// e    c
//  dddd
const std::uint8_t kSevenSegments[10] = {
    0x3F,  // 0: a b c d e f
    0x06,  // 1: b c
    0x5B,  // 2: a b d e g
    0x4F,  // 3: a b c d g
    0x66,  // 4: b c f g
    0x6D,  // 5: a c d f g
    0x7D,  // 6: a c d e f g
    0x07,  // 7: a b c
    0x7F,  // 8: all
    0x6F,  // 9: a b c d f g
};

namespace {
// The segments within the 13 x 22 cell, two pixels thick, in the order a to g.
constexpr draw::Rect kSegmentRects[7] = {
    {2, 0, 11, 2},    // a
    {11, 2, 13, 10},  // b
    {11, 12, 13, 20}, // c
    {2, 20, 11, 22},  // d
    {0, 12, 2, 20},   // e
    {0, 2, 2, 10},    // f
    {2, 10, 11, 12},  // g
};
}  // namespace

void DrawDigitImage(draw::Surface& surface, int digit, int x, int y) {
    surface.fillRect({x, y, x + kDigitWidth, y + kDigitHeight}, draw::kBlack);
    const std::uint8_t lit = digit >= 0 && digit <= 9 ? kSevenSegments[digit] : 0;
    for (int s = 0; s < 7; ++s) {
        const draw::Rect& r = kSegmentRects[s];
        surface.fillRect({x + r.left, y + r.top, x + r.right, y + r.bottom},
                         (lit >> s) & 1 ? kLitSegment : kDimSegment);
    }
}

void DrawDigits(draw::Surface& surface, std::string_view text) {
    for (const DigitPlacement& p : PlaceDigits(text)) DrawDigitImage(surface, p.digit, p.x, 0);
}

}  // namespace halvix::hardware
