// Common dialogs: save, open and print.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/windows_version.h"

namespace halvix::ui {

// A save-file dialog that keeps the name and filter last confirmed in it.
class SaveDialog {
public:
    // `filter` as "Name|*.ext|Name|*.ext".
    SaveDialog(std::string filter, int filterIndex, std::string defaultExtension)
        : filterIndex(filterIndex), filter_(std::move(filter)), defaultExtension_(std::move(defaultExtension)) {}
    // False when the user cancels.
    bool execute(HWND owner);

    std::string fileName;
    int filterIndex;  // from 1

    // Tests answer in place of the user: fill fileName and filterIndex, return
    // false to cancel.
    static std::function<bool(SaveDialog&)> testAnswer;

    const std::string& filter() const { return filter_; }

private:
    std::string filter_;
    std::string defaultExtension_;
};

// A file-open dialog for one existing file.
class OpenDialog {
public:
    explicit OpenDialog(std::string filter) : filter_(std::move(filter)) {}
    // False when the user cancels.
    bool execute(HWND owner);
    std::string fileName;
    // Tests answer in place of the user: fill fileName, return false to cancel.
    static std::function<bool(OpenDialog&)> testAnswer;
    const std::string& filter() const { return filter_; }

private:
    std::string filter_;
};

// The print dialog: which printer, its settings (paper, tray, quality...)
// and how many copies. It opens on the printer and settings chosen last in
// any print dialog of this run.
class PrintDialog {
public:
    // False when the user cancels. Throws halvix::Error when there is no
    // printer (kNoPrinterMessage) or the dialog cannot open.
    bool execute(HWND owner);

    std::string printerName;  // empty: the default printer
    int copies = 1;
    std::vector<char> settings;  // the chosen printer's DEVMODE; empty: its defaults

    // Tests answer in place of the user: fill printerName, copies and
    // settings, return false to cancel.
    static std::function<bool(PrintDialog&)> testAnswer;
    // Forgets the last choice, so that the next dialog opens on the default printer.
    static void forgetLastChoice();
};

// The OPENFILENAME size that the save dialog of the system `version` accepts: the
// record grew in Windows 2000, and the 9x family and NT4 refuse the larger one.
DWORD OpenFileNameSize(const platform::WindowsVersion& version);

}  // namespace halvix::ui
