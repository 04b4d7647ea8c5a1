/*
 * Drives the launcher against a fake platform and compares the calls it makes with expected text.
 * The fixture wires one launcher to the fake shell, system and desktop, and its calls() turns
 * their records into strings that the tests match as whole lists, so an extra call fails as surely
 * as a lost one. Table-driven tests loop over cases on that one launcher, so each round first
 * resets the fake state it depends on. Starting a program reports failure by throwing Error, while
 * the microphone path reports through the message callback, and both routes are checked.
 */
#include "app/launcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/error.h"
#include "fakes/fake_platform.h"

namespace halvix::app {
namespace {

// The expected texts show this one value in two forms: std::to_string gives the owner as decimal
// 4660, while the desktop calls carry it as hexadecimal 1234.
constexpr platform::WindowRef kMain = 0x1234;

// GoogleTest builds a new fixture for each TEST_F, so a hidden task bar or a configured failure
// does not leak from one test into the next. Within a test nothing is reset unless the test does
// it.
class LauncherTest : public ::testing::Test {
protected:
    LauncherTest() : launcher(fake.platform, [this](const std::string& m) {
          messages.push_back(m);
          // The message goes into the same list as the desktop calls, which fixes its place among
          // them. The mixer test relies on this to show that a message comes before mixerClose.
          fake.desktop.calls.push_back("message " + m);
      }) {
        launcher.setMainWindow(kMain);
    }
    // Every call the launcher made through the shell and the desktop, as text.
    std::vector<std::string> calls() {
        // The result is grouped by kind, not by time: opened files, then command lines, then
        // automation calls, then desktop calls. An open that follows a failed automation call is
        // therefore still listed before it. Order in time is kept only inside one group.
        std::vector<std::string> out;
        for (const auto& o : fake.shell.opened)
            out.push_back("open owner=" + std::to_string(o.owner) + " verb=\"" + o.verb + "\" file=\"" + o.file +
                          "\" parameters=\"" + o.parameters + "\" directory=\"" + o.directory +
                          "\" show=" + std::to_string(o.show));
        for (const auto& [line, show] : fake.shell.ran) out.push_back("run \"" + line + "\" " + std::to_string(show));
        for (const auto& m : fake.shell.automationCalls) out.push_back("automation " + m);
        for (const auto& c : fake.desktop.calls) out.push_back(c);
        return out;
    }
    // Declaration order matters here. Members are built from top to bottom and destroyed in
    // reverse, so the fake and the message list exist before the launcher that is built on
    // fake.platform and whose callback writes to messages, and they outlive it.
    fakes::FakePlatform fake;
    std::vector<std::string> messages;
    Launcher launcher;
};

struct Row {
    LaunchItem item;
    const char* call;  // nullptr: nothing at all
};

// Gives the text calls() produces for a control panel applet. For example, applet("Joy.cpl")
// yields run "rundll32.exe shell32.dll, Control_RunDLL Joy.cpl" 1, where the final 1 is the show
// value.
std::string applet(const char* cpl) {
    return std::string("run \"rundll32.exe shell32.dll, Control_RunDLL ") + cpl + "\" 1";
}

TEST_F(LauncherTest, EveryItemStartsExactlyWhatItsRowSays) {
    using I = LaunchItem;
    // A drive and folder other than C:\WINDOWS make a hard-coded path show up as a mismatch. The
    // version stays at the fake's default, and the PrintersFolder row needs that to act as the NT
    // family, since it expects CONTROL.EXE under system32.
    const std::string winnt = "D:\\WINNT";
    fake.system.windowsDir = winnt;
    fake.system.systemDir = winnt + "\\system32";
    const std::vector<std::pair<I, std::string>> rows = {
        {I::RunDialog, "automation FileRun"},
        {I::Explorer, "automation Explore(D:\\)"},
        {I::FindFiles, "automation findfiles"},
        {I::FindComputer, "automation findcomputer"},
        {I::MinimizeAll, "automation MinimizeAll"},
        {I::TrayProperties, "automation TrayProperties"},
        {I::ShutdownWindows, "automation ShutdownWindows"},
        {I::TaskManager, "open owner=0 verb=\"open\" file=\"taskmgr\" parameters=\"\" directory=\"\" show=1"},
        {I::VolumeControl,
         "open owner=4660 verb=\"open\" file=\"sndvol32.exe\" parameters=\"\" directory=\"D:\\WINNT\" show=1"},
        {I::GroupPolicy, "open owner=0 verb=\"open\" file=\"gpedit.msc\" parameters=\"\" directory=\"\" show=1"},
        {I::AccessibilityApplet, applet("Access.cpl")},
        {I::AddRemoveApplet, applet("Appwiz.cpl")},
        {I::DisplayApplet, applet("Desk.cpl")},
        {I::DesktopApplet, applet("Desk.cpl")},
        {I::InternetApplet, applet("Inetcpl.cpl")},
        {I::RegionalApplet, applet("Intl.cpl")},
        {I::JoystickApplet, applet("Joy.cpl")},
        {I::MouseApplet, applet("Main.cpl")},
        {I::MultimediaApplet, applet("Mmsys.cpl")},
        {I::ModemsApplet, applet("Modem.cpl")},
        {I::NetworkApplet, applet("Netcpl.cpl")},
        {I::OdbcApplet, applet("Odbccp32.cpl")},
        {I::PasswordApplet, applet("Password.cpl")},
        {I::PrintersFolder, "run \"D:\\WINNT\\system32\\CONTROL.EXE PRINTERS\" 1"},
        {I::SystemApplet, applet("Sysdm.cpl")},
        {I::Theme, applet("Themes.cpl")},
        {I::DateTime, applet("Timedate.cpl")},
        {I::WorkgroupApplet, applet("Wgpocpl.cpl")},
        {I::SystemFileChecker,
         "open owner=0 verb=\"\" file=\"D:\\WINNT\\system32\\sfc.exe\" parameters=\"/scannow\" directory=\"\" show=1"},
        {I::Scandisk, "open owner=0 verb=\"\" file=\"scandskw.exe\" parameters=\"\" directory=\"\" show=1"},
        {I::Defragmenter, "open owner=0 verb=\"\" file=\"dfrg.msc\" parameters=\"\" directory=\"\" show=1"},
        {I::SysEdit,
         "open owner=0 verb=\"\" file=\"D:\\WINNT\\system32\\sysedit.exe\" parameters=\"\" directory=\"\" show=1"},
        {I::FileSignatureVerification,
         "open owner=0 verb=\"\" file=\"D:\\WINNT\\system32\\sigverif.exe\" parameters=\"\" directory=\"\" show=1"},
        {I::DeviceManager, "open owner=0 verb=\"\" file=\"devmgmt.msc\" parameters=\"\" directory=\"\" show=1"},
        {I::DxDiag, "open owner=0 verb=\"open\" file=\"dxdiag\" parameters=\"\" directory=\"\" show=1"},
        {I::OnScreenKeyboard, "open owner=0 verb=\"open\" file=\"osk.exe\" parameters=\"\" directory=\"\" show=1"},
        {I::MonitorStandby, "monitorPower 1234 1"},
        {I::MonitorOff, "monitorPower 1234 2"},
        {I::OpenCdDoor, "mci \"Set cdaudio door open wait\" 1234"},
        {I::CloseCdDoor, "mci \"Set cdaudio door closed wait\" 1234"},
    };
    // The count holds while the enumerators run from zero without gaps and CloseCdDoor stays last.
    // An item added after it must also move this bound, or its absence from the table goes
    // unnoticed.
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(I::CloseCdDoor) + 1) << "every item has a row here";
    for (const auto& [item, expected] : rows) {
        // Assigning a fresh shell drops its configured failures together with its records. The
        // desktop only has its call list cleared, so its other settings survive.
        fake.shell = {};
        fake.desktop.calls.clear();
        launcher.launch(item);
        // The expected side is a list of exactly one string, so an item that makes a second call
        // of any kind fails its row.
        EXPECT_EQ(calls(), std::vector<std::string>{expected}) << "item " << static_cast<int>(item);
    }
}

// The 9x family keeps its programs in SYSTEM, not system32, and CONTROL.EXE in
// the Windows folder; the NT family keeps CONTROL.EXE in the system folder. A
// trailing backslash (Windows at a drive's root) is not doubled.
TEST_F(LauncherTest, ProgramsInTheSystemFolderFollowTheSystemsOwnFolders) {
    // The fourth value separates the families in this table: 1 for win98, 2 for xp and win10.
    const platform::VersionInfo win98{4, 10, 2222, 1, " A "}, xp{5, 1, 2600, 2, "Service Pack 3"},
        win10{10, 0, 19045, 2, ""};
    // The root cases join "E:\" and "CONTROL.EXE" with a single backslash. The last case has empty
    // folders and expects the bare names, so no leading backslash may appear and the program is
    // left for the system to find.
    const struct {
        platform::VersionInfo version;
        std::string windows, system, sfc, printers;
    } cases[] = {
        {win98, "C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM", "C:\\WINDOWS\\SYSTEM\\sfc.exe", "C:\\WINDOWS\\CONTROL.EXE PRINTERS"},
        {xp, "C:\\WINDOWS", "C:\\WINDOWS\\system32", "C:\\WINDOWS\\system32\\sfc.exe",
         "C:\\WINDOWS\\system32\\CONTROL.EXE PRINTERS"},
        {win10, "C:\\Windows", "C:\\Windows\\system32", "C:\\Windows\\system32\\sfc.exe",
         "C:\\Windows\\system32\\CONTROL.EXE PRINTERS"},
        {win98, "E:\\", "E:\\SYSTEM", "E:\\SYSTEM\\sfc.exe", "E:\\CONTROL.EXE PRINTERS"},
        {xp, "E:\\", "E:\\system32", "E:\\system32\\sfc.exe", "E:\\system32\\CONTROL.EXE PRINTERS"},
        {xp, "", "", "sfc.exe", "CONTROL.EXE PRINTERS"},
    };
    for (const auto& c : cases) {
        fake.shell = {};
        fake.system.versionInfo = c.version;
        fake.system.windowsDir = c.windows;
        fake.system.systemDir = c.system;
        launcher.launch(LaunchItem::SystemFileChecker);
        launcher.launch(LaunchItem::PrintersFolder);
        // These two size checks must be ASSERT, because reading element 0 of an empty vector is
        // undefined behaviour. A failure here leaves the test, and the remaining cases do not run.
        ASSERT_EQ(fake.shell.opened.size(), 1u);
        EXPECT_EQ(fake.shell.opened[0].file, c.sfc);
        ASSERT_EQ(fake.shell.ran.size(), 1u);
        EXPECT_EQ(fake.shell.ran[0].first, c.printers);
    }
}

// Explorer opens the drive that holds the Windows folder, through the shell's
// Explore method (the object has no method that opens a window without a folder).
TEST_F(LauncherTest, ExplorerExploresTheDriveOfTheWindowsFolder) {
    const struct {
        std::string windows, call;
    } cases[] = {
        {"C:\\WINDOWS", "Explore(C:\\)"},
        {"d:\\winnt", "Explore(d:\\)"},
        {"E:\\", "Explore(E:\\)"},
        {"", "Explore(C:\\)"},
    };
    for (const auto& c : cases) {
        fake.shell = {};
        fake.system.windowsDir = c.windows;
        launcher.launch(LaunchItem::Explorer);
        EXPECT_EQ(fake.shell.automationCalls, std::vector<std::string>{c.call}) << c.windows;
    }
}

TEST_F(LauncherTest, AnAutomationFailureReachesTheCallerWithItsText) {
    fake.shell.automationError = "Unknown name";
    try {
        launcher.launch(LaunchItem::RunDialog);
        // FAIL records the failure and returns from the test, so a launch that throws nothing
        // cannot pass unnoticed.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Unknown name");
    }
}

// A shell that knows Explore but does not implement it (Wine's): the "explore"
// verb opens the folder instead, and only when that fails too is there an error,
// with the system's text.
TEST_F(LauncherTest, ExplorerFallsBackOnTheExploreVerbAndFailsOnlyWhenBothFail) {
    // An empty automationError lets the automation call succeed. The fallback rows list the open
    // before the automation call only because calls() groups by kind; the launcher tries Explore
    // first, and the call is recorded even when it fails.
    const struct {
        const char* automationError;
        const char* verbFailure;  // nullptr: the verb opens the folder
        std::vector<std::string> calls;
        const char* error;  // nullptr: none
    } cases[] = {
        {"", nullptr, {"automation Explore(C:\\)"}, nullptr},
        {"Not implemented", nullptr,
         {"open owner=0 verb=\"explore\" file=\"C:\\\" parameters=\"\" directory=\"\" show=1",
          "automation Explore(C:\\)"},
         nullptr},
        {"Not implemented", "The system cannot find the path specified",
         {"open owner=0 verb=\"explore\" file=\"C:\\\" parameters=\"\" directory=\"\" show=1",
          "automation Explore(C:\\)"},
         "C:\\: The system cannot find the path specified"},
    };
    fake.system.windowsDir = "C:\\WINDOWS";
    for (const auto& c : cases) {
        fake.shell = {};
        fake.shell.automationError = c.automationError;
        // The key is the folder handed to the verb. The launcher puts it in front of the reason,
        // which gives "C:\: The system cannot find the path specified".
        if (c.verbFailure) fake.shell.failures["C:\\"] = c.verbFailure;
        // Stays empty when nothing is thrown, so one comparison covers both success and failure.
        std::string error;
        try {
            launcher.launch(LaunchItem::Explorer);
        } catch (const Error& e) {
            error = e.what();
        }
        EXPECT_EQ(calls(), c.calls) << c.automationError;
        // The null pointer has to become an empty string first, since comparing a std::string with
        // a null char pointer is undefined.
        EXPECT_EQ(error, c.error ? c.error : "") << c.automationError;
    }
}

// A program the system cannot start is named in the error, with the system's
// reason; an applet that is not there is not handed to rundll32, which would
// say nothing.
TEST_F(LauncherTest, AProgramThatCannotStartRaisesItsNameAndTheSystemsReason) {
    using I = LaunchItem;
    const char* const notFound = "The system cannot find the file specified";
    // The runs column tells where the launch stopped. Joy.cpl fails on its own name before any
    // command line is run, so it counts 0. For Main.cpl only the whole rundll32 line is refused,
    // so the applet passes the check and the attempted run is recorded, which counts 1. Scandisk
    // and the file checker count 0 because they go through open instead.
    const struct {
        LaunchItem item;
        std::string failing;  // the file or command line the fake refuses
        std::string error;
        std::size_t runs;
    } cases[] = {
        {I::JoystickApplet, "Joy.cpl", std::string("Joy.cpl: ") + notFound, 0},
        {I::Scandisk, "scandskw.exe", std::string("scandskw.exe: ") + notFound, 0},
        {I::SystemFileChecker, "C:\\WINDOWS\\SYSTEM\\sfc.exe", std::string("C:\\WINDOWS\\SYSTEM\\sfc.exe: ") + notFound, 0},
        {I::PrintersFolder, "C:\\WINDOWS\\CONTROL.EXE PRINTERS", std::string("C:\\WINDOWS\\CONTROL.EXE PRINTERS: ") + notFound, 1},
        {I::MouseApplet, "rundll32.exe shell32.dll, Control_RunDLL Main.cpl",
         std::string("rundll32.exe shell32.dll, Control_RunDLL Main.cpl: ") + notFound, 1},
    };
    fake.system.versionInfo = {4, 10, 2222, 1, " A "};
    fake.system.windowsDir = "C:\\WINDOWS";
    fake.system.systemDir = "C:\\WINDOWS\\SYSTEM";
    for (const auto& c : cases) {
        fake.shell = {};
        fake.shell.failures[c.failing] = notFound;
        std::string error;
        try {
            launcher.launch(c.item);
        } catch (const Error& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(fake.shell.ran.size(), c.runs) << c.error;
    }
}

// The argument is inverted on its way to the desktop: muting passes 0 to setBeep, unmuting passes
// 1.
TEST_F(LauncherTest, MuteSpeakersTurnsTheBeepOffWhenCheckedAndOnWhenNot) {
    launcher.MuteSpeakers(true);
    launcher.MuteSpeakers(false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"setBeep 0", "setBeep 1"}));
}

TEST_F(LauncherTest, HideTaskbarHidesAndShowsAndTheEndShowsWhatWeHid) {
    launcher.HideTaskbar(true);
    EXPECT_TRUE(launcher.taskBarHidden());
    launcher.HideTaskbar(false);
    EXPECT_FALSE(launcher.taskBarHidden());
    // The earlier HideTaskbar(false) cleared the hidden state, so this call must add no second
    // show.
    launcher.restoreTaskBar();  // shown already: nothing to do
    EXPECT_EQ(calls(), (std::vector<std::string>{"showTaskBar hide", "showTaskBar show"}));

    fake.desktop.calls.clear();
    launcher.HideTaskbar(true);
    launcher.restoreTaskBar();
    // The first restore clears the state as well, so repeating it at shutdown is harmless and the
    // list still holds a single show.
    launcher.restoreTaskBar();
    EXPECT_EQ(calls(), (std::vector<std::string>{"showTaskBar hide", "showTaskBar show"}));
}

// The hide is still attempted and recorded, but as no task bar was there to hide, the launcher
// must not count it as hidden, and restoreTaskBar sends no show.
TEST_F(LauncherTest, WithoutATaskBarTheEndShowsNothing) {
    fake.desktop.hasTaskBar = false;
    launcher.HideTaskbar(true);
    launcher.restoreTaskBar();
    EXPECT_EQ(calls(), (std::vector<std::string>{"showTaskBar hide"}));
}

// The handle from mixerOpen (4d1) reaches every later step; a failure at each
// step stops there, with its message only at the last two.
TEST_F(LauncherTest, MuteMicrophoneWalksTheMixerAndStopsAtTheFirstFailure) {
    // In open, line, control and set, zero means the step succeeds and any other value used here
    // makes it fail. Once mixerOpen has succeeded, every path ends with mixerClose, including the
    // failing ones; when the open itself fails there is no handle and so no close. The last number
    // of mixerSetControlDetails is the mute state, 1 or 0. With two mixers present, device 0 is
    // still the one opened.
    const struct {
        const char* name;
        std::uint32_t mixers, open, line, control, set;
        bool mute;
        std::vector<std::string> calls;
    } cases[] = {
        {"success, mute", 1, 0, 0, 0, 0, true,
         {"mixerGetNumDevs", "mixerOpen 0", "mixerGetLineInfo 4d1 1003", "mixerGetLineControls 4d1 10003 20010002",
          "mixerSetControlDetails 4d1 7 1", "mixerClose 4d1"}},
        {"success, unmute", 2, 0, 0, 0, 0, false,
         {"mixerGetNumDevs", "mixerOpen 0", "mixerGetLineInfo 4d1 1003", "mixerGetLineControls 4d1 10003 20010002",
          "mixerSetControlDetails 4d1 7 0", "mixerClose 4d1"}},
        {"no mixer", 0, 0, 0, 0, 0, true, {"mixerGetNumDevs"}},
        {"open fails", 1, 2, 0, 0, 0, true, {"mixerGetNumDevs", "mixerOpen 0"}},
        {"no microphone line", 1, 0, 1024, 0, 0, true,
         {"mixerGetNumDevs", "mixerOpen 0", "mixerGetLineInfo 4d1 1003", "mixerClose 4d1"}},
        {"no mute control", 1, 0, 0, 1025, 0, true,
         {"mixerGetNumDevs", "mixerOpen 0", "mixerGetLineInfo 4d1 1003", "mixerGetLineControls 4d1 10003 20010002",
          "message GetLineInfo Error", "mixerClose 4d1"}},
        {"set fails", 1, 0, 0, 0, 11, true,
         {"mixerGetNumDevs", "mixerOpen 0", "mixerGetLineInfo 4d1 1003", "mixerGetLineControls 4d1 10003 20010002",
          "mixerSetControlDetails 4d1 7 1", "message SetControlDetails Error", "mixerClose 4d1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.desktop.calls.clear();
        // All five settings are written in every round, because a result left from the previous
        // case would stop the walk at the wrong step.
        fake.desktop.mixers = c.mixers;
        fake.desktop.openResult = c.open;
        fake.desktop.lineResult = c.line;
        fake.desktop.controlResult = c.control;
        fake.desktop.setResult = c.set;
        launcher.MuteMicrophone(c.mute);
        // Compares the desktop list directly, which is in order of time and already holds the
        // messages.
        EXPECT_EQ(fake.desktop.calls, c.calls);
    }
}

}  // namespace
}  // namespace halvix::app
