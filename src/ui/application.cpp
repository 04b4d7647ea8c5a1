#include "ui/application.h"

#include <windowsx.h>

#include <exception>
#include <memory>

#include "ui/form.h"

namespace halvix::ui {

Application& Application::instance() {
    static Application app;
    return app;
}

int Application::run() {
    runUntil(nullptr);
    return 0;
}

void Application::runUntil(const std::function<bool()>& done) {
    MSG msg;
    while (!terminated_ && !(done && done())) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == -1) break;
        if (got == 0) {
            terminated_ = true;
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        dispatch(msg);
    }
}

int WheelNotches(WPARAM wp) {
    const int delta = GET_WHEEL_DELTA_WPARAM(wp);
    const int notches = -delta / WHEEL_DELTA;
    if (notches != 0 || delta == 0) return notches;
    return delta < 0 ? 1 : -1;
}

namespace {
// Esc closes a detail window as its close box does, wherever its focus is; a
// drop-down list that is open takes the key itself, to close the list.
bool closesOnEscape(const Form& form, const MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_ESCAPE || !form.closesOnEscape()) return false;
    char className[16] = {};
    GetClassNameA(msg.hwnd, className, sizeof className);
    return lstrcmpiA(className, "ComboBox") != 0 || !SendMessageA(msg.hwnd, CB_GETDROPPEDSTATE, 0, 0);
}
}  // namespace

void Application::dispatch(MSG& msg) {
    // Short-cuts belong to the active form's menu.
    HWND active = GetActiveWindow();
    HACCEL accel = nullptr;
    if (active) {
        if (Form* form = Form::of(active)) accel = form->accelerators();
    }
    if (accel && TranslateAcceleratorA(active, accel, &msg)) return;
    Form* form = Form::of(active);
    if (form && closesOnEscape(*form, msg)) {
        form->close();
        return;
    }
    if (msg.message == WM_MOUSEWHEEL && form && form->previewMouseWheel(msg.hwnd, WheelNotches(msg.wParam))) return;
    if (form && form->modal() && IsDialogMessageA(active, &msg)) return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

void Application::terminate() {
    terminated_ = true;
    PostQuitMessage(0);
}

void Application::reset() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    terminated_ = false;
    mainForm_ = nullptr;
    errorSink = nullptr;
    messageSink = nullptr;
}

void Application::processMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            terminated_ = true;
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        dispatch(msg);
    }
}

void Application::showError(const std::string& message) {
    if (errorSink) {
        errorSink(message);
        return;
    }
    MessageBoxA(boxOwner(), message.c_str(), title(), MB_OK | MB_ICONERROR);
}

int Application::messageBox(const std::string& text, UINT flags) {
    if (messageSink) return messageSink(text, flags);
    return MessageBoxA(boxOwner(), text.c_str(), title(), flags);
}

// The window the user acted in owns the box, so that closing it brings that
// window back, not the main window over it.
HWND Application::boxOwner() const {
    if (HWND active = GetActiveWindow()) return active;
    return mainForm_ ? mainForm_->hwnd() : nullptr;
}

namespace {
int busyDepth = 0;
}

bool BusyCursorShown() { return busyDepth > 0; }

BusyCursor::BusyCursor() {
    ++busyDepth;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

BusyCursor::~BusyCursor() {
    if (--busyDepth == 0) SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

std::function<void(bool)> BusyCursorSwitch() {
    auto guard = std::make_shared<std::unique_ptr<BusyCursor>>();
    return [guard](bool busy) {
        if (busy && !*guard)
            *guard = std::make_unique<BusyCursor>();
        else if (!busy)
            guard->reset();
    };
}

LRESULT GuardedResult(const std::function<LRESULT()>& f) {
    LRESULT result = 0;
    Guarded([&] { result = f(); });
    return result;
}

void Guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Application::instance().showError(e.what());
    } catch (...) {
        Application::instance().showError("Unknown error");
    }
}

}  // namespace halvix::ui
