#include "draw/list_printout.h"

#include <cmath>

namespace halvix::draw {

int RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    double result = floor;
    // Odd or even by halving, which is exact, not by fmod: the 64-bit run-time's fmod
    // uses SAHF, which the first x86-64 processors lack in 64-bit mode.
    const double half = floor / 2.0;
    if (rest > 0.5 || (rest == 0.5 && std::floor(half) != half)) result = floor + 1;
    return static_cast<int>(result);
}

draw::Font ListBodyFont() { return draw::PointFont("Times New Roman", 10); }
draw::Font ListHeadingFont() { return draw::PointFont("Times New Roman", 10, true); }
draw::Font ListPageLineFont() { return draw::PointFont("Times New Roman", 8); }
draw::Font ListTitleFont() { return draw::PointFont("Times New Roman", 18); }

ListPrintLayout ComputeListPrintLayout(draw::Size page, draw::Point offset, const std::vector<int>& widths,
                                       int lineHeight, std::size_t rows) {
    ListPrintLayout l;
    l.pageW = page.cx;
    l.pageH = page.cy;
    // 21 x 28.215 units: an A4-like grid over the whole sheet, offsets included.
    l.xUnit = (page.cx + 2.0 * offset.x) / 21.0;
    l.yUnit = (page.cy + 2.0 * offset.y) / 28.215;
    l.margin = RoundHalfEven(1.5 * l.xUnit);
    const double usable = page.cx - 2.0 * l.margin;
    long long total = 0;
    for (int w : widths) total += w;
    l.x.push_back(l.margin);
    for (int w : widths) {
        // Widths that add up to nothing share the page equally instead of dividing by zero.
        const double share = total != 0 ? static_cast<double>(w) / static_cast<double>(total)
                                        : 1.0 / static_cast<double>(widths.size());
        l.x.push_back(l.x.back() + RoundHalfEven(share * usable));
    }
    l.top = RoundHalfEven(2.5 * l.yUnit);
    // A line of no height would fit endless rows on a page, and none of
    // them could ever fill it: at least one pixel, at least one row.
    l.lineH = lineHeight > 0 ? lineHeight : 1;
    l.rowsPerPage = RoundHalfEven((page.cy - 5.0 * l.yUnit) / l.lineH);
    if (l.rowsPerPage < 1) l.rowsPerPage = 1;
    const std::size_t perPage = static_cast<std::size_t>(l.rowsPerPage);
    l.pages = rows == 0 ? 1 : static_cast<int>((rows + perPage - 1) / perPage);
    l.padX = RoundHalfEven(0.1 * l.xUnit);
    l.padY = RoundHalfEven(0.1 * l.yUnit);
    return l;
}

namespace {

void drawFurniture(const TableModel& table, const std::vector<std::string>& headings, const ListPrintLayout& l,
                   const std::string& title, const std::string& date, std::size_t rowsLeft, draw::Surface& s) {
    const auto& columns = table.columns();
    const std::size_t n = columns.size();
    // Column separators, none at the outer edges; the last page's stop below its last row.
    const int bottom = s.pageNumber() == l.pages ? l.top + (static_cast<int>(rowsLeft) + 2) * l.lineH
                                                 : l.top + (l.rowsPerPage + 1) * l.lineH;
    for (std::size_t i = 1; i < n; ++i) s.drawLine({l.x[i], l.top}, {l.x[i], bottom});

    s.setFont(ListHeadingFont());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& caption = headings.size() == n ? headings[i] : columns[i].caption;
        const int width = s.textExtent(caption).cx;
        const int x = l.x[i] + (l.x[i + 1] - l.x[i]) / 2 - width / 2;
        s.drawText(x, l.top - l.padY, caption,
                   {l.x[i] + l.padX, l.top - l.padY, l.x[i + 1] - l.padX, l.top + l.lineH - l.padY});
    }
    const int underline = l.top + l.lineH - RoundHalfEven(0.05 * l.yUnit);
    s.drawLine({l.x[0] - l.padX, underline}, {l.x[n] + l.padX, underline});

    s.setFont(ListPageLineFont());
    const std::string pageLine =
        "Date: " + date + " Page: " + std::to_string(s.pageNumber()) + " / " + std::to_string(l.pages);
    const int pageLineX = l.pageW - l.margin - 2 * (s.textExtent(pageLine).cx / 2);
    s.drawText(pageLineX, RoundHalfEven(0.5 * l.yUnit), pageLine);

    s.setFont(ListTitleFont());
    const int titleWidth = s.textExtent(title).cx;
    const int centredRight = (titleWidth + l.pageW) / 2;
    const int titleX = pageLineX >= centredRight + RoundHalfEven(0.75 * l.xUnit) ? RoundHalfEven(3 * l.xUnit)
                                                                                 : (l.pageW - titleWidth) / 2;
    s.drawText(titleX, RoundHalfEven(1 * l.yUnit), title);

    s.setFont(ListBodyFont());
}

}  // namespace

void PrintListView(const TableModel& table, const std::vector<int>& shownWidths, const std::string& title,
                   const std::string& date, draw::Surface& surface, const std::vector<std::string>& headings) {
    std::vector<int> widths = shownWidths;
    if (widths.size() != table.columns().size()) {
        widths.clear();
        for (const TableColumn& c : table.columns()) widths.push_back(c.width);
    }
    surface.setTextColour(draw::kBlack);
    surface.setPen(draw::kBlack, 1);
    surface.setFont(ListBodyFont());
    const int lineHeight = surface.textExtent("dummy").cy;
    const ListPrintLayout l =
        ComputeListPrintLayout(surface.pageSize(), surface.pageOffset(), widths, lineHeight, table.rowCount());

    const std::size_t n = table.columns().size();
    int u = 0;
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        if (u == 0 || u > l.rowsPerPage) {
            if (u > l.rowsPerPage) surface.newPage();
            u = 1;
            drawFurniture(table, headings, l, title, date, table.rowCount() - r, surface);
        }
        const TableRow& row = table.row(r);
        const int y = l.top + u * l.lineH;
        for (std::size_t i = 0; i < n; ++i)
            surface.drawText(l.x[i] + l.padX, y, row.cell(i), {l.x[i] + l.padX, y, l.x[i + 1] - l.padX, y + l.lineH});
        ++u;
    }
}

}  // namespace halvix::draw
