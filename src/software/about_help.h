// What the About and Help windows show, as data: fixed texts with their
// places, and where the help window goes on a screen too small for its
// designed place.
#pragma once

#include <string>
#include <vector>

namespace halvix::software {

constexpr const char* kAboutProductName = "Halvix";
// "Version 2.06": major and minor of the program's version.
std::string AboutVersion();

// One label of the help window, in client coordinates. width 0: sized to its text.
struct HelpLabel {
    const char* name;
    int left, top, width, height;
    const char* text;  // nullptr: the maker's web address
    enum class Font { Default, Heading, SubHeading, Link } font;
};
const std::vector<HelpLabel>& HelpLabels();

constexpr int kHelpLeft = 322;  // designed place on the screen
constexpr int kHelpTop = 176;

struct ScreenRect {
    int left, top, right, bottom;
};
// The top left corner for a window of the given outer size: its designed
// place, moved left and up as far as needed to stay inside the work area, and
// never above or left of it.
struct ScreenPoint {
    int x, y;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};
ScreenPoint KeepInside(ScreenPoint designed, int width, int height, const ScreenRect& workArea);

}  // namespace halvix::software
