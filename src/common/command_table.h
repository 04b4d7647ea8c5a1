// A window's commands as one table: each command's identifier, a name that
// says what it does, the components that send it (menu item, tool button,
// drop-down or pop-up item, button, link), its short-cut, its caption and what
// it runs. Menus, tool bars, short-cut keys and the dispatch are built from the
// table, so a command's meaning is read off one row.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvix {

using CommandNumber = unsigned int;  // the window system's command identifier

struct CommandInfo {
    CommandNumber id;
    const char* name;                       // what it does: "Refresh", "ShowCpu"
    // nullptr after the last; the first shows the short-cut. A component that
    // sends a second command names its event after a dot: "cbDrive.OnCloseUp".
    std::array<const char*, 3> components;
    const char* shortcut = nullptr;  // "F5", "Ctrl+P"
    // The first component's caption ("&Print", "Show CPU Meter"); nullptr where
    // the captions come from the language tables or the component shows no text.
    const char* caption = nullptr;

    bool sentBy(std::string_view component) const;
};

// A command that runs one of the window's handlers (nullptr: it does nothing).
template <class Handlers>
struct Command {
    CommandInfo info;
    void (Handlers::*run)() = nullptr;
};

// A table's rows are commands with what they run, or the bare CommandInfo.
inline const CommandInfo& InfoOf(const CommandInfo& row) { return row; }
template <class Row>
const CommandInfo& InfoOf(const Row& row) {
    return row.info;
}

template <class Row>
const Row* CommandById(std::span<const Row> table, CommandNumber id) {
    for (const Row& row : table)
        if (InfoOf(row).id == id) return &row;
    return nullptr;
}

// The command `component` sends (letter case ignored, as components are found); nullptr for none.
template <class Row>
const Row* CommandSentBy(std::span<const Row> table, std::string_view component) {
    for (const Row& row : table)
        if (InfoOf(row).sentBy(component)) return &row;
    return nullptr;
}

// Runs the handler of `id`; false when the table has no such command.
template <class Handlers>
bool RunCommand(std::span<const Command<Handlers>> table, Handlers& handlers, CommandNumber id) {
    const Command<Handlers>* row = CommandById(table, id);
    if (!row) return false;
    if (row->run) (handlers.*(row->run))();
    return true;
}

// What is wrong with a table, one line each: an identifier, name or component
// used twice, a command without a component, a short-cut that names no key or
// is given to two commands.
std::vector<std::string> CommandTableProblems(std::span<const CommandInfo> commands);

// A menu of the menu bar: its component name, its items by component name (a
// name starting with "-" is a separator, the rest its component name) and its
// caption where it does not come from the language tables.
struct MenuLayout {
    const char* menu;
    std::vector<const char*> items;
    const char* caption = nullptr;
};

template <class Row>
std::vector<CommandInfo> CommandInfos(std::span<const Row> table) {
    std::vector<CommandInfo> out;
    for (const Row& row : table) out.push_back(row.info);
    return out;
}

}  // namespace halvix
