#include "ui/dialogs.h"

#include <cderr.h>
#include <commdlg.h>

#include <cstring>
#include <optional>
#include <vector>

#include "common/error.h"
#include "common/text.h"
#include "platform/win32/system_win32.h"
#include "ui/printer_job.h"

namespace halvix::ui {

std::function<bool(SaveDialog&)> SaveDialog::testAnswer;

DWORD OpenFileNameSize(const platform::WindowsVersion& version) {
    const bool windows2000OrLater = version.atLeast(platform::WindowsFamily::WindowsNT, 5, 0);
    return windows2000OrLater ? sizeof(OPENFILENAMEA) : OPENFILENAME_SIZE_VERSION_400A;
}

namespace {
// The filter's bars become the NULs the dialog expects, with two at the end.
std::vector<char> dialogFilter(const std::string& text) {
    std::vector<char> filter(text.begin(), text.end());
    for (char& c : filter)
        if (c == '|') c = '\0';
    filter.push_back('\0');
    filter.push_back('\0');
    return filter;
}

// Runs an open or save dialog; on OK, `fileName` and `filterIndex` take the choice.
bool runFileDialog(BOOL(WINAPI* run)(LPOPENFILENAMEA), HWND owner, const std::string& filterText, DWORD flags,
                   const char* defaultExtension, std::string& fileName, int& filterIndex) {
    std::vector<char> filter = dialogFilter(filterText);
    char file[MAX_PATH * 2] = {};
    std::strncpy(file, fileName.c_str(), sizeof file - 1);
    OPENFILENAMEA ofn{};
    ofn.lStructSize = OpenFileNameSize(platform::win32::RunningWindows());
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.data();
    ofn.nFilterIndex = static_cast<DWORD>(filterIndex);
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrDefExt = defaultExtension;
    ofn.Flags = flags | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    if (!run(&ofn)) return false;
    fileName = file;
    filterIndex = static_cast<int>(ofn.nFilterIndex);
    return true;
}
}  // namespace

std::function<bool(OpenDialog&)> OpenDialog::testAnswer;

bool OpenDialog::execute(HWND owner) {
    if (testAnswer) return testAnswer(*this);
    int filterIndex = 1;
    return runFileDialog(GetOpenFileNameA, owner, filter_, OFN_FILEMUSTEXIST, nullptr, fileName, filterIndex);
}

bool SaveDialog::execute(HWND owner) {
    if (testAnswer) return testAnswer(*this);
    return runFileDialog(GetSaveFileNameA, owner, filter_, 0,
                         defaultExtension_.empty() ? nullptr : defaultExtension_.c_str(), fileName, filterIndex);
}

std::function<bool(PrintDialog&)> PrintDialog::testAnswer;

namespace {
// The printer and settings last confirmed in a print dialog of this run.
struct PrinterChoice {
    std::string driver, device, port;  // DEVNAMES
    std::vector<char> settings;        // DEVMODE
    int copies = 1;
};
std::optional<PrinterChoice> lastChoice;

HGLOBAL globalCopy(const void* data, std::size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return nullptr;
    if (void* p = GlobalLock(memory)) {
        std::memcpy(p, data, size);
        GlobalUnlock(memory);
        return memory;
    }
    GlobalFree(memory);
    return nullptr;
}

HGLOBAL devNamesOf(const PrinterChoice& choice) {
    const std::size_t header = sizeof(DEVNAMES);
    std::vector<char> block(header);
    auto add = [&](const std::string& s) {
        const std::size_t at = block.size();
        block.insert(block.end(), s.begin(), s.end());
        block.push_back('\0');
        return static_cast<WORD>(at);
    };
    const WORD driver = add(choice.driver), device = add(choice.device), port = add(choice.port);
    auto* names = reinterpret_cast<DEVNAMES*>(block.data());
    names->wDriverOffset = driver;
    names->wDeviceOffset = device;
    names->wOutputOffset = port;
    names->wDefault = 0;
    return globalCopy(block.data(), block.size());
}

std::vector<char> bytesOf(HGLOBAL memory) {
    std::vector<char> out;
    if (!memory) return out;
    if (const void* p = GlobalLock(memory)) {
        out.assign(static_cast<const char*>(p), static_cast<const char*>(p) + GlobalSize(memory));
        GlobalUnlock(memory);
    }
    return out;
}

// The dialog once; its extended error when it did not confirm (0: cancelled).
DWORD runPrintDialog(PRINTDLGA& pd, HWND owner, const std::optional<PrinterChoice>& start) {
    pd = {};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = owner;
    // No box of the dialog's own: a missing printer is reported like every other error.
    pd.Flags = PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_NOWARNING;
    pd.nCopies = static_cast<WORD>(start && start->copies > 0 ? start->copies : 1);
    if (start) {
        pd.hDevNames = devNamesOf(*start);
        if (!start->settings.empty()) pd.hDevMode = globalCopy(start->settings.data(), start->settings.size());
    }
    const bool confirmed = PrintDlgA(&pd) != 0;
    const DWORD error = confirmed ? 0 : CommDlgExtendedError();
    if (!confirmed) {
        if (pd.hDevMode) GlobalFree(pd.hDevMode);
        if (pd.hDevNames) GlobalFree(pd.hDevNames);
        pd.hDevMode = pd.hDevNames = nullptr;
    }
    return confirmed ? 0 : (error ? error : static_cast<DWORD>(-1));
}
}  // namespace

void PrintDialog::forgetLastChoice() { lastChoice.reset(); }

bool PrintDialog::execute(HWND owner) {
    if (testAnswer) return testAnswer(*this);
    // Some dialogs open on an empty list rather than say that there is no printer.
    if (!AnyPrinterInstalled()) throw Error(kNoPrinterMessage);
    PRINTDLGA pd{};
    DWORD error = runPrintDialog(pd, owner, lastChoice);
    // The printer chosen last may have been removed since: open on the default one.
    if (error != 0 && error != static_cast<DWORD>(-1) && lastChoice) {
        lastChoice.reset();
        error = runPrintDialog(pd, owner, lastChoice);
    }
    if (error == static_cast<DWORD>(-1)) return false;  // cancelled
    if (error == PDERR_NODEFAULTPRN || error == PDERR_NODEVICES) throw Error(kNoPrinterMessage);
    if (error != 0) throw Error(text::Format("The print dialog cannot be opened (error %lu).", error));

    PrinterChoice choice;
    choice.settings = bytesOf(pd.hDevMode);
    if (const auto* names = pd.hDevNames ? static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames)) : nullptr) {
        const char* base = reinterpret_cast<const char*>(names);
        choice.driver = base + names->wDriverOffset;
        choice.device = base + names->wDeviceOffset;
        choice.port = base + names->wOutputOffset;
        GlobalUnlock(pd.hDevNames);
    }
    if (pd.hDevMode) GlobalFree(pd.hDevMode);
    if (pd.hDevNames) GlobalFree(pd.hDevNames);
    // The count is in nCopies when the program makes the copies, in the
    // settings' dmCopies when the driver does.
    int count = pd.nCopies;
    if (choice.settings.size() >= sizeof(DEVMODEA)) {
        const auto* mode = reinterpret_cast<const DEVMODEA*>(choice.settings.data());
        if ((mode->dmFields & DM_COPIES) && mode->dmCopies > count) count = mode->dmCopies;
    }
    copies = count > 0 ? count : 1;
    choice.copies = copies;
    printerName = choice.device;
    settings = choice.settings;
    lastChoice = std::move(choice);
    return true;
}

}  // namespace halvix::ui
