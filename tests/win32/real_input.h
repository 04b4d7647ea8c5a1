// Input as a person gives it: mouse clicks and key presses sent through the
// system's input queue (SendInput), then handled by the program's own message
// loop, short-cuts and menus included. Under Xvfb there is no window manager,
// so the tests make their window the foreground one themselves.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>

namespace halvix::testing {

// Handles messages as the program's loop does until `done` or `ms` pass.
bool pumpUntil(const std::function<bool()>& done, int ms = 3000);
void pumpFor(int ms);

// Moves the mouse to a point on the screen, no button pressed.
void moveTo(POINT screen);
// A left (or right) click at a point on the screen.
void clickAt(POINT screen, bool right = false);
// Presses the left button at `from`, moves to `to` in steps and lets it go there.
void dragFrom(POINT from, POINT to);
// Turns the mouse wheel at a point: positive notches turn it down (towards the user).
void wheelAt(POINT screen, int notches);
// The centre of a control, or of a rectangle in a window's client area, on the screen.
POINT centreOf(HWND window);
POINT centreOf(HWND window, const RECT& clientRect);

// Holds the keys down in order, then lets them go in reverse: a chord (Ctrl+P).
void pressChord(std::initializer_list<WORD> keys);
// Presses and releases each key in turn.
void typeKeys(std::initializer_list<WORD> keys);
void typeKey(WORD key, int times = 1);

// Opens the menu bar's `menuIndex`-th menu with the keyboard (Alt, arrows) and
// chooses its `itemIndex`-th item, counting items that are not separators.
void chooseMenuItem(int menuIndex, int itemIndex);

// Makes `window` the foreground window and waits until it has painted.
void bringToFront(HWND window);

}  // namespace halvix::testing
