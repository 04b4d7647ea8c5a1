// The language tables against the real main window: every component they
// name exists there, and the window's own start-up texts are the table's.
#include <gtest/gtest.h>

#include "app/main_window_texts.h"
#include "app_fixture.h"
#include "ui/form_text_target.h"

namespace halvix::app {
namespace {

class MainWindowTextsTest : public AppFixture {};

TEST_F(MainWindowTextsTest, TheWindowIsBuiltWithTheStartTexts) {
    start();
    for (const ComponentText& t : MainWindowStartTexts()) {
        ASSERT_TRUE(form().find(t.component)) << t.component;
        EXPECT_EQ(text(t.component), t.text) << t.component;
    }
    for (const ComponentText& t : MainWindowToolHints()) {
        auto* button = form().findAs<ui::ToolButton>(t.component);
        ASSERT_TRUE(button) << t.component;
        EXPECT_EQ(button->hint, t.text) << t.component;
    }
}

TEST_F(MainWindowTextsTest, EachLanguageFindsAllItsComponents) {
    start();
    ui::FormTextTarget window(form());
    EXPECT_EQ(ApplyLanguage(Language::French, window), std::vector<std::string>{});
    EXPECT_EQ(text("Help1"), "&?");
    EXPECT_EQ(text("Desc8"), "R\xE9solution de l'\xE9" "cran");
    EXPECT_EQ(ApplyLanguage(Language::English, window), std::vector<std::string>{});
    EXPECT_EQ(text("Refresh1"), "&System");
    EXPECT_EQ(text("ExporttoHTML1"), "Export to HTML");
    EXPECT_EQ(text("Label1"), "Item");
}

}  // namespace
}  // namespace halvix::app
