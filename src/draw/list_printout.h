// The printout of a list window: its column captions and every row as a
// landscape table with a title, the date and "Page: n / pages" on each page.
// Drawn on a surface, so that the page layout is the same on any printer and
// can be recorded by tests.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/table_model.h"
#include "draw/surface.h"

namespace halvix::draw {

// Rounds to the nearest integer, halves to the even one (Pascal's Round).
int RoundHalfEven(double value);

// Every value is in printer pixels, computed once per printout.
struct ListPrintLayout {
    int pageW = 0, pageH = 0;
    double xUnit = 0, yUnit = 0;
    int margin = 0;
    std::vector<int> x;  // column edges x[0..n]
    int top = 0;         // of the heading row
    int lineH = 1;
    int rowsPerPage = 1;
    int pages = 1;
    int padX = 0, padY = 0;
};

// `widths`: the columns' widths on screen; `lineHeight`: of "dummy" in the body font.
ListPrintLayout ComputeListPrintLayout(draw::Size page, draw::Point offset, const std::vector<int>& widths,
                                       int lineHeight, std::size_t rows);

draw::Font ListBodyFont();     // Times New Roman 10
draw::Font ListHeadingFont();  // the same, bold
draw::Font ListPageLineFont(); // 8
draw::Font ListTitleFont();    // 18

// Draws `table` on `surface`, which stands on the first page of its job, its
// columns sharing the page as `widths` (one per column, as on screen) do; the
// model's own widths when `widths` does not have one per column. `date` is
// today in the locale's short date format. The job itself (dialog, title,
// copies, landscape) is the caller's. `headings`: the columns' headings as the
// list shows them (another language); the model's captions when it has not one per column.
void PrintListView(const TableModel& table, const std::vector<int>& widths, const std::string& title,
                   const std::string& date, draw::Surface& surface, const std::vector<std::string>& headings = {});

}  // namespace halvix::draw
