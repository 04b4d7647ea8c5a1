#include "common/shortcut.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "common/text.h"

namespace halvix {

namespace {

struct NamedKey {
    const char* name;
    std::uint16_t key;
};

// Virtual-key codes of the named keys a menu may show.
constexpr std::array<NamedKey, 10> kNamedKeys = {{
    {"DEL", 0x2E}, {"INS", 0x2D}, {"ESC", 0x1B}, {"ENTER", 0x0D}, {"TAB", 0x09},
    {"SPACE", 0x20}, {"HOME", 0x24}, {"END", 0x23}, {"PGUP", 0x21}, {"PGDN", 0x22},
}};

constexpr std::uint16_t kF1 = 0x70;

std::optional<std::uint16_t> keyOf(const std::string& name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<std::uint16_t>(name[0]);  // already upper case
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        const auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 24)
            return static_cast<std::uint16_t>(kF1 + n - 1);
        return std::nullopt;
    }
    for (const NamedKey& k : kNamedKeys)
        if (name == k.name) return k.key;
    return std::nullopt;
}

}  // namespace

std::optional<Shortcut> ParseShortcut(std::string_view text) {
    std::string rest = text::ToUpper(std::string(text));
    Shortcut out;
    // Modifiers come first, each followed by '+'; the key is what remains.
    for (;;) {
        const auto plus = rest.find('+');
        if (plus == std::string::npos || plus + 1 == rest.size()) break;
        const std::string modifier = rest.substr(0, plus);
        if (modifier == "CTRL")
            out.ctrl = true;
        else if (modifier == "SHIFT")
            out.shift = true;
        else if (modifier == "ALT")
            out.alt = true;
        else
            return std::nullopt;
        rest = rest.substr(plus + 1);
    }
    const auto key = keyOf(rest);
    if (!key) return std::nullopt;
    out.key = *key;
    return out;
}

}  // namespace halvix
