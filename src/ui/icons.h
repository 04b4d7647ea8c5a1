// The program's own pictures, drawn at start-up: no bitmap files to ship.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace halvix::ui {

// 32 x 32 images, indices 0 to 19: System, Save, Info to Clipboard, Print, Exit,
// Personal, Memory, CPU, Display, Drives, Devices, App Info, Startup, Export to
// HTML, Sound, Delete Entry, Open Location, Open Source, View Help, Website.
HIMAGELIST CreateToolBarImages();

// A soft vertical gradient for cool-bar backgrounds.
HBITMAP CreateCoolBarBackground(int width, int height);

}  // namespace halvix::ui
