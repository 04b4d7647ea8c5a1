// A window's picture, drawn by the window and its children themselves into a
// bitmap rather than copied from the screen: what covers the window, or the
// part of it off the screen, does not end up in the picture.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "ui/gdi_surface.h"

namespace halvix::ui {

// The client area of `window` with every visible child, each asked for its
// frame and its client area (WM_PRINT), from the bottom of the z-order up and
// clipped to its parents. Throws halvix::Error when the bitmap cannot be made.
std::unique_ptr<BitmapSurface> RenderClientArea(HWND window);

// Prints the window's client area, rendered as above, on the default printer
// as large as it is on the screen (in proportion to the printer's resolution).
// Throws halvix::Error when there is no printer (kNoPrinterMessage) or the job fails.
void PrintWindowAsPicture(HWND window, const std::string& jobTitle);

}  // namespace halvix::ui
