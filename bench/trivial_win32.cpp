// Creates a window, handles what is waiting for it, and ends: the cost of any
// Win32 program starting under the same Wine prefix. Like the unattended mode
// it never shows its window (under Wine without a window manager, destroying a
// shown window waits two seconds for the manager).
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.lpszClassName = "HalvixTrivial";
    RegisterClassA(&wc);
    HWND w = CreateWindowA("HalvixTrivial", "trivial", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                           instance, nullptr);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    DestroyWindow(w);
    return 0;
}
