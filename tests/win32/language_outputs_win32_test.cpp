// The labels of the language last chosen reach every output: they survive a
// Refresh, and an accented French label arrives byte for byte (code page
// 1252) in the text file, the CSV file, the HTML page, the clipboard and the
// printed report.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app_fixture.h"
#include "ui/clipboard.h"

namespace halvix::app {
namespace {

// Row 8 in French: é is byte E9 in code page 1252.
const std::string kAccentedBytes = std::string("R") + char(0xE9) + "solution de l'" + char(0xE9) + "cran";

class LanguageOutputsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
        start();
        form().UseFrench();
    }
    void answer(const std::string& file, int filterIndex) {
        ui::SaveDialog::testAnswer = [=](ui::SaveDialog& d) {
            d.fileName = file;
            d.filterIndex = filterIndex;
            return true;
        };
    }
};

TEST_F(LanguageOutputsTest, TheFrenchLabelIsCodePage1252BytesOnTheSheet) {
    EXPECT_EQ(form().textOf("Desc8"), kAccentedBytes);
}

TEST_F(LanguageOutputsTest, LabelsSurviveARefreshWhichFillsOnlyTheValues) {
    form().Refresh();
    EXPECT_EQ(form().textOf("Desc6"), "Cartes son");
    EXPECT_EQ(form().textOf("Desc8"), kAccentedBytes);
    EXPECT_EQ(form().textOf("Desc23"), "Num\xE9ro de s\xE9rie");
    EXPECT_EQ(form().textOf("Info1"), "Windows XP5.1 (Build 2600) Service Pack 3");
    form().UseEnglish();
    form().Refresh();
    EXPECT_EQ(form().textOf("Desc10"), "Network Adapter");
    EXPECT_EQ(form().textOf("Desc8"), "Screen Resolution");
}

TEST_F(LanguageOutputsTest, TheAccentedLabelReachesEveryOutputByteForByte) {
    answer("summary.txt", 1);
    form().SaveSummary();
    EXPECT_NE(fake.devices.files["summary.txt"].find("\r\n" + kAccentedBytes + ": "), std::string::npos);

    answer("summary.csv", 2);
    form().SaveSummary();
    EXPECT_NE(fake.devices.files["summary.csv"].find("\r\n\"" + kAccentedBytes + "\",\""), std::string::npos);

    answer("summary.html", 1);
    form().ExportHtml();
    EXPECT_NE(fake.devices.files["summary.html"].find("<b>" + kAccentedBytes), std::string::npos);
    EXPECT_NE(fake.devices.files["summary.html"].find("<b>Fabricant"), std::string::npos);

    form().CopyToClipboard();
    // Longer than 18 characters: no blanks before the TAB.
    EXPECT_NE(ui::ClipboardText(form().hwnd()).find("\r\n" + kAccentedBytes + ": \t"), std::string::npos);

    form().PrintReport();
    ASSERT_TRUE(windows->printPreview().shown());
    EXPECT_EQ(windows->printPreview().shown()->find("QRDesc8")->caption, kAccentedBytes);
    EXPECT_EQ(windows->printPreview().shown()->find("QRDesc6")->caption, "Cartes son");
}

}  // namespace
}  // namespace halvix::app
