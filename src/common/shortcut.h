// Menu short-cut texts as the menus show them ("F5", "Ctrl+P", "Shift+Del"),
// parsed into the key and modifiers that the keyboard-accelerator table needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace halvix {

struct Shortcut {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    std::uint16_t key = 0;  // virtual-key code: 'A'..'Z', '0'..'9', 0x70 + n - 1 for Fn
    bool operator==(const Shortcut&) const = default;
};

// Nothing for a text that names no key the menus use.
std::optional<Shortcut> ParseShortcut(std::string_view text);

}  // namespace halvix
