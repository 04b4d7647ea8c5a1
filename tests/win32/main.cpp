// Runs the Win32 tests in process, on this thread, as the program's own
// user-interface thread would: COM initialised once, common controls registered.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <winspool.h>

#include <string>
#include <vector>

namespace {

bool printerOpens(const std::string& name) {
    HANDLE printer = nullptr;
    if (!OpenPrinterA(const_cast<char*>(name.c_str()), &printer, nullptr)) return false;
    ClosePrinter(printer);
    return true;
}

// 32-bit Wine leaves a deleted printer in the user's lists of printers, and a
// later program takes a listed printer for its default: every test starts from
// the printers that exist.
void forgetDeletedPrinters() {
    const char* const kLists = "Software\\Microsoft\\Windows NT\\CurrentVersion\\";
    std::vector<std::string> gone;
    HKEY devices = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kLists) + "Devices").c_str(), 0, KEY_READ, &devices) ==
        ERROR_SUCCESS) {
        char name[512];
        for (DWORD i = 0;; ++i) {
            DWORD size = sizeof name;
            if (RegEnumValueA(devices, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            if (!printerOpens(name)) gone.push_back(name);
        }
        RegCloseKey(devices);
    }
    for (const char* list : {"Devices", "PrinterPorts"}) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kLists) + list).c_str(), 0, KEY_SET_VALUE, &key) !=
            ERROR_SUCCESS)
            continue;
        for (const std::string& name : gone) RegDeleteValueA(key, name.c_str());
        RegCloseKey(key);
    }
    char device[512] = {};
    GetProfileStringA("windows", "device", "", device, sizeof device);
    const std::string entry(device);
    if (!entry.empty() && !printerOpens(entry.substr(0, entry.find(','))))
        WriteProfileStringA("windows", "device", "");
}

}  // namespace

int main(int argc, char** argv) {
    CoInitialize(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_COOL_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    // Under Wine, a process whose first use of the clipboard comes after it
    // started a Unix program (the printing tests run Ghostscript) cannot open
    // the clipboard at all; using it once first avoids that.
    if (OpenClipboard(nullptr)) CloseClipboard();
    forgetDeletedPrinters();
    testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    CoUninitialize();
    return rc;
}
