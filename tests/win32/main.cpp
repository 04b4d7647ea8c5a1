// Runs the Win32 tests in process, on this thread, as the program's own
// user-interface thread would: COM initialised once, common controls registered.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

int main(int argc, char** argv) {
    CoInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_COOL_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    // Under Wine, a process whose first use of the clipboard comes after it
    // started a Unix program (the printing tests run Ghostscript) cannot open
    // the clipboard at all; using it once first avoids that.
    if (OpenClipboard(nullptr)) CloseClipboard();
    testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    CoUninitialize();
    return rc;
}
