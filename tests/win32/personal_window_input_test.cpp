// The personal information window driven with real clicks and keys: each menu
// item, the short-cut and the link reach their commands and do what they show.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "common/config.h"
#include "real_input.h"
#include "ui/gdi_surface.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

class PersonalWindowInputTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.system.computer = "OFFICE-PC";
        start();
        form().show();
        personal().commandObserver = [this](ui::CommandId c) { ran.push_back(c); };
    }
    ui::Form& personal() { return windows->personalWindow(); }
    // Shown by its main-window command, in front, its rows cleared.
    void open() {
        ran.clear();
        bringToFront(form().hwnd());
        typeKey(VK_F6);
        ASSERT_TRUE(pumpUntil([&] { return personal().visible(); }));
        personal().findAs<ui::Control>("Info1")->setText("");
        bringToFront(personal().hwnd());
    }
    ui::CommandId menuCommand(int menu, int item) {
        return static_cast<ui::CommandId>(GetMenuItemID(GetSubMenu(GetMenu(personal().hwnd()), menu), item));
    }
    bool ranCommand(ui::CommandId c) {
        return pumpUntil([&] { return std::find(ran.begin(), ran.end(), c) != ran.end(); });
    }
    std::vector<ui::CommandId> ran;
};

TEST_F(PersonalWindowInputTest, RefreshByMenuAndByF5FillsTheRows) {
    open();
    chooseMenuItem(1, 0);  // View > Refresh
    ASSERT_TRUE(ranCommand(menuCommand(1, 0)));
    EXPECT_EQ(personal().textOf("Info1"), "OFFICE-PC");

    personal().findAs<ui::Control>("Info1")->setText("");
    typeKey(VK_F5);
    ASSERT_TRUE(ranCommand(menuCommand(1, 0)));
    EXPECT_EQ(personal().textOf("Info1"), "OFFICE-PC");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PersonalWindowInputTest, CloseHidesTheWindowWithoutDestroyingIt) {
    open();
    chooseMenuItem(0, 1);  // File > Close (the separator is skipped)
    ASSERT_TRUE(ranCommand(menuCommand(0, 2)));
    EXPECT_TRUE(pumpUntil([&] { return !personal().visible(); }));
    EXPECT_TRUE(IsWindow(personal().hwnd()));
}

TEST_F(PersonalWindowInputTest, QuickPrintWithoutAPrinterSaysSo) {
    open();
    chooseMenuItem(0, 0);  // File > Quick Print
    ASSERT_TRUE(ranCommand(menuCommand(0, 0)));
    EXPECT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage});
}

TEST_F(PersonalWindowInputTest, TheLinkOpensTheHomePage) {
    open();
    clickAt(centreOf(personal().findAs<ui::Control>("Label3")->hwnd()));
    ASSERT_TRUE(pumpUntil([&] { return !fake.shell.opened.empty(); }));
    EXPECT_EQ(fake.shell.opened.back().file, config::kHomePageUrl);
}

}  // namespace
}  // namespace halvix::app
