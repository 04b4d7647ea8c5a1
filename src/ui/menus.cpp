#include "ui/menus.h"

#include <memory>

#include "common/shortcut.h"
#include "ui/form.h"

namespace halvix::ui {

MenuItem::MenuItem(Form& owner, std::string name, HMENU parent, UINT id, HMENU popup, std::string shortcut)
    : Component(owner, std::move(name)), parent_(parent), id_(id), popup_(popup), shortcut_(std::move(shortcut)) {}

void MenuItem::setText(const std::string& caption) {
    caption_ = caption;
    std::string full = shortcut_.empty() ? caption : caption + "\t" + shortcut_;
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = full.data();
    SetMenuItemInfoA(parent_, id_, FALSE, &info);
    if (popup_ && GetMenu(owner().hwnd()) == parent_) DrawMenuBar(owner().hwnd());
}

bool MenuItem::checked() const { return (GetMenuState(parent_, id_, MF_BYCOMMAND) & MF_CHECKED) != 0; }

void MenuItem::setChecked(bool on) { CheckMenuItem(parent_, id_, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); }

void MenuBuilder::append(HMENU parent, const MenuEntry& entry) {
    const std::string caption = entry.caption;
    // Sub-menus and separators send nothing; they still need an identifier
    // of their own for the item to be found by command.
    const UINT id = entry.command != kNoCommand ? entry.command : form_.nextId();
    if (caption == "-") {
        AppendMenuA(parent, MF_SEPARATOR, id, nullptr);
        form_.add(std::make_unique<MenuItem>(form_, entry.name, parent, id, nullptr, ""));
        return;
    }
    HMENU popup = nullptr;
    if (!entry.children.empty()) {
        popup = CreatePopupMenu();
        for (const auto& child : entry.children) append(popup, child);
    }
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_STRING | (popup ? MIIM_SUBMENU : 0);
    info.wID = id;
    info.hSubMenu = popup;
    std::string text = caption;
    info.dwTypeData = text.data();
    InsertMenuItemA(parent, GetMenuItemCount(parent), TRUE, &info);
    std::string shortcutText;
    if (entry.shortcut) {
        shortcutText = entry.shortcut;
        if (const auto key = ParseShortcut(shortcutText)) {
            ACCEL accel{};
            accel.fVirt = static_cast<BYTE>(FVIRTKEY | (key->ctrl ? FCONTROL : 0) | (key->shift ? FSHIFT : 0) |
                                            (key->alt ? FALT : 0));
            accel.key = key->key;
            accel.cmd = static_cast<WORD>(id);
            accelerators_.push_back(accel);
        }
    }
    auto item = std::make_unique<MenuItem>(form_, entry.name, parent, id, popup, shortcutText);
    MenuItem* raw = item.get();
    form_.add(std::move(item));
    raw->setText(caption);
}

}  // namespace halvix::ui
