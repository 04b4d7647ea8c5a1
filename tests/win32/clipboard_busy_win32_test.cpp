// Ctrl+C while another window holds the clipboard open: the error box says
// so, no success message appears, and the other program's text stays.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "app_fixture.h"
#include "clipboard_holder.h"
#include "real_input.h"
#include "summary/summary_formats.h"
#include "ui/clipboard.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

using wintest::ClipboardHolder;
using wintest::kHeldText;

class ClipboardBusyTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startShown();
    }
    // Ctrl+C on the main window, until the copy has run and said something.
    void copyWithCtrlC() {
        bool ran = false;
        form().commandObserver = [&](ui::CommandId c) { ran = ran || c == cmd::CopyToClipboard; };
        bringToFront(form().hwnd());
        pressChord({VK_CONTROL, 'C'});
        const bool answered = pumpUntil([&] { return ran && (!errors.empty() || !messages.empty()); }, 10000);
        form().commandObserver = nullptr;
        ASSERT_TRUE(answered);
    }
};

TEST_F(ClipboardBusyTest, CtrlCWhileAnotherWindowHoldsTheClipboardShowsAnErrorAndLeavesItsText) {
    ClipboardHolder holder;
    ASSERT_TRUE(holder.waitHeld());
    ASSERT_NO_FATAL_FAILURE(copyWithCtrlC());
    EXPECT_EQ(errors, std::vector<std::string>{summary::kClipboardBusyMessage});
    EXPECT_TRUE(messages.empty()) << "no success claimed: " << (messages.empty() ? "" : messages.front());
    holder.release();
    EXPECT_EQ(ui::ClipboardText(form().hwnd()), kHeldText);
}

// Once the clipboard is free again the same key copies and says so.
TEST_F(ClipboardBusyTest, CtrlCCopiesOnceTheClipboardIsFree) {
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.waitHeld());
    }
    ASSERT_NO_FATAL_FAILURE(copyWithCtrlC());
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(messages, std::vector<std::string>{summary::kCopiedToClipboardMessage});
    EXPECT_NE(ui::ClipboardText(form().hwnd()).find("Windows"), std::string::npos);
}

}  // namespace
}  // namespace halvix::app
