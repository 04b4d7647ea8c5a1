// The About and Help windows under real input: About is modal and Enter
// presses its OK, its link shows the hand; the help window opens once, at its
// place, with its texts, and its address does nothing when clicked.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app_fixture.h"
#include "command_watch.h"
#include "real_input.h"
#include "software/about_help.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

constexpr int kHelpMenu = 8;

class AboutHelpTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startShown();
        watch.watch(form());
    }
    CommandWatch watch;
};

TEST_F(AboutHelpTest, AboutIsModalAndEnterPressesOk) {
    auto& about = windows->aboutWindow();
    bool mainBlocked = false, okPressed = false;
    about.commandObserver = [&](ui::CommandId c) {
        if (c != detail_cmd::Close) return;
        okPressed = true;
        mainBlocked = !IsWindowEnabled(form().hwnd()) && about.visible();
    };
    // Ends a modal loop that Enter did not end, so that the test fails instead of hanging.
    auto guard = std::make_unique<ModalCloser>(std::vector<ui::Form*>{&about}, nullptr, 8000);
    // All queued before the modal loop starts: it reads the Enter itself.
    chooseMenuItem(kHelpMenu, 2);
    typeKey(VK_RETURN);
    ASSERT_TRUE(pumpUntil([&] { return !watch.ran.empty() && !about.visible(); }, 10000));
    guard.reset();
    EXPECT_EQ(watch.ran.front(), cmd::ShowAbout);
    EXPECT_TRUE(okPressed) << "Enter pressed OK";
    EXPECT_TRUE(mainBlocked) << "the main window waited";
    EXPECT_TRUE(IsWindowEnabled(form().hwnd()));
    EXPECT_EQ(about.textOf("Version"), "Version 2.06");
    EXPECT_EQ(about.textOf("Label1"), config::kHomePageUrl);
}

TEST_F(AboutHelpTest, TheAboutLinkShowsTheHandAndOpensTheHomePage) {
    auto& about = windows->aboutWindow();
    about.show();  // without its modal loop, so that the test keeps pumping
    bringToFront(about.hwnd());
    HWND link = about.findAs<ui::Control>("Label1")->hwnd();
    moveTo(centreOf(link));
    EXPECT_TRUE(pumpUntil([] { return GetCursor() == LoadCursor(nullptr, IDC_HAND); }));
    POINT away{};
    RECT r{};
    GetWindowRect(about.hwnd(), &r);
    away = {r.left + 20, r.bottom - 20};
    moveTo(away);
    EXPECT_TRUE(pumpUntil([] { return GetCursor() != LoadCursor(nullptr, IDC_HAND); }));
    clickAt(centreOf(link));
    ASSERT_TRUE(pumpUntil([&] { return !fake.shell.opened.empty(); }));
    EXPECT_EQ(fake.shell.opened[0].verb, "open");
    EXPECT_EQ(fake.shell.opened[0].file, config::kHomePageUrl);
    EXPECT_EQ(fake.shell.opened[0].show, 1);
    about.hide();
}

TEST_F(AboutHelpTest, UsingHalvixOpensOneHelpWindowAtItsPlaceWithItsTexts) {
    auto& help = windows->helpWindow();
    for (int i = 0; i < 2; ++i) {
        bringToFront(form().hwnd());
        chooseMenuItem(kHelpMenu, 0);
        ASSERT_TRUE(pumpUntil([&] { return help.visible(); }));
        pumpFor(100);
    }
    int shown = 0;
    for (HWND w = FindWindowExA(nullptr, nullptr, "TfrmHelp", nullptr); w; w = FindWindowExA(nullptr, w, "TfrmHelp", nullptr))
        shown += IsWindowVisible(w) ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(GetForegroundWindow(), help.hwnd()) << "brought forward";
    RECT r{};
    GetWindowRect(help.hwnd(), &r);
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const auto expected = software::KeepInside({software::kHelpLeft, software::kHelpTop}, r.right - r.left,
                                               r.bottom - r.top, {work.left, work.top, work.right, work.bottom});
    EXPECT_EQ(r.left, expected.x);
    EXPECT_EQ(r.top, expected.y);
    RECT client{};
    GetClientRect(help.hwnd(), &client);
    EXPECT_EQ(client.right, 499);
    EXPECT_EQ(client.bottom, 400);
    for (const software::HelpLabel& l : software::HelpLabels())
        EXPECT_EQ(help.textOf(l.name), l.text ? l.text : config::kHomePageUrl) << l.name;
    // The address only looks like a link.
    clickAt(centreOf(help.findAs<ui::Control>("Label3")->hwnd()));
    pumpFor(200);
    EXPECT_TRUE(fake.shell.opened.empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace halvix::app
