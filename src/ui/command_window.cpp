#include "ui/command_window.h"

#include <string>

#include "common/error.h"
#include "common/text.h"

namespace halvix::ui {

namespace {

// The table's caption, else the language tables' one, else none.
const char* captionOf(const char* given, const char* component, ComponentCaptions captions) {
    if (given) return given;
    const char* found = captions ? captions(component) : nullptr;
    return found ? found : "";
}

MenuEntry itemOf(std::span<const CommandInfo> commands, const char* name, bool withShortcut,
                 ComponentCaptions captions) {
    if (name[0] == '-') return {name + 1, "-"};
    const CommandInfo& c = CommandOfComponent(commands, name);
    const bool showsShortcut = withShortcut && text::ToUpper(c.components[0]) == text::ToUpper(name);
    return {name, captionOf(c.caption, name, captions), c.id, showsShortcut ? c.shortcut : nullptr};
}

}  // namespace

const CommandInfo& CommandOfComponent(std::span<const CommandInfo> commands, const char* component) {
    if (const CommandInfo* c = CommandSentBy(commands, component)) return *c;
    throw Error(std::string("No command for ") + component);
}

std::vector<MenuEntry> MenuEntries(std::span<const CommandInfo> commands, const std::vector<MenuLayout>& menus,
                                   ComponentCaptions captions) {
    std::vector<MenuEntry> out;
    for (const MenuLayout& m : menus) {
        MenuEntry menu{m.menu, captionOf(m.caption, m.menu, captions), kNoCommand};
        for (const char* name : m.items) menu.children.push_back(itemOf(commands, name, true, captions));
        out.push_back(std::move(menu));
    }
    return out;
}

std::vector<MenuEntry> PopupEntries(std::span<const CommandInfo> commands, const std::vector<const char*>& items,
                                    ComponentCaptions captions) {
    std::vector<MenuEntry> out;
    for (const char* name : items) out.push_back(itemOf(commands, name, false, captions));
    return out;
}

}  // namespace halvix::ui
