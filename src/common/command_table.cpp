#include "common/command_table.h"

#include <map>
#include <set>

#include "common/shortcut.h"
#include "common/text.h"

namespace halvix {

bool CommandInfo::sentBy(std::string_view component) const {
    const std::string wanted = text::ToUpper(std::string(component));
    for (const char* c : components)
        if (c && text::ToUpper(c) == wanted) return true;
    return false;
}

std::vector<std::string> CommandTableProblems(std::span<const CommandInfo> commands) {
    std::vector<std::string> problems;
    std::set<CommandNumber> ids;
    std::set<std::string> names, components;
    std::map<std::string, std::string> shortcuts;
    for (const CommandInfo& c : commands) {
        const std::string name = c.name ? c.name : "";
        if (!ids.insert(c.id).second) problems.push_back("identifier " + std::to_string(c.id) + " used twice");
        if (name.empty() || !names.insert(name).second) problems.push_back("name \"" + name + "\" used twice or empty");
        if (!c.components[0]) problems.push_back(name + " has no component");
        for (const char* component : c.components)
            if (component && !components.insert(text::ToUpper(component)).second)
                problems.push_back(std::string("component ") + component + " sends two commands");
        if (c.shortcut) {
            if (!ParseShortcut(c.shortcut)) problems.push_back(name + ": short-cut \"" + c.shortcut + "\" names no key");
            const auto [it, fresh] = shortcuts.emplace(c.shortcut, name);
            if (!fresh) problems.push_back(std::string("short-cut ") + c.shortcut + " of " + it->second + " and " + name);
        }
    }
    return problems;
}

}  // namespace halvix
