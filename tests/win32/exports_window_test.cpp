// The summary's outputs and the personal window, driven in process through
// the real windows; the save dialogs are answered by the test.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "ui/clipboard.h"

namespace halvix::app {
namespace {

// Splits at CR LF and drops the line ends: "a\r\nb\r\n" gives "a" and "b", with start ending at 6,
// the size. Text after the last CR LF is not returned but fails the check below. An empty string
// gives no lines and passes.
std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = s.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(s.substr(start, end - start));
    EXPECT_EQ(start, s.size()) << "the last line ends with CR LF too";
    return out;
}

class ExportsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Set before start(), so whatever the windows read while they are being made already finds
        // this name.
        fake.system.computer = "PC-42";
        start();
    }
    // The answer stays installed until the next call replaces it, so one call can serve several
    // dialogs. File, filter and result are captured by value because the lambda outlives this
    // call.
    void answerDialogs(const std::string& file, int filterIndex, bool confirm = true) {
        ui::SaveDialog::testAnswer = [=, this](ui::SaveDialog& d) {
            ++dialogsShown;
            // Info1 is read while the dialog is up, which tells a refresh made before the dialog
            // from one made after it.
            valueWhenDialogShown = form().textOf("Info1");
            d.fileName = file;
            d.filterIndex = filterIndex;
            return confirm;
        };
    }

    // Shows that the dialog was reached; without it a cancelled save would look the same as a save
    // that never asked.
    int dialogsShown = 0;
    std::string valueWhenDialogShown;
};

TEST_F(ExportsTest, CopyToClipboardPutsTwentyNineLinesAsText) {
    form().CopyToClipboard();
    const auto got = lines(ui::ClipboardText(form().hwnd()));
    ASSERT_EQ(got.size(), 29u);
    // The label is padded to 20 characters before the tab: "Windows:" has 8, so 12 blanks follow.
    EXPECT_EQ(got[0], "Windows:            \tWindows XP5.1 (Build 2600) Service Pack 3");
    EXPECT_EQ(got[16], "Hard Disks - Free:  \t");  // 19 characters and one blank
    EXPECT_EQ(messages, std::vector<std::string>{"System Information copied to clipboard."});
}

TEST_F(ExportsTest, SaveFollowsTheFilterNotTheExtensionAndRefreshesAfterTheDialog) {
    // Name and filter disagree on purpose: filter 2 writes quoted, comma-separated fields although
    // the name ends in .txt, and below filter 1 writes plain text into a .csv.
    answerDialogs("summary.txt", 2);
    form().SaveSummary();
    EXPECT_EQ(valueWhenDialogShown, "") << "the Refresh runs only once the dialog is confirmed";
    const auto got = lines(fake.devices.files["summary.txt"]);
    ASSERT_EQ(got.size(), 29u);
    EXPECT_EQ(got[0], "\"Windows\",\"Windows XP5.1 (Build 2600) Service Pack 3\"");

    answerDialogs("summary.csv", 1);
    form().SaveSummary();
    EXPECT_EQ(lines(fake.devices.files["summary.csv"])[0], "Windows: Windows XP5.1 (Build 2600) Service Pack 3");
}

TEST_F(ExportsTest, CancelledSaveWritesAndRefreshesNothing) {
    answerDialogs("never.txt", 1, false);
    form().SaveSummary();
    EXPECT_EQ(dialogsShown, 1);
    EXPECT_TRUE(fake.devices.files.empty());
    EXPECT_EQ(form().textOf("Info1"), "");
}

TEST_F(ExportsTest, SaveToAFileThatCannotBeCreatedShowsTheError) {
    fake.devices.createErrors["Q:\\x.txt"] = {5, "Q:\\x.txt", "Access is denied"};
    answerDialogs("Q:\\x.txt", 1);
    // Sent as the menu item's own command. SendMessage returns once the window has handled it, so
    // the error can be checked at once.
    SendMessageA(form().hwnd(), WM_COMMAND, form().findAs<ui::MenuItem>("Save1")->id(), 0);
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot create file \"Q:\\x.txt\". Access is denied"});
}

TEST_F(ExportsTest, HtmlTitleHasTheComputerNameOnlyAfterThePersonalWindowWasOpened) {
    answerDialogs("page.htm", 1);
    form().ExportHtml();
    EXPECT_NE(valueWhenDialogShown, "") << "Export to HTML refreshes before its dialog";
    auto page = lines(fake.devices.files["page.htm"]);
    ASSERT_EQ(page.size(), 246u);
    EXPECT_EQ(page[4], "<title>Halvix for PC:</title>");

    form().ShowPersonalInfo();
    EXPECT_TRUE(windows->personalWindow().visible());
    // The answer given above still holds, so this export goes to page.htm again and the title is
    // read from the new contents.
    form().ExportHtml();
    page = lines(fake.devices.files["page.htm"]);
    EXPECT_EQ(page[4], "<title>Halvix for PC:PC-42</title>");
}

TEST_F(ExportsTest, CancelledExportStillRefreshed) {
    answerDialogs("page.htm", 1, false);
    form().ExportHtml();
    EXPECT_TRUE(fake.devices.files.empty());
    // The opposite of a cancelled SaveSummary, which leaves Info1 empty.
    EXPECT_EQ(form().textOf("Info1"), "Windows XP5.1 (Build 2600) Service Pack 3");
}

// The window is made on its first use and shown at once: the uptime is there
// before the timer's first tick.
TEST_F(ExportsTest, ThePersonalWindowShowsTheUptimeWhenFirstShown) {
    // Asked through personalIfMade() because personalWindow() makes the window itself, which would
    // spoil the first use tested here.
    ASSERT_EQ(windows->personalIfMade(), nullptr);
    // In milliseconds: 93,784 s is one day (86,400 s) and 7,384 s, that is 2 h, 3 min and 4 s.
    // Edit3 leaves out the day.
    fake.system.ticks = 93'784'000;
    form().ShowPersonalInfo();
    ASSERT_TRUE(windows->personalWindow().visible());
    EXPECT_EQ(windows->personalWindow().textOf("Edit3"), "02:03:04");
}

TEST_F(ExportsTest, PersonalWindowRowsAndTheUptimeTick) {
    // Makes the window without showing it, so the ticks below reach a hidden window.
    auto& personal = windows->personalWindow();
    fake.system.ticks = 93'784'000;
    personal.OnTimer();
    EXPECT_EQ(personal.textOf("Edit3"), "02:03:04");
    fake.system.ticks += 1000;
    // The timer message is sent by hand and the fake clock moved by exactly one second, so the
    // test does not wait for real time.
    SendMessageA(personal.hwnd(), WM_TIMER, personal.Timer1->id(), 0);
    EXPECT_EQ(personal.textOf("Edit3"), "02:03:05");
    EXPECT_TRUE(personal.Timer1->enabled()) << "the uptime runs while hidden";
    EXPECT_EQ(personal.textOf("Desc1"), "Computer Name");
    EXPECT_EQ(personal.textOf("edit4"), "System Uptime");
    // The captions above are there before this call; the values below are checked after it.
    personal.Refresh();
    EXPECT_EQ(personal.textOf("Info1"), "PC-42");
    EXPECT_EQ(personal.textOf("Info2"), "root");
}

}  // namespace
}  // namespace halvix::app
