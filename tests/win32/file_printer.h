// A PostScript printer that writes to a file, installed for one test under
// Wine (the "Wine PostScript Driver" with a minimal PPD) and removed again;
// the previous default printer comes back afterwards. Also runs a Unix
// command from the test, to read the file back with Ghostscript.
#pragma once

#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "fakes/fixture_files.h"

namespace halvix::wintest {

// A tag that no other run picks: test printers, their drivers and print
// folders carry one, so that runs in parallel (two wineservers hand out the
// same process ids) and tests left half-done never share a name.
inline std::string uniqueTag() {
    static LONG counter = 0;
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    char tag[48];
    std::snprintf(tag, sizeof tag, "%08lx%04lx%lx", static_cast<unsigned long>(now.LowPart),
                  static_cast<unsigned long>(GetTickCount() & 0xFFFF),
                  static_cast<unsigned long>(InterlockedIncrement(&counter)));
    return tag;
}

// A4 (the default) and Letter, with a printable area that starts 18 x 36
// points in from the edge, so that the physical offset is not zero.
constexpr const char* kTestPpd =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n*PCFileName: \"HALVIXDR.PPD\"\n*Manufacturer: \"Halvix\"\n"
    "*Product: \"(Halvix Drawing Test)\"\n*ModelName: \"Halvix Drawing Test\"\n"
    "*ShortNickName: \"Halvix Drawing Test\"\n*NickName: \"Halvix Drawing Test\"\n*PSVersion: \"(3010) 0\"\n"
    "*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n*DefaultResolution: 300dpi\n"
    "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*PageSize Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n*DefaultImageableArea: A4\n*ImageableArea A4: \"18 36 577 806\"\n"
    "*ImageableArea Letter: \"18 36 594 756\"\n"
    "*DefaultPaperDimension: A4\n*PaperDimension A4: \"595 842\"\n*PaperDimension Letter: \"612 792\"\n";

class FilePrinter {
public:
    // `port`: a Unix path (the printer writes there) or "FILE:". The printer's
    // name is `name` with a tag of this run after it.
    FilePrinter(const std::string& name, const std::string& port)
        : tag_(uniqueTag()), name_(name + " " + tag_), driverName_("Halvix Drawing PostScript " + tag_) {
        GetProfileStringA("windows", "device", "", previousDefault_, sizeof previousDefault_);
        char dir[MAX_PATH] = {};
        DWORD needed = 0;
        if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(dir), sizeof dir, &needed))
            return;
        dir_ = dir;
        std::ofstream(ppdPath(), std::ios::binary) << kTestPpd;
        DRIVER_INFO_3A driver{};
        driver.cVersion = 3;
        driver.pName = const_cast<char*>(driverName_.c_str());
        driver.pDriverPath = const_cast<char*>("wineps.drv");
        driver.pConfigFile = const_cast<char*>("wineps.drv");
        const std::string ppd = ppdPath();
        driver.pDataFile = const_cast<char*>(ppd.c_str());
        AddPrinterDriverA(nullptr, 3, reinterpret_cast<BYTE*>(&driver));
        PRINTER_INFO_2A info{};
        info.pPrinterName = const_cast<char*>(name_.c_str());
        info.pPortName = const_cast<char*>(port.c_str());
        info.pDriverName = driver.pName;
        info.pPrintProcessor = const_cast<char*>("WinPrint");
        info.pDatatype = const_cast<char*>("RAW");
        printer_ = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&info));
        port_ = port;
    }
    ~FilePrinter() {
        if (printer_) {
            DeletePrinter(printer_);
            ClosePrinter(printer_);
            WriteProfileStringA("windows", "device", previousDefault_[0] ? previousDefault_ : nullptr);
        }
        if (dir_.empty()) return;
        DeletePrinterDriverA(nullptr, nullptr, const_cast<char*>(driverName_.c_str()));
        DeleteFileA(ppdPath().c_str());
        DeleteFileA((dir_ + "\\3\\" + ppdFile()).c_str());  // the spooler's copy
    }
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    bool ok() const { return printer_ != nullptr; }
    const std::string& name() const { return name_; }
    void makeDefault() const {
        WriteProfileStringA("windows", "device", (name_ + ",winspool," + port_).c_str());
    }

private:
    std::string ppdFile() const { return "halvix-" + tag_ + ".ppd"; }
    std::string ppdPath() const { return dir_ + "\\" + ppdFile(); }
    std::string tag_;
    std::string name_;
    std::string driverName_;
    std::string port_;
    HANDLE printer_ = nullptr;
    std::string dir_;
    char previousDefault_[256] = {};
};

// Wine starts a Unix program but gives back no process handle to wait on, so
// the script writes its output and then a marker file, which this waits for.
// Nothing when there is no /bin/sh (not under Wine) or it takes too long.
inline std::optional<std::string> runUnixScript(const std::string& script, const std::string& workDirUnix,
                                                const std::string& workDirWindows, DWORD timeoutMs = 30000) {
    const std::string outputWin = workDirWindows + "\\script-output.txt";
    const std::string doneWin = workDirWindows + "\\script-done";
    DeleteFileA(outputWin.c_str());
    DeleteFileA(doneWin.c_str());
    const std::string full = "(" + script + ") >'" + workDirUnix + "/script-output.txt' 2>&1; touch '" + workDirUnix +
                             "/script-done'";
    std::string commandLine = "/bin/sh -c \"" + full + "\"";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA("Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return std::nullopt;
    if (pi.hProcess) CloseHandle(pi.hProcess);
    if (pi.hThread) CloseHandle(pi.hThread);
    for (DWORD waited = 0; GetFileAttributesA(doneWin.c_str()) == INVALID_FILE_ATTRIBUTES; waited += 50) {
        if (waited >= timeoutMs) return std::nullopt;
        Sleep(50);
    }
    std::string output = fakes::ReadWholeFile(outputWin);
    DeleteFileA(outputWin.c_str());
    DeleteFileA(doneWin.c_str());
    return output;
}

// A new folder on the Unix side for one test's printer output: under the
// test run's own temporary folder (HALVIX_TEST_TMP, one per slot), named
// uniquely, since two wineservers hand out the same process ids.
inline std::string newUnixFolder(const std::string& stem) {
    char base[MAX_PATH] = {};
    if (!GetEnvironmentVariableA("HALVIX_TEST_TMP", base, sizeof base) || base[0] != '/')
        lstrcpyA(base, "/tmp");
    for (;;) {
        const std::string unix = std::string(base) + "/" + stem + "-" + uniqueTag();
        const std::string windows = "Z:" + std::regex_replace(unix, std::regex("/"), "\\");
        if (CreateDirectoryA(windows.c_str(), nullptr)) return unix;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return unix;
    }
}

struct PrintFolder {
    explicit PrintFolder(const std::string& stem = "halvix-drawing") {
        unix = newUnixFolder(stem);
        windows = "Z:" + std::regex_replace(unix, std::regex("/"), "\\");
        CreateDirectoryA(windows.c_str(), nullptr);
    }
    ~PrintFolder() {
        WIN32_FIND_DATAA found;
        HANDLE h = FindFirstFileA((windows + "\\*").c_str(), &found);
        if (h != INVALID_HANDLE_VALUE) {
            do DeleteFileA((windows + "\\" + found.cFileName).c_str());
            while (FindNextFileA(h, &found));
            FindClose(h);
        }
        RemoveDirectoryA(windows.c_str());
    }
    std::string unix;
    std::string windows;
};

inline int countOf(const std::string& haystack, const std::string& needle) {
    int n = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

// Letters and digits only: Ghostscript gives the blanks back as no-break
// spaces, and a landscape page's text one rotated letter a line.
inline std::string lettersOf(const std::string& text) {
    std::string out;
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
    return out;
}

// The bounding-box count that the script prints last.
inline std::string lastLine(const std::string& text) {
    const std::size_t end = text.find_last_not_of("\r\n ");
    if (end == std::string::npos) return {};
    const std::size_t start = text.find_last_of('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start == std::string::npos ? 0 : start + 1));
}

// How long a Ghostscript reading may take: HALVIX_GHOSTSCRIPT_TIMEOUT_MS, else 30 s
// (the runner's own check of a Ghostscript that hangs sets it short).
inline DWORD ghostscriptTimeoutMs() {
    char value[32] = {};
    if (GetEnvironmentVariableA("HALVIX_GHOSTSCRIPT_TIMEOUT_MS", value, sizeof value) && value[0])
        return static_cast<DWORD>(std::strtoul(value, nullptr, 10));
    return 30000;
}

// Whether the Unix side has Ghostscript at all, asked once: the only reason for a
// print test to skip its reading.
inline bool ghostscriptInstalled() {
    static const bool installed = [] {
        const PrintFolder folder("halvix-gs-check");
        const auto answer = runUnixScript("command -v gs >/dev/null && echo installed", folder.unix, folder.windows);
        return answer && answer->rfind("installed", 0) == 0;
    }();
    return installed;
}

// Ghostscript's text and page count of a PostScript file after "GS", or nothing
// when Ghostscript cannot be run or gave no answer in time. `upright`: a landscape
// page of the A4 test PPD is turned back before its text is read, so that lines
// read left to right.
inline std::optional<std::string> ghostscriptReading(const PrintFolder& folder, const std::string& file,
                                                     bool upright = false) {
    const std::string turn = upright ? "-c '<</Install {-90 rotate -842 0 translate}>> setpagedevice' -f " : "";
    return runUnixScript("command -v gs >/dev/null || exit 0; echo GS; "
                         "gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=txtwrite -sOutputFile=- " +
                             turn + "'" + folder.unix + "/" + file +
                             "'; gs -q -dBATCH -dNOPAUSE -dSAFER -sDEVICE=bbox '" + folder.unix + "/" + file +
                             "' 2>&1 | grep -c '^%%BoundingBox'",
                         folder.unix, folder.windows, ghostscriptTimeoutMs());
}

// For a print test without its Ghostscript reading: a skip where Ghostscript is
// not installed; where it is (as `make test` installs it), a time-out or no
// answer is the test's failure, not a skip.
#define HALVIX_SKIP_OR_FAIL_WITHOUT_GHOSTSCRIPT()                                                      \
    do {                                                                                               \
        if (!::halvix::wintest::ghostscriptInstalled()) GTEST_SKIP() << "Ghostscript is not installed"; \
        FAIL() << "Ghostscript is installed but gave no reading within "                              \
               << ::halvix::wintest::ghostscriptTimeoutMs() << " ms";                                  \
    } while (0)

}  // namespace halvix::wintest
