// The controls the detail windows put beside their row sheets: caption and
// value edits at given places, drop-down lists, progress bars, check lists and
// icons, each made as a named component of the form.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/form.h"

namespace halvix::ui {

extern const FontStyle kRowLabelFont;    // the caption edits: bold
extern const FontStyle kRowValueFont;
extern const FontStyle kRowHeadingFont;  // "Item", "Details"
extern const FontStyle kLinkLabelFont;

// A read-only caption edit (sky blue, bold) and, when valueName is not empty,
// a read-only value edit (tooltip yellow) to its right.
void addRowPair(Form& form, HWND parent, const std::string& labelName, const std::string& caption,
                const std::string& valueName, int top, int labelLeft, int labelWidth, int valueLeft, int valueWidth,
                int height = 22);

// A drop-down list whose selection changes send `command`.
Control* addDropDownList(Form& form, HWND parent, const std::string& name, int left, int top, int width,
                         int listHeight, CommandId command);
// The list's entries (as text::shownText shows them) and selection; -1 selects nothing.
void setListEntries(Control& list, const std::vector<std::string>& entries);
int listSelection(const Control& list);
void selectListEntry(Control& list, int index);
std::string listEntry(const Control& list, int index);
int listCount(const Control& list);
// Replaces the text of one entry and keeps the selection.
void replaceListEntry(Control& list, int index, const std::string& text);

// A progress bar from 0 to 100 in the colours of the live displays (aqua on black).
Control* addProgressBar(Form& form, HWND parent, const std::string& name, int left, int top, int width, int height,
                        bool vertical);
void setProgress(Control& bar, int position);
// Drawn in the colours the program gives, whatever the visual style.
void unthemed(HWND control);
int progressOf(const Control& bar);

// A horizontal bar gauge from 0 to 100 with the percentage written in its
// middle, over the tooltip colour; the form draws it (owner drawn).
class Gauge : public Control {
public:
    using Control::Control;
    int progress() const { return progress_; }
    void setProgress(int percent);
    std::string text() const override { return std::to_string(progress_) + "%"; }
    void draw(const DRAWITEMSTRUCT& item) const;

private:
    int progress_ = 0;
};
Gauge* addGauge(Form& form, HWND parent, const std::string& name, int left, int top, int width, int height);

// Check boxes with texts in a list of `columns` columns.
Control* addCheckList(Form& form, HWND parent, const std::string& name, int left, int top, int width, int height,
                      int columns);
struct CheckItem {
    std::string text;
    bool checked = false;
};
void setCheckItems(Control& list, const std::vector<CheckItem>& items);
std::vector<CheckItem> checkItemsOf(const Control& list);

// A static control that shows an icon.
Control* addIconBox(Form& form, HWND parent, const std::string& name, int left, int top);
// Shows `icon` (owned by the box from now on) and destroys the one shown before; nullptr shows none.
void setIcon(Control& box, HICON icon);
HICON iconOf(const Control& box);

// A button that sends `command`.
Control* addButton(Form& form, HWND parent, const std::string& name, const std::string& caption, int left, int top,
                   int width, int height, CommandId command, const FontStyle& font = FontStyle{});

// Sends the drop-down list's selection changes (CBN_SELCHANGE) and close-ups
// as commands: a form's handleMessage calls it first for WM_COMMAND.
// `closeUpCommand` kNoCommand: close-ups send nothing.
bool routeListNotification(Form& form, WPARAM wp, LPARAM lp, const Control& list, CommandId closeUpCommand);

}  // namespace halvix::ui
