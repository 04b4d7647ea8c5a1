#include <gtest/gtest.h>

#include "common/shortcut.h"

namespace halvix {
namespace {

TEST(ParseShortcut, TextsTheMenusShow) {
    struct Case {
        const char* text;
        Shortcut expected;
    };
    const Case cases[] = {
        {"F2", {false, false, false, 0x71}},
        {"F5", {false, false, false, 0x74}},
        {"F12", {false, false, false, 0x7B}},
        {"Ctrl+P", {true, false, false, 'P'}},
        {"ctrl+t", {true, false, false, 'T'}},
        {"Ctrl+Shift+D", {true, true, false, 'D'}},
        {"Alt+F4", {false, false, true, 0x73}},
        {"Shift+Del", {false, true, false, 0x2E}},
        {"Ctrl+0", {true, false, false, '0'}},
    };
    for (const Case& c : cases) {
        const auto got = ParseShortcut(c.text);
        ASSERT_TRUE(got.has_value()) << c.text;
        EXPECT_EQ(*got, c.expected) << c.text;
    }
}

TEST(ParseShortcut, TextsThatNameNoKey) {
    for (const char* text : {"", "F0", "F25", "F5x", "Ctrl+", "Meta+P", "PP", "Ctrl+Fx", "+"})
        EXPECT_FALSE(ParseShortcut(text).has_value()) << text;
}

}  // namespace
}  // namespace halvix
