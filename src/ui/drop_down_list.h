// A drop-down list: a change of selection runs one command, a close-up another.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"

namespace halvix::ui {

class DropDownList : public Control {
public:
    DropDownList(Form& owner, std::string name, HWND hwnd, CommandId change, CommandId closeUp)
        : Control(owner, std::move(name), hwnd), change_(change), closeUp_(closeUp) {}
    // `closeUp` kNoCommand: close-ups run nothing.
    static DropDownList* make(Form& form, HWND parent, const std::string& name, int left, int top, int width,
                              int listHeight, CommandId change, CommandId closeUp = kNoCommand);
    // The entries (as text::shownText shows them) and selection; -1 selects nothing.
    void setEntries(const std::vector<std::string>& entries);
    int selection() const;
    void select(int index);
    std::string entry(int index) const;
    int count() const;
    // Replaces the text of one entry and keeps the selection.
    void replaceEntry(int index, const std::string& text);
    CommandId commandOf(CommandId id, UINT code) const override;

private:
    CommandId change_;
    CommandId closeUp_;
};

}  // namespace halvix::ui
