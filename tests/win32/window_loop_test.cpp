// The window layer's shared parts: the one message loop (also a modal
// form's), the hourglass guard, the checked creation of controls and the
// scroll and wheel arithmetic.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app_fixture.h"
#include "common/error.h"
#include "real_input.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/scroll_box.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

// --- the hourglass --------------------------------------------------------

// What a window shows over its client area now.
HCURSOR cursorOver(HWND window) {
    SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
}

TEST(BusyCursor, NestedGuardsKeepTheHourglassUntilTheLastEndsAlsoWhenAnErrorLeaves) {
    ASSERT_FALSE(ui::BusyCursorShown());
    try {
        const ui::BusyCursor outer;
        {
            const ui::BusyCursor inner;
            EXPECT_TRUE(ui::BusyCursorShown());
        }
        EXPECT_TRUE(ui::BusyCursorShown()) << "the outer guard still lives";
        throw Error("gathering failed");
    } catch (const Error&) {
    }
    EXPECT_FALSE(ui::BusyCursorShown());
}

TEST(BusyCursor, TheSwitchForPortableCodeEndsItsGuardOnFalseOnly) {
    const auto setBusy = ui::BusyCursorSwitch();
    setBusy(true);
    setBusy(true);  // no second guard that a single false would leave behind
    EXPECT_TRUE(ui::BusyCursorShown());
    setBusy(false);
    EXPECT_FALSE(ui::BusyCursorShown());
    setBusy(false);
    EXPECT_FALSE(ui::BusyCursorShown());
}

// A locale whose comparison fails: the applications window's sort throws in its Refresh.
struct FailingLocale : fakes::FakeLocale {
    int compare(const std::string&, const std::string&) override { throw Error("The comparison failed"); }
};

constexpr const char* kTwoApps = R"(REGEDIT4

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\A]
"DisplayName"="Alpha"

[HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\B]
"DisplayName"="Beta"
)";

// The applications window's Refresh left the hourglass on over every window
// when it failed.
class FailingRefreshTest : public AppFixture {};

TEST_F(FailingRefreshTest, AFailingApplicationsRefreshPutsTheArrowBack) {
    fake.registry.load(kTwoApps);
    FailingLocale locale;
    platform::Platform platform{fake.registry, fake.system,   fake.devices, fake.display,
                                fake.network,  fake.multimedia, fake.shell, fake.security,
                                fake.wmi,      fake.processor, locale,      fake.desktop};
    startShown({}, &platform);
    typeKey(VK_F10);  // opens the window, whose show handler runs the Refresh
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.front(), "The comparison failed");
    EXPECT_FALSE(ui::BusyCursorShown());
    EXPECT_EQ(cursorOver(form().hwnd()), LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(cursorOver(windows->uninstallWindow().hwnd()), LoadCursor(nullptr, IDC_ARROW));
}

// --- the modal loop -------------------------------------------------------

// A form shown modal that turns the wheel over itself once it is up; its
// wheel preview ends the modal loop. A deadline ends it too, so that a loop
// without the preview fails instead of hanging.
class WheelForm : public ui::Form {
public:
    WheelForm() : Form("HalvixTestWheelForm", "Wheel") {}
    int previewed = 0;
    HWND target = nullptr;

protected:
    void FormCreate() override {
        turn_ = ui::Timer::make(*this, "Turn", 50, false);
        turn_->onTimer = [this] {
            turn_->setEnabled(false);
            SetForegroundWindow(hwnd());
            wheelAt(centreOf(hwnd()), 2);
        };
        deadline_ = ui::Timer::make(*this, "Deadline", 10000, false);
        deadline_->onTimer = [this] { hide(); };
    }
    void FormShow() override {
        turn_->setEnabled(true);
        deadline_->setEnabled(true);
    }
    bool FormMouseWheel(HWND wheelTarget, int notches) override {
        previewed = notches;
        target = wheelTarget;
        deadline_->setEnabled(false);
        hide();
        return true;
    }

private:
    ui::Timer* turn_ = nullptr;
    ui::Timer* deadline_ = nullptr;
};

// The modal loop skipped the wheel preview that the main loop gives every form.
TEST(ModalLoop, AModalFormSeesTheWheelInItsPreview) {
    ui::Application::instance().reset();
    WheelForm f;
    f.create(100, 100, 300, 200);
    f.showModal();
    EXPECT_EQ(f.previewed, 2);
    EXPECT_EQ(f.target, f.hwnd());
    EXPECT_FALSE(f.visible());
    ui::Application::instance().reset();
}

// --- creation -------------------------------------------------------------

TEST(ControlCreation, AControlTheSystemRefusesIsAClearErrorNamingIt) {
    ui::Form f("HalvixTestCreationForm", "Creation");
    f.create(0, 0, 200, 100);
    try {
        ui::CreateChildWindow("GhostControl", {"HalvixNoSuchClass", 0}, f.hwnd(), {0, 0, 10, 10}, 1);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Cannot create the control GhostControl.");
    }
    // A kind's factory passes the error on and adds nothing to the form.
    EXPECT_THROW(ui::Button::make(f, reinterpret_cast<HWND>(0x1234), "OK1", "OK", {0, 0, 75, 25}, 100), Error);
    EXPECT_EQ(f.find("OK1"), nullptr);
}

// --- scrolling ------------------------------------------------------------

TEST(ScrollTarget, EachRequestMovesWithinTheRangeThatFillsAPage) {
    // A range of 0..999 seen through a page of 200: positions 0 to 800.
    auto bar = [](int pos, int track = 0) {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.nMin = 0;
        si.nMax = 999;
        si.nPage = 200;
        si.nPos = pos;
        si.nTrackPos = track;
        return si;
    };
    struct Case {
        int pos;
        int request;
        int track;
        int expected;
    };
    const Case cases[] = {
        {100, SB_LINEDOWN, 0, 108},   {100, SB_LINEUP, 0, 92},      {4, SB_LINEUP, 0, 0},
        {100, SB_PAGEDOWN, 0, 300},   {700, SB_PAGEDOWN, 0, 800},   {100, SB_PAGEUP, 0, 0},
        {100, SB_TOP, 0, 0},          {100, SB_BOTTOM, 0, 800},     {100, SB_THUMBTRACK, 555, 555},
        {100, SB_THUMBPOSITION, 950, 800}, {100, SB_ENDSCROLL, 0, ui::kNoScroll},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::ScrollTarget(bar(c.pos, c.track), c.request, 8), c.expected) << c.pos << " " << c.request;
    // A range shorter than its page does not move at all.
    SCROLLINFO small = bar(0);
    small.nMax = 99;
    EXPECT_EQ(ui::ScrollTarget(small, SB_PAGEDOWN, 8), 0);
}

TEST(WheelNotches, ATurnCountsWholeNotchesDownAsPositiveAndAFineTurnAsOne) {
    struct Case {
        int delta;
        int notches;
    };
    const Case cases[] = {{-WHEEL_DELTA, 1}, {WHEEL_DELTA, -1}, {-3 * WHEEL_DELTA, 3}, {2 * WHEEL_DELTA, -2},
                          {-30, 1},          {30, -1},          {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ui::WheelNotches(MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(c.delta)))), c.notches)
            << c.delta;
}

}  // namespace
}  // namespace halvix::app
