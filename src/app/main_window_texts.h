// The main window's texts: those it is built with, and those each entry of
// the Language menu writes (menu, drop-down and tool-button captions, the
// headings and the 29 row labels).
#pragma once

#include <vector>

#include "common/language.h"

namespace halvix::app {

// Every captioned component of the main window with its text at start-up:
// menus and menu items, drop-down and pop-up items, tool buttons, the two
// headings and the row labels Desc1 to Desc29.
std::vector<ComponentText> MainWindowStartTexts();

// One component's text at start-up (an error for a name the table lacks),
// and its hint (nullptr for none).
const char* MainWindowStartText(const char* component);
const char* MainWindowToolHint(const char* component);

// The tool buttons' hints in a language (English: as at start-up).
std::vector<ComponentText> MainWindowToolHints(Language language = Language::English);

// What the language's table lists, in the order of the menus, the tool bar
// and the rows. English leaves out ExporttoHTML1 and the components it keeps
// at their start-up texts.
std::vector<ComponentText> MainWindowTexts(Language language);

// What choosing the language writes: every component that either table
// lists, with this language's text or, where its table has none, the start-up
// text, so that no text of the other language stays behind.
std::vector<ComponentText> MainWindowTextsWritten(Language language);

// UseEnglish and UseFrench: writes MainWindowTextsWritten into the main
// window; returns the component names the window lacks.
std::vector<std::string> ApplyLanguage(Language language, TextTarget& mainWindow);

}  // namespace halvix::app
