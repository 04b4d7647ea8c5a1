#include "software/window/startup_window.h"

#include "ui/application.h"

namespace halvix::software {

namespace {
constexpr DWORD kHandleEveryMs = 10;

// Shows the rows held back however the refresh ends.
struct ListViewHold {
    explicit ListViewHold(ui::ListView& list) : list_(list) { list_.holdRows(); }
    ~ListViewHold() { list_.releaseRows(); }
    ui::ListView& list_;
};
}  // namespace

StartupWindow::StartupWindow(platform::Platform& platform, const ValueHiding& hiding)
    : DetailWindow(StartupWindowCommands(), platform.shell, "TfrmStartup", "Startup",
                   ui::FormDesign{658, 524, WS_OVERLAPPEDWINDOW}),
      startup_(platform),
      hiding_(hiding),
      // The location is the program's own label; the name and the command are the system's.
      shown_(startup_.table(), hiding, [](std::size_t column) { return column != 0; }) {}

void StartupWindow::CreateComponents() {
    buildMenus(StartupWindowMenus());
    makeList("ListView1", shown_.shown(), {true, true}, "StatusBar1", 300);
}

void StartupWindow::Refresh() {
    makeComponents();
    if (startup_.refreshing()) return;  // asked for again while the list grows
    // Messages are handled between rows, as often as a person can tell:
    // each look at the queue is a call into the system (under Wine a round
    // trip to its server), which row by row cost as much as the reading.
    // The list shows its new rows every tenth of a second rather than one by one.
    ListViewHold hold(*list());
    DWORD shown = GetTickCount();
    DWORD handled = shown - kHandleEveryMs;
    startup_.Refresh([&] {
        const DWORD now = GetTickCount();
        if (now - handled < kHandleEveryMs) return;
        handled = now;
        if (now - shown >= 100) {
            list()->flushRows();
            shown = now;
        }
        ui::Application::instance().processMessages();
    });
    if (hiding_) shown_.show(hiding_.afterGathering);  // numbered from 1 again
    showStatus(startup_.countText());
}

void StartupWindow::showValues() { shown_.show(hiding_.again); }

}  // namespace halvix::software
