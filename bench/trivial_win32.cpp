// Creates a window, lets it be shown once, and ends: the cost of any Win32
// program starting under the same Wine prefix.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.lpszClassName = "HalvixTrivial";
    RegisterClassA(&wc);
    HWND w = CreateWindowA("HalvixTrivial", "trivial", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                           instance, nullptr);
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    DestroyWindow(w);
    return 0;
}
