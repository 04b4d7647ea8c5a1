// Prints a list window's table through the print dialog: the user chooses
// the printer, its settings and copies; the page is always landscape.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/table_model.h"
#include "platform/platform.h"
#include "ui/dialogs.h"

namespace halvix::ui {

// The columns are as wide as `widths` (the list's on screen) share. Nothing
// happens when the dialog is cancelled; printer errors are thrown. The
// headings are the list's as shown, so that paper speaks the screen's language.
void PrintListView(HWND owner, const TableModel& table, const std::vector<int>& widths, const std::string& title,
                   PrintDialog& dialog, platform::Platform& platform, const std::vector<std::string>& headings = {});

}  // namespace halvix::ui
