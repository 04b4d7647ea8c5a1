// The French texts of the windows other than the main one, as tables of
// (component, text) by window class; "" names the window's own caption.
// English is each window's text as it was built, so only French is listed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/language.h"

namespace halvix::app {

constexpr const char* kWindowCaption = "";

// What French writes into the window of class `windowClass`: the components
// every detail window names alike (menus) and the window's own; a component
// that the window lacks is left out when applied.
std::vector<ComponentText> DetailWindowFrenchTexts(std::string_view windowClass);

// A message box's text in French, by its English text; a text the table does
// not know (the system's own words) is shown as it is.
std::string FrenchMessage(std::string_view english);

}  // namespace halvix::app
