// Times the Refresh of two list windows over generated registries, the
// windows real and shown: the installed applications window with 5,000
// uninstall entries and the startup window with 2,000 Run values (handling
// messages after each row, as it does). First over the in-memory fake, then
// over the system's registry, where the same entries are written under
// HKEY_LOCAL_MACHINE for the run and removed afterwards.
// Prints each run's time and the median in ms.
// Usage: list_bench.exe [runs] [entries] [values]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_clock.h"
#include "fakes/fake_platform.h"
#include "platform/win32/win32_platform.h"
#include "software/window/apps_window.h"
#include "software/window/startup_window.h"
#include "ui/application.h"

using namespace halvix;

namespace {

std::string uninstallEntries(int n) {
    std::string reg = "REGEDIT4\n";
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string((i * 7919) % n);  // not in name order
        reg += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\App" + id + "]\n";
        reg += "\"DisplayName\"=\"Application " + id + "\"\n\"DisplayVersion\"=\"1." + id + "\"\n";
        reg += "\"Publisher\"=\"Maker\"\n\"UninstallString\"=\"C:\\\\App" + id + "\\\\uninst.exe\"\n";
    }
    return reg;
}

std::string runValues(int n) {
    std::string reg = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\n";
    for (int i = 0; i < n; ++i) reg += "\"Program" + std::to_string(i) + "\"=\"C:\\\\p" + std::to_string(i) + ".exe\"\n";
    return reg;
}

template <class F>
void timeRuns(const char* label, int runs, F refresh) {
    std::vector<double> ms;
    refresh();  // warm-up
    for (int i = 0; i < runs; ++i) {
        const double start = nowMs();
        refresh();
        ms.push_back(nowMs() - start);
    }
    std::printf("%-34s", label);
    for (double m : ms) std::printf(" %.0f", m);
    std::sort(ms.begin(), ms.end());
    std::printf("   median %.0f ms\n", ms[ms.size() / 2]);
}

constexpr const char* kUninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr const char* kRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kBenchPrefix = "HalvixBench";

void setText(HKEY key, const char* name, const std::string& value) {
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
}

// The bench's own keys and values, left over from a run that was stopped too.
void removeRealEntries() {
    HKEY uninstall = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstall, 0, KEY_READ | DELETE, &uninstall) == ERROR_SUCCESS) {
        std::vector<std::string> mine;
        char name[300];
        for (DWORD i = 0;; ++i) {
            DWORD len = sizeof name;
            if (RegEnumKeyExA(uninstall, i, name, &len, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            if (std::string(name, len).rfind(kBenchPrefix, 0) == 0) mine.emplace_back(name, len);
        }
        for (const std::string& n : mine) RegDeleteKeyA(uninstall, n.c_str());
        RegCloseKey(uninstall);
    }
    HKEY run = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRun, 0, KEY_READ | KEY_SET_VALUE, &run) == ERROR_SUCCESS) {
        std::vector<std::string> mine;
        char name[300];
        for (DWORD i = 0;; ++i) {
            DWORD len = sizeof name;
            if (RegEnumValueA(run, i, name, &len, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            if (std::string(name, len).rfind(kBenchPrefix, 0) == 0) mine.emplace_back(name, len);
        }
        for (const std::string& n : mine) RegDeleteValueA(run, n.c_str());
        RegCloseKey(run);
    }
}

// The same entries as the fake's, in the program's own view.
bool writeRealEntries(int entries, int values) {
    for (int i = 0; i < entries; ++i) {
        const std::string id = std::to_string((i * 7919) % entries);
        const std::string path = std::string(kUninstall) + "\\" + kBenchPrefix + id;
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
            ERROR_SUCCESS)
            return false;
        setText(key, "DisplayName", "Application " + id);
        setText(key, "DisplayVersion", "1." + id);
        setText(key, "Publisher", "Maker");
        setText(key, "UninstallString", "C:\\App" + id + "\\uninst.exe");
        RegCloseKey(key);
    }
    HKEY run = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRun, 0, nullptr, 0, KEY_WRITE, nullptr, &run, nullptr) != ERROR_SUCCESS)
        return false;
    for (int i = 0; i < values; ++i)
        setText(run, (kBenchPrefix + std::to_string(i)).c_str(), "C:\\p" + std::to_string(i) + ".exe");
    RegCloseKey(run);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int entries = argc > 2 ? std::atoi(argv[2]) : 5000;
    const int values = argc > 3 ? std::atoi(argv[3]) : 2000;
    fakes::FakePlatform fake;
    fake.registry.load(uninstallEntries(entries));
    fake.registry.load(runValues(values));

    software::InstalledApps appsModel(fake.platform);
    timeRuns("applications model alone", runs, [&] { appsModel.Refresh(); });
    software::StartupPrograms startupModel(fake.platform);
    timeRuns("startup model alone", runs, [&] { startupModel.Refresh(); });
    timeRuns("startup model, messages per row", runs,
             [&] { startupModel.Refresh([] { ui::Application::instance().processMessages(); }); });

    const ValueHiding asGathered;  // Hide Personal Data unchecked
    software::UninstallWindow apps(fake.platform, asGathered);
    apps.createHidden(nullptr);
    apps.show();
    timeRuns(("applications, " + std::to_string(entries) + " entries").c_str(), runs, [&] { apps.Refresh(); });
    std::printf("  %s\n", apps.statusText("StatusBar1", 0).c_str());
    apps.hide();

    software::StartupWindow startup(fake.platform, asGathered);
    startup.createHidden(nullptr);
    startup.show();
    timeRuns(("startup, " + std::to_string(values) + " values").c_str(), runs, [&] { startup.Refresh(); });
    std::printf("  %s\n", startup.statusText("StatusBar1", 0).c_str());
    startup.hide();

    // The system's registry: every value read is a call into the system
    // (under Wine a round trip to its server).
    removeRealEntries();
    if (!writeRealEntries(entries, values)) {
        std::printf("could not write the entries into the registry\n");
        removeRealEntries();
        return 1;
    }
    platform::win32::Win32Platform system;
    software::InstalledApps realApps(system.platform);
    timeRuns("registry: applications model alone", runs, [&] { realApps.Refresh(); });
    std::printf("  %s\n", realApps.countText().c_str());
    software::StartupPrograms realStartup(system.platform);
    timeRuns("registry: startup model alone", runs, [&] { realStartup.Refresh(); });
    software::UninstallWindow realAppsWindow(system.platform, asGathered);
    realAppsWindow.createHidden(nullptr);
    realAppsWindow.show();
    timeRuns(("registry: applications, " + std::to_string(entries) + " entries").c_str(), runs,
             [&] { realAppsWindow.Refresh(); });
    std::printf("  %s\n", realAppsWindow.statusText("StatusBar1", 0).c_str());
    realAppsWindow.hide();
    software::StartupWindow realStartupWindow(system.platform, asGathered);
    realStartupWindow.createHidden(nullptr);
    realStartupWindow.show();
    timeRuns(("registry: startup, " + std::to_string(values) + " values").c_str(), runs,
             [&] { realStartupWindow.Refresh(); });
    std::printf("  %s\n", realStartupWindow.statusText("StatusBar1", 0).c_str());
    realStartupWindow.hide();
    removeRealEntries();
    std::fflush(stdout);
    return 0;
}
