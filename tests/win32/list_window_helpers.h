// Reading a list window back as a person sees it: the list control's rows
// through LVM_GETITEMTEXT, the status bar's first panel; and the real-input
// routes to a tool button, a menu item and a context-menu item.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "common/table_model.h"
#include "real_input.h"
#include "ui/form.h"
#include "ui/tool_bar.h"

namespace halvix::wintest {

inline std::string itemText(HWND list, int item, int column) {
    char buffer[512] = {};
    LVITEMA lv{};
    lv.iSubItem = column;
    lv.pszText = buffer;
    lv.cchTextMax = sizeof buffer;
    SendMessageA(list, LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&lv));
    return buffer;
}

inline int columnCount(HWND list) {
    HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
    return static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
}

// Every row as "caption|sub 1|...", over the first `columns` columns (every column
// of the header when negative).
inline std::vector<std::string> controlRows(HWND list, int columns = -1) {
    std::vector<std::string> out;
    if (columns < 0) columns = columnCount(list);
    const int n = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        std::string row = itemText(list, i, 0);
        for (int c = 1; c < columns; ++c) {
            row += '|';
            row += itemText(list, i, c);
        }
        out.push_back(row);
    }
    return out;
}

inline std::vector<std::string> modelRows(const TableModel& model) {
    std::vector<std::string> out;
    for (const TableRow& r : model.rows()) {
        std::string row = r.caption;
        for (std::size_t c = 1; c < model.columns().size(); ++c) {
            row += '|';
            row += r.cell(c);
        }
        out.push_back(row);
    }
    return out;
}

inline HWND listOf(const ui::Form& form, const char* name = "ListView1") {
    return form.findAs<ui::Control>(name)->hwnd();
}

inline void clickToolButton(const ui::Form& form, const char* name) {
    auto* b = form.findAs<ui::ToolButton>(name);
    testing::clickAt(testing::centreOf(b->toolbar(), b->rect()));
}

// A right click on the list's row, then the context menu's item by keyboard,
// all queued before the menu's own loop reads them.
inline void chooseListMenuItem(HWND list, int row, int itemIndex) {
    RECT r{};
    r.left = LVIR_LABEL;
    SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    // Two clicks in turn at one place would make a double click, which selects nothing.
    static int turn = 0;
    POINT p{r.left + 10 + 30 * (turn++ % 2), (r.top + r.bottom) / 2};
    ClientToScreen(list, &p);
    testing::clickAt(p, true);
    testing::typeKey(VK_DOWN, itemIndex + 1);
    testing::typeKey(VK_RETURN);
}

}  // namespace halvix::wintest
