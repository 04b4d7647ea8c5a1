// The meters window's history graph, kept portable: the drawing of its empty
// grid and of one tick, as commands for the window's off-screen picture, and
// a picture that carries them out the way the window's drawing surface does
// (clipped to the picture, lines without their end point).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "draw/surface.h"

namespace halvix::hardware {

// The load graph's picture; the plotting area is x 0 to 420, y 0 to 100, with
// y 100 at 0 % load. Colours are Windows colour values (0x00BBGGRR).
constexpr int kGraphWidth = 420;
constexpr int kGraphHeight = 105;
constexpr int kGraphBottom = 100;
constexpr int kGraphColumn = 10;  // one tick scrolls the graph by one column
constexpr std::uint32_t kGraphBlack = 0x000000;
constexpr std::uint32_t kGraphGridColour = 0x008000;  // green
constexpr std::uint32_t kGraphLoadColour = 0xFFFF00;  // aqua

struct GraphCommand {
    enum class Kind { Fill, Copy, Line };
    Kind kind = Kind::Fill;
    // Fill: the rectangle x1..x2, y1..y2 (right and bottom edges excluded).
    // Copy: that rectangle onto the one whose top left corner is (toX, toY).
    // Line: from (x1, y1) to (x2, y2), the end point not drawn.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int toX = 0, toY = 0;
    std::uint32_t colour = 0;
    bool operator==(const GraphCommand&) const = default;
};

// The empty grid: black, green lines every 10 pixels across the plotting area.
std::vector<GraphCommand> EmptyGraphGrid();

struct MetersGraphStep {
    int loadValue = 0;  // plotted, 0 to 100
    int height = 0;     // the new last plotted height: 100 - loadValue
    std::vector<GraphCommand> commands;
};

// One tick of GetUsage after the sample: scroll the picture left by one
// column, clear and re-grid the right column (its line at x 420 lies outside
// the picture), then draw the load line from the previous height. The load
// value is the figure's integer part, 0 when the sampler yielded nothing,
// and is held within 0 to 100 so that the line stays on the grid.
MetersGraphStep StepMetersGraph(int previousHeight, std::optional<double> figure);

// Carries the commands out on a drawing surface (the window's off-screen
// bitmap): fills, copies, and lines in their pen colour.
void DrawGraphCommands(draw::Surface& surface, const std::vector<GraphCommand>& commands);

// The picture the commands draw on.
class GraphPicture {
public:
    GraphPicture(int width = kGraphWidth, int height = kGraphHeight, std::uint32_t fill = kGraphBlack);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t pixel(int x, int y) const;
    void apply(const GraphCommand& command);
    void apply(const std::vector<GraphCommand>& commands);

private:
    void set(int x, int y, std::uint32_t colour);
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace halvix::hardware
