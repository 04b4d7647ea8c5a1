// What the meters window shows: the load figure, its bar and the history
// graph, one step per timer tick (GetUsage), with a load sampler of its own.
#pragma once

#include <optional>
#include <string>

#include "draw/surface.h"
#include "hardware/meters_graph.h"
#include "platform/platform.h"
#include "readers/cpu_load_sampler.h"

namespace halvix::hardware {

// The load figure and bar before the first figure comes.
constexpr const char* kMetersInitialFigure = "0.0%";
constexpr int kMetersInitialBar = 50;

struct MetersReading {
    // Set only when the sampler yielded a figure: the figure and the bar keep
    // theirs otherwise.
    std::optional<std::string> figureText;
    std::optional<int> barPosition;
    int loadValue = 0;  // plotted
    int height = 0;     // of the segment's end
};

class MetersModel {
public:
    explicit MetersModel(platform::Platform& platform) : platform_(platform), sampler_(platform.system) {}
    // The picture as the window is created: the empty grid.
    void DrawEmptyGrid(draw::Surface& graph) const;
    // One tick: scrolls the graph, samples, plots the new segment.
    MetersReading GetUsage(draw::Surface& graph);
    int lastHeight() const { return height_; }

private:
    platform::Platform& platform_;
    readers::CpuLoadSampler sampler_;
    int height_ = kGraphBottom;  // the last plotted height
};

// A window rectangle moved onto the screen's edges that lie within
// `distance` pixels of its own, keeping its size.
draw::Rect SnapToScreenEdges(draw::Rect window, draw::Rect screen, int distance);

}  // namespace halvix::hardware
