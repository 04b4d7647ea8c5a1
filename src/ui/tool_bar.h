// A tool bar of large captioned buttons in the one band of a cool bar, as the
// main window has it. Each button sends its command; a drop-down button's
// arrow opens its menu, whose items send theirs.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <span>
#include <string>

#include "ui/controls.h"

namespace halvix::ui {

class ToolButton : public Component {
public:
    // `id` names the button in its tool bar: the command, or an identifier of
    // its own where an earlier button of the bar sends the same command.
    ToolButton(Form& owner, std::string name, HWND toolbar, UINT id, CommandId command)
        : Component(owner, std::move(name)), toolbar_(toolbar), id_(id), command_(command) {}
    std::string text() const override { return caption_; }
    void setText(const std::string& caption) override;
    // "Hint": the button's tooltip, so that a language table can name it.
    Component* part(const std::string& builtText) override;
    CommandId command() const { return command_; }
    UINT id() const { return id_; }
    HWND toolbar() const { return toolbar_; }
    RECT rect() const;  // in the tool bar's client coordinates
    HMENU dropDown = nullptr;  // shown by the arrow of a drop-down button
    std::string hint;

private:
    HWND toolbar_;
    UINT id_;
    CommandId command_;
    std::string caption_;
    std::unique_ptr<Component> hintPart_;
};

struct ToolButtonEntry {
    const char* name;
    const char* caption;  // nullptr: separator
    const char* hint;
    int image;
    CommandId command;
    HMENU dropDown = nullptr;
};

struct CoolToolBarDesign {
    const char* coolBarName;
    const char* toolBarName;
    int height;        // of the cool bar
    SIZE buttonSize;   // of each button
    HIMAGELIST images; // owned by the caller
};

class CoolToolBar {
public:
    CoolToolBar(Form& form, const CoolToolBarDesign& design, std::span<const ToolButtonEntry> buttons);
    ~CoolToolBar();
    CoolToolBar(const CoolToolBar&) = delete;
    CoolToolBar& operator=(const CoolToolBar&) = delete;
    HWND coolBar() const { return coolBar_; }
    HWND toolBar() const { return toolBar_; }
    void setWidth(int width);

private:
    HWND coolBar_ = nullptr;
    HWND toolBar_ = nullptr;
    HBITMAP background_ = nullptr;
    int height_;
};

// Handles the tool bar notifications a form receives (drop-down arrows,
// tooltips); false when `header` is none of them.
bool HandleToolBarNotify(Form& form, NMHDR* header);

}  // namespace halvix::ui
