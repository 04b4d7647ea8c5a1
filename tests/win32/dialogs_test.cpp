// The file dialogs answered with real clicks, the save dialog's record size
// per system, and the run-time export lookup.
#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>
#include <atomic>
#include <iterator>

#include "file_dialog_answer.h"
#include "own_dialog.h"
#include "platform/win32/exports.h"
#include "real_input.h"
#include "ui/dialogs.h"

namespace halvix::ui {
namespace {

using wintest::FileDialogAnswer;

std::string windowsTempFile(const char* name) {
    char folder[MAX_PATH] = {};
    GetTempPathA(sizeof folder, folder);
    return std::string(folder) + name;
}

TEST(FileDialogs, SaveTakesTheConfirmedNameWithTheChosenFiltersExtension) {
    SaveDialog dialog("Text|*.txt|Comma separated|*.csv", 2, "txt");
    const std::string base = windowsTempFile("halvix-save-dialog");
    dialog.fileName = base;
    FileDialogAnswer answer(true);
    ASSERT_TRUE(dialog.execute(nullptr));
    EXPECT_TRUE(answer.clicked());
    EXPECT_EQ(dialog.filterIndex, 2);
    // The name comes back with the extension of the filter shown, not the default one.
    EXPECT_EQ(dialog.fileName, base + ".csv");
}

TEST(FileDialogs, CancelLeavesTheNameAsItWas) {
    SaveDialog save("Text|*.txt", 1, "txt");
    save.fileName = windowsTempFile("halvix-cancelled.txt");
    {
        FileDialogAnswer answer(false);
        EXPECT_FALSE(save.execute(nullptr));
        EXPECT_TRUE(answer.clicked());
    }
    EXPECT_EQ(save.fileName, windowsTempFile("halvix-cancelled.txt"));
}

TEST(FileDialogs, OpenTakesAnExistingFile) {
    const std::string path = windowsTempFile("halvix-open-dialog.txt");
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    OpenDialog dialog("Text|*.txt");
    dialog.fileName = path;
    FileDialogAnswer answer(true);
    EXPECT_TRUE(dialog.execute(nullptr));
    EXPECT_EQ(dialog.fileName, path);
    DeleteFileA(path.c_str());
}

TEST(OpenFileNameSize, TheLargerRecordOnlyFromWindows2000On) {
    struct Case {
        const char* system;
        DWORD platformId, major, minor;
        DWORD size;
    } cases[] = {
        {"Windows 95", VER_PLATFORM_WIN32_WINDOWS, 4, 0, OPENFILENAME_SIZE_VERSION_400A},
        {"Windows 98", VER_PLATFORM_WIN32_WINDOWS, 4, 10, OPENFILENAME_SIZE_VERSION_400A},
        {"Windows Me", VER_PLATFORM_WIN32_WINDOWS, 4, 90, OPENFILENAME_SIZE_VERSION_400A},
        {"NT 4.0", VER_PLATFORM_WIN32_NT, 4, 0, OPENFILENAME_SIZE_VERSION_400A},
        {"Windows 2000", VER_PLATFORM_WIN32_NT, 5, 0, sizeof(OPENFILENAMEA)},
        {"Windows XP", VER_PLATFORM_WIN32_NT, 5, 1, sizeof(OPENFILENAMEA)},
        {"Server 2003", VER_PLATFORM_WIN32_NT, 5, 2, sizeof(OPENFILENAMEA)},
        {"Windows 7", VER_PLATFORM_WIN32_NT, 6, 1, sizeof(OPENFILENAMEA)},
        {"no answer", 0, 0, 0, OPENFILENAME_SIZE_VERSION_400A},
    };
    ASSERT_LT(OPENFILENAME_SIZE_VERSION_400A, sizeof(OPENFILENAMEA));
    for (const auto& c : cases) {
        const platform::VersionInfo v{c.major, c.minor, 0, c.platformId, ""};
        EXPECT_EQ(OpenFileNameSize(platform::ClassifyWindows(v)), c.size) << c.system;
    }
}

TEST(FindExport, FindsPresentExportsAndAnswersNullForMissingOnes) {
    using platform::win32::FindExport;
    using platform::win32::ModuleLoad;
    EXPECT_EQ(FindExport("kernel32.dll", "GetTickCount"),
              GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetTickCount"));
    EXPECT_EQ(FindExport("kernel32.dll", "NoSuchFunctionAnywhere"), nullptr);
    EXPECT_EQ(FindExport("no-such-module.dll", "GetTickCount", ModuleLoad::Load), nullptr);
    // A module that is not loaded is loaded only when asked to.
    const struct {
        const char* module;
        const char* function;
    } candidates[] = {{"pdh.dll", "PdhOpenQueryA"}, {"sensapi.dll", "IsNetworkAlive"}, {"cabinet.dll", "FCICreate"}};
    const auto unloaded = std::find_if(std::begin(candidates), std::end(candidates),
                                       [](const auto& c) { return GetModuleHandleA(c.module) == nullptr; });
    ASSERT_NE(unloaded, std::end(candidates)) << "the test needs a module nothing has loaded";
    EXPECT_EQ(FindExport(unloaded->module, unloaded->function), nullptr);
    EXPECT_NE(FindExport(unloaded->module, unloaded->function, ModuleLoad::Load), nullptr) << unloaded->module;
    EXPECT_NE(GetModuleHandleA(unloaded->module), nullptr);
}

}  // namespace
}  // namespace halvix::ui
