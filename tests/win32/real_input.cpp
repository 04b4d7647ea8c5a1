#include "real_input.h"

#include <vector>

#include "ui/application.h"

namespace halvix::testing {

namespace {

void send(std::vector<INPUT>& inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT key(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

INPUT mouse(DWORD flags, POINT screen) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65535 over the primary screen.
    in.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return in;
}

// Whether a visible window of this program, not one of `window`'s own pop-ups nor one
// kept on top of all (tool tips, menus), lies above `window` over part of it.
bool coveredByOwnWindow(HWND window) {
    RECT mine{};
    if (!GetWindowRect(window, &mine)) return false;
    for (HWND h = GetWindow(window, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV)) {
        DWORD process = 0;
        GetWindowThreadProcessId(h, &process);
        if (process != GetCurrentProcessId() || !IsWindowVisible(h)) continue;
        if (GetWindowLongPtrA(h, GWL_EXSTYLE) & WS_EX_TOPMOST) continue;
        bool owned = false;
        for (HWND o = GetWindow(h, GW_OWNER); o && !owned; o = GetWindow(o, GW_OWNER)) owned = o == window;
        RECT theirs{}, both{};
        if (!owned && GetWindowRect(h, &theirs) && IntersectRect(&both, &mine, &theirs)) return true;
    }
    return false;
}

}  // namespace

bool pumpUntil(const std::function<bool()>& done, int ms) {
    const DWORD start = GetTickCount();
    for (;;) {
        ui::Application::instance().processMessages();
        if (done()) return true;
        if (GetTickCount() - start > static_cast<DWORD>(ms)) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void pumpFor(int ms) {
    pumpUntil([] { return false; }, ms);
}

void moveTo(POINT screen) {
    std::vector<INPUT> inputs{mouse(MOUSEEVENTF_MOVE, screen)};
    send(inputs);
}

void clickAt(POINT screen, bool right) {
    std::vector<INPUT> inputs{mouse(MOUSEEVENTF_MOVE, screen),
                              mouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, screen),
                              mouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, screen)};
    send(inputs);
}

void dragFrom(POINT from, POINT to) {
    std::vector<INPUT> inputs{mouse(MOUSEEVENTF_MOVE, from), mouse(MOUSEEVENTF_LEFTDOWN, from)};
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i)
        inputs.push_back(mouse(MOUSEEVENTF_MOVE, {from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps}));
    inputs.push_back(mouse(MOUSEEVENTF_LEFTUP, to));
    send(inputs);
}

void wheelAt(POINT screen, int notches) {
    std::vector<INPUT> inputs{mouse(MOUSEEVENTF_MOVE, screen)};
    INPUT wheel = mouse(MOUSEEVENTF_WHEEL, screen);
    wheel.mi.mouseData = static_cast<DWORD>(-notches * WHEEL_DELTA);
    inputs.push_back(wheel);
    send(inputs);
}

POINT centreOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return centreOf(window, r);
}

POINT centreOf(HWND window, const RECT& r) {
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(window, &p);
    return p;
}

void pressChord(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD k : keys) inputs.push_back(key(k, false));
    for (auto it = keys.end(); it != keys.begin();) inputs.push_back(key(*--it, true));
    send(inputs);
}

void typeKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD k : keys) {
        inputs.push_back(key(k, false));
        inputs.push_back(key(k, true));
    }
    send(inputs);
}

void typeKey(WORD k, int times) {
    std::vector<INPUT> inputs;
    for (int i = 0; i < times; ++i) {
        inputs.push_back(key(k, false));
        inputs.push_back(key(k, true));
    }
    send(inputs);
}

void chooseMenuItem(int menuIndex, int itemIndex) {
    // Alt alone selects the first menu of the bar; Down opens it on its first item.
    typeKey(VK_MENU);
    typeKey(VK_RIGHT, menuIndex);
    typeKey(VK_DOWN);
    typeKey(VK_DOWN, itemIndex);
    typeKey(VK_RETURN);
}

void bringToFront(HWND window) {
    SetForegroundWindow(window);
    SetActiveWindow(window);
    SetFocus(window);
    UpdateWindow(window);
    // Keys go to the thread whose window is in front, clicks to the window on top where
    // they land: wait for both, not for a fixed time. Under Wine without a window manager
    // a window shown right after it was made can sink below another of the program while
    // it stays the active one (the X driver catching up restacks it), so it is raised
    // again until it stays on top.
    pumpUntil(
        [window] {
            if (coveredByOwnWindow(window)) BringWindowToTop(window);
            return GetForegroundWindow() == window && GetActiveWindow() == window && !coveredByOwnWindow(window);
        },
        2000);
}

}  // namespace halvix::testing
