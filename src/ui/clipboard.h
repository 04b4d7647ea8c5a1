// The clipboard, as text (CF_TEXT).
#pragma once

#include <windows.h>

#include <string>

namespace halvix::ui {

enum class ClipboardResult {
    Copied,
    Busy,    // another program holds the clipboard open; nothing changed
    Failed,  // opened, but the text could not be placed there
};
// Places the text on the clipboard as CF_TEXT, replacing what was there.
ClipboardResult SetClipboardText(HWND owner, const std::string& text);
std::string ClipboardText(HWND owner);

}  // namespace halvix::ui
