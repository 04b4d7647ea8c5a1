// The live displays of the CPU and meters windows, aqua on black: the load
// figure, the seven-segment digits of the clock and counter displays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "draw/surface.h"

namespace halvix::hardware {

// "0.0 %": the figure to one decimal with the system's separator, a blank and "%".
std::string LoadFigureText(double figure, char decimalSeparator);
// A bar's position: the figure's integer part, truncated toward zero.
int LoadBarPosition(double figure);

// The clock in MHz, truncated, as "%.5d", its first five characters.
std::string ClockDigitsText(double megahertz);
// The time-stamp counter as a signed 64-bit number in "%.16d", its first
// sixteen characters: a longer count loses its last digits.
std::string CounterDigitsText(std::uint64_t counter);
// What the counter display shows when reading the counter fails.
std::string ZeroCounterDigits();

// One digit image: 13 x 22 pixels, drawn every 16 pixels from x = 0.
constexpr int kDigitWidth = 13;
constexpr int kDigitHeight = 22;
constexpr int kDigitPitch = 16;
constexpr draw::Colour kLitSegment = draw::kAqua;
constexpr draw::Colour kDimSegment = draw::Rgb(0x00, 0x40, 0x40);

struct DigitPlacement {
    int digit;  // 0 to 9; -1 for a character that is no digit (an all-dim image)
    int x;
    friend bool operator==(const DigitPlacement&, const DigitPlacement&) = default;
};
// Character i of the text gives image i at x = 16 * i, y = 0.
std::vector<DigitPlacement> PlaceDigits(std::string_view text);

// Segments a to g of each digit, bit 0 = a (top), clockwise, bit 6 = g (middle).
extern const std::uint8_t kSevenSegments[10];

// Image `digit` with its top left corner at (x, y): black, the digit's
// segments lit, the others dim.
void DrawDigitImage(draw::Surface& surface, int digit, int x, int y);
// The images of the text's characters, as PlaceDigits places them.
void DrawDigits(draw::Surface& surface, std::string_view text);

}  // namespace halvix::hardware
