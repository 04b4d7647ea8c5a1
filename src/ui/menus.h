// Menus: the menu bar, pop-up and drop-down menus, each item a named
// component carrying its command, and the short-cut keys of the menu bar.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"

namespace halvix::ui {

// Describes a menu: name, caption (with "&"), the command it sends, the
// short-cut text ("F5", "Ctrl+P"), and children for a sub-menu. A caption of
// "-" is a separator.
struct MenuEntry {
    const char* name;
    const char* caption;
    CommandId command = kNoCommand;
    const char* shortcut = nullptr;
    std::vector<MenuEntry> children = {};
};

class MenuItem : public Component {
public:
    MenuItem(Form& owner, std::string name, HMENU parent, UINT id, HMENU popup, std::string shortcut);
    std::string text() const override { return caption_; }
    void setText(const std::string& caption) override;
    bool checked() const;
    void setChecked(bool on);
    // Greyed: shown, but it cannot be chosen.
    bool enabled() const;
    void setEnabled(bool on);
    UINT id() const { return id_; }  // the command, or a private identifier for sub-menus and separators
    HMENU parent() const { return parent_; }
    HMENU popup() const { return popup_; }

private:
    HMENU parent_;
    UINT id_;
    HMENU popup_;
    std::string caption_;
    std::string shortcut_;
};

// Builds menus into a form's components; collects the short-cuts it meets.
class MenuBuilder {
public:
    explicit MenuBuilder(Form& form) : form_(form) {}
    void append(HMENU parent, const MenuEntry& entry);
    const std::vector<ACCEL>& accelerators() const { return accelerators_; }

private:
    Form& form_;
    std::vector<ACCEL> accelerators_;
};

}  // namespace halvix::ui
