// The application: the main form, the message loop, the end request, and the
// standard error box through which every uncaught error is shown.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace halvix::ui {

class Form;

class Application {
public:
    static Application& instance();

    void setMainForm(Form* form) { mainForm_ = form; }
    Form* mainForm() const { return mainForm_; }

    // Runs the message loop until the main form closes or an end is requested.
    // A request made before the loop starts ends it at once.
    int run();
    // The one message loop: runs until `done` (or an end request, or WM_QUIT,
    // which it leaves for any loop outside it). A modal form runs it too.
    void runUntil(const std::function<bool()>& done);
    void terminate();
    bool terminated() const { return terminated_; }
    // Forgets an end request and the main form: lets tests build the windows again.
    void reset();

    // Handles the messages waiting now (the forms library's ProcessMessages),
    // short-cuts included.
    void processMessages();
    // One message as the loop handles it: the active form's short-cuts first,
    // then its wheel preview, then a modal form's dialog keys.
    void dispatch(MSG& msg);

    // The standard error box: the error's text, an OK button, and the program goes on.
    void showError(const std::string& message);
    // A message box; returns the button pressed (IDOK, IDCANCEL, ...).
    int messageBox(const std::string& text, UINT flags);

    // Tests replace the boxes so that nothing waits for a user.
    std::function<void(const std::string&)> errorSink;
    std::function<int(const std::string&, UINT)> messageSink;

    const char* title() const { return "Halvix"; }

private:
    HWND boxOwner() const;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
};

// Runs `f`, showing any escaping error in the standard error box. Used where
// the window system dispatches (window procedures, timers).
void Guarded(const std::function<void()>& f);
// The same for a window procedure: `f`'s result, 0 when it failed.
LRESULT GuardedResult(const std::function<LRESULT()>& f);

// A wheel message's turn in notches, positive when turned down (towards the
// user). A turn of less than a notch (a fine-grained wheel) counts as one.
int WheelNotches(WPARAM wp);

// The hourglass over every window of the program while the guard lives, also
// when an error leaves early. Guards nest: the arrow is back after the last.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
bool BusyCursorShown();  // a BusyCursor lives

// A callback for portable code that marks its own busy span (ScopedBusy):
// true starts a BusyCursor, false ends it.
std::function<void(bool)> BusyCursorSwitch();

}  // namespace halvix::ui
