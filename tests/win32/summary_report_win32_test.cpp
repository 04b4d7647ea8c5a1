// The printed summary report under Wine: Print fills the report after a
// Refresh and opens one preview; the preview prints to a PostScript file
// printer and Quick Print prints the window's picture, both read back with
// Ghostscript; Quick Print hides the bars and puts them back.
#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
#include <string>

#include "app_fixture.h"
#include "common/error.h"
#include "file_printer.h"
#include "print_dialog_input.h"
#include "real_input.h"
#include "ui/dialogs.h"
#include "ui/gdi_surface.h"
#include <winspool.h>
#include <commctrl.h>

namespace halvix::app {
namespace {

using namespace halvix::testing;

using wintest::ghostscriptReading;
using wintest::lastLine;
using wintest::lettersOf;
using wintest::PrintFolder;

class SummaryReportTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
        startShown();
        pumpFor(50);
    }
    report::PrintPreview& preview() { return windows->printPreview(); }
    // Through the window procedure, as a menu item sends it: errors reach the error box.
    void send(ui::CommandId c) {
        SendMessageA(form().hwnd(), WM_COMMAND, c, 0);
        pumpFor(30);
    }
    int previewWindows() {
        int n = 0;
        for (HWND w = FindWindowExA(nullptr, nullptr, "TQuickReport4", nullptr); w;
             w = FindWindowExA(nullptr, w, "TQuickReport4", nullptr))
            if (IsWindowVisible(w)) ++n;
        return n;
    }
};

TEST_F(SummaryReportTest, PrintRefreshesFillsTheBoxesAndOpensThePreview) {
    ASSERT_EQ(form().sheet().value(1), "");
    send(cmd::PrintReport);
    ASSERT_TRUE(preview().visible());
    ASSERT_TRUE(preview().shown());
    const auto& shown = *preview().shown();
    EXPECT_EQ(shown.find("QRInfo1")->caption, "Windows XP5.1 (Build 2600) Service Pack 3");
    EXPECT_EQ(shown.find("QRDesc1")->caption, "Windows");
    EXPECT_EQ(shown.find("QRDesc29")->caption, "Modems");
    EXPECT_FALSE(shown.dateTime().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SummaryReportTest, AfterFrenchTheBoxesCarryTheFrenchLabels) {
    send(cmd::UseFrench);
    send(cmd::PrintReport);
    ASSERT_TRUE(preview().shown());
    EXPECT_EQ(preview().shown()->find("QRDesc22")->caption, "Produit");
    EXPECT_EQ(preview().shown()->find("QRDesc8")->caption, "R\xe9solution de l'\xe9" "cran");
    EXPECT_EQ(preview().shown()->find("QRLabel1")->caption, "Halvix");
}

// The Refresh and the filling run again; the open preview keeps its page.
TEST_F(SummaryReportTest, PrintWhileThePreviewIsOpenOpensNoSecondOne) {
    send(cmd::PrintReport);
    ASSERT_EQ(previewWindows(), 1);
    fake.system.versionInfo = {5, 0, 2195, 2, "Service Pack 4"};
    send(cmd::PrintReport);
    EXPECT_EQ(previewWindows(), 1);
    EXPECT_EQ(preview().report().find("QRInfo1")->caption, "Windows 2000 5.0 (Build 2195) Service Pack 4");
    EXPECT_EQ(preview().shown()->find("QRInfo1")->caption, "Windows XP5.1 (Build 2600) Service Pack 3");
    preview().hide();
    send(cmd::PrintReport);
    EXPECT_EQ(preview().shown()->find("QRInfo1")->caption, "Windows 2000 5.0 (Build 2195) Service Pack 4");
}

TEST_F(SummaryReportTest, ThePreviewsButtonsZoomAndItsPrintButtonPrintsThePage) {
    PrintFolder folder;
    wintest::FilePrinter printer("Halvix Report Printer", folder.unix + "/report.ps");
    ASSERT_TRUE(printer.ok()) << GetLastError();
    printer.makeDefault();
    send(cmd::PrintReport);
    ASSERT_TRUE(preview().visible());
    bringToFront(preview().hwnd());
    EXPECT_EQ(preview().zoomPercent(), 100);
    clickAt(centreOf(preview().findAs<ui::Control>("ZoomIn1")->hwnd()));
    EXPECT_TRUE(pumpUntil([&] { return preview().zoomPercent() == 150; }));
    clickAt(centreOf(preview().findAs<ui::Control>("ZoomOut1")->hwnd()));
    EXPECT_TRUE(pumpUntil([&] { return preview().zoomPercent() == 100; }));
    clickAt(centreOf(preview().findAs<ui::Control>("WholePage1")->hwnd()));
    EXPECT_TRUE(pumpUntil([&] { return preview().zoomPercent() < 100; }));
    // Print asks for the printer first: the system's print dialog, answered with real input.
    wintest::PrintDialogAnswer answer(printer.name());
    clickAt(centreOf(preview().findAs<ui::Control>("Print1")->hwnd()));
    const std::string path = folder.windows + "\\report.ps";
    EXPECT_TRUE(pumpUntil([&] { return fakes::ReadWholeFile(path).find("%%EOF") != std::string::npos; }, 20000));
    answer.join();
    EXPECT_TRUE(answer.appeared()) << answer.problem();
    EXPECT_EQ(answer.problem(), "");
    EXPECT_TRUE(errors.empty()) << errors.front();
    const std::string ps = fakes::ReadWholeFile(path);
    ASSERT_EQ(ps.rfind("%!PS-Adobe", 0), 0u) << ps.substr(0, 200);
    EXPECT_NE(ps.find("%%BeginFeature: *PageSize A4"), std::string::npos);
    EXPECT_NE(ps.find("%%Orientation: Portrait"), std::string::npos);

    const auto reading = ghostscriptReading(folder, "report.ps");
    if (!reading || reading->rfind("GS", 0) != 0) HALVIX_SKIP_OR_FAIL_WITHOUT_GHOSTSCRIPT();
    const std::string letters = lettersOf(reading->substr(2));
    EXPECT_EQ(letters.find("Halvix"), 0u) << *reading;
    EXPECT_NE(letters.find("WindowsWindowsXP51Build2600ServicePack3"), std::string::npos) << *reading;
    EXPECT_NE(letters.find("Modems"), std::string::npos) << *reading;
    EXPECT_NE(letters.find("httpwwwhalvixexample"), std::string::npos) << *reading;
    EXPECT_EQ(lastLine(*reading), "1") << *reading;
    clickAt(centreOf(preview().findAs<ui::Control>("Close1")->hwnd()));
    EXPECT_TRUE(pumpUntil([&] { return !preview().visible(); }));
}

// A wheel message scrolls the page one line, however far the wheel turned.
TEST_F(SummaryReportTest, TheWheelScrollsThePreviewALinePerTurn) {
    send(cmd::PrintReport);
    ASSERT_TRUE(preview().visible());
    bringToFront(preview().hwnd());
    const HWND page = preview().hwnd();
    ASSERT_EQ(GetScrollPos(page, SB_VERT), 0);
    wheelAt(centreOf(page), 1);
    ASSERT_TRUE(pumpUntil([&] { return GetScrollPos(page, SB_VERT) > 0; })) << "the wheel did not scroll";
    const int line = GetScrollPos(page, SB_VERT);
    wheelAt(centreOf(page), 3);
    ASSERT_TRUE(pumpUntil([&] { return GetScrollPos(page, SB_VERT) != line; }));
    EXPECT_EQ(GetScrollPos(page, SB_VERT), 2 * line);
    wheelAt(centreOf(page), -1);
    ASSERT_TRUE(pumpUntil([&] { return GetScrollPos(page, SB_VERT) == line; }));
}

// The printer and copies come from the dialog; the paper is A4 in portrait,
// as the report is laid out, whatever the dialog's settings say.
TEST_F(SummaryReportTest, ThePreviewPrintsOnThePrinterOfItsDialogOnA4Portrait) {
    PrintFolder folder;
    wintest::FilePrinter other("Halvix Report Default", folder.unix + "/default.ps");
    wintest::FilePrinter printer("Halvix Report Chosen", folder.unix + "/chosen.ps");
    ASSERT_TRUE(other.ok() && printer.ok()) << GetLastError();
    other.makeDefault();
    // The chosen printer's settings with Letter in landscape, as a user might have left them.
    std::vector<char> settings;
    HANDLE h = nullptr;
    ASSERT_TRUE(OpenPrinterA(const_cast<char*>(printer.name().c_str()), &h, nullptr));
    char* name = const_cast<char*>(printer.name().c_str());
    settings.resize(static_cast<std::size_t>(DocumentPropertiesA(nullptr, h, name, nullptr, nullptr, 0)));
    auto* mode = reinterpret_cast<DEVMODEA*>(settings.data());
    ASSERT_EQ(DocumentPropertiesA(nullptr, h, name, mode, nullptr, DM_OUT_BUFFER), IDOK);
    mode->dmFields = (mode->dmFields | DM_PAPERSIZE | DM_ORIENTATION) & ~(DM_FORMNAME | DM_PAPERLENGTH | DM_PAPERWIDTH);
    mode->dmPaperSize = DMPAPER_LETTER;
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    ClosePrinter(h);
    int asked = 0;
    ui::PrintDialog::testAnswer = [&](ui::PrintDialog& d) {
        ++asked;
        d.printerName = printer.name();
        d.settings = settings;
        return true;
    };
    send(cmd::PrintReport);
    ASSERT_TRUE(preview().visible());
    SendMessageA(preview().hwnd(), WM_COMMAND, report::cmd::PrintReport, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
    const std::string ps = fakes::ReadWholeFile(folder.windows + "\\chosen.ps");
    ASSERT_EQ(ps.rfind("%!PS-Adobe", 0), 0u) << ps.substr(0, 200);
    EXPECT_NE(ps.find("%%BeginFeature: *PageSize A4"), std::string::npos) << ps.substr(0, 1500);
    EXPECT_NE(ps.find("%%Orientation: Portrait"), std::string::npos);
    EXPECT_EQ(GetFileAttributesA((folder.windows + "\\default.ps").c_str()), INVALID_FILE_ATTRIBUTES);

    // Cancelled: nothing printed, nothing said.
    DeleteFileA((folder.windows + "\\chosen.ps").c_str());
    ui::PrintDialog::testAnswer = [](ui::PrintDialog&) { return false; };
    SendMessageA(preview().hwnd(), WM_COMMAND, report::cmd::PrintReport, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(GetFileAttributesA((folder.windows + "\\chosen.ps").c_str()), INVALID_FILE_ATTRIBUTES);
    preview().hide();
}

TEST_F(SummaryReportTest, WithoutAPrinterThePreviewsPrintButtonSaysSo) {
    send(cmd::PrintReport);
    ASSERT_TRUE(preview().visible());
    bringToFront(preview().hwnd());
    wintest::PrintDialogAnswer cancel("", false);  // should a printer be left over from elsewhere
    clickAt(centreOf(preview().findAs<ui::Control>("Print1")->hwnd()));
    EXPECT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage});
    preview().hide();
}

TEST_F(SummaryReportTest, QuickPrintPrintsTheWindowWithoutItsBarsAndPutsThemBack) {
    PrintFolder folder;
    wintest::FilePrinter printer("Halvix Quick Printer", folder.unix + "/quick.ps");
    ASSERT_TRUE(printer.ok()) << GetLastError();
    printer.makeDefault();
    ShowWindow(form().hwnd(), SW_MAXIMIZE);
    HWND coolBar = FindWindowExA(form().hwnd(), nullptr, REBARCLASSNAMEA, nullptr);
    HWND status = form().findAs<ui::Control>("StatusBar1")->hwnd();
    ASSERT_TRUE(coolBar);
    bool seen = false;
    form().beforeQuickPrint = [&] {
        seen = true;
        EXPECT_FALSE(IsWindowVisible(coolBar));
        EXPECT_FALSE(IsWindowVisible(status));
        EXPECT_TRUE(IsZoomed(form().hwnd()));
        RECT client{}, box{};
        GetClientRect(form().hwnd(), &client);
        GetWindowRect(form().findAs<ui::Control>("ScrollBox1")->hwnd(), &box);
        EXPECT_EQ(box.bottom - box.top, client.bottom) << "the sheet fills the client area";
    };
    // Checked as the command returns: under Xvfb without a window manager, Wine
    // later takes the maximized state back from the X window's own state.
    SendMessageA(form().hwnd(), WM_COMMAND, cmd::QuickPrint, 0);
    EXPECT_FALSE(IsZoomed(form().hwnd())) << "left in the normal state";
    EXPECT_TRUE(IsWindowVisible(coolBar));
    EXPECT_TRUE(IsWindowVisible(status));
    EXPECT_TRUE(seen);
    const std::string path = folder.windows + "\\quick.ps";
    EXPECT_TRUE(pumpUntil([&] { return fakes::ReadWholeFile(path).find("%%EOF") != std::string::npos; }, 10000));
    const auto reading = ghostscriptReading(folder, "quick.ps");
    if (!reading || reading->rfind("GS", 0) != 0) HALVIX_SKIP_OR_FAIL_WITHOUT_GHOSTSCRIPT();
    EXPECT_EQ(lastLine(*reading), "1") << *reading;
}

// A failure while printing still leaves the bars shown and the window restored.
TEST_F(SummaryReportTest, QuickPrintPutsTheBarsBackWhenPrintingFails) {
    HWND coolBar = FindWindowExA(form().hwnd(), nullptr, REBARCLASSNAMEA, nullptr);
    HWND status = form().findAs<ui::Control>("StatusBar1")->hwnd();
    form().beforeQuickPrint = [] { throw Error("printer on fire"); };
    SendMessageA(form().hwnd(), WM_COMMAND, cmd::QuickPrint, 0);
    EXPECT_EQ(errors, std::vector<std::string>{"printer on fire"});
    EXPECT_FALSE(IsZoomed(form().hwnd()));
    EXPECT_TRUE(IsWindowVisible(coolBar));
    EXPECT_TRUE(IsWindowVisible(status));
    // Without any printer the error box says so, and the same holds.
    form().beforeQuickPrint = nullptr;
    errors.clear();
    SendMessageA(form().hwnd(), WM_COMMAND, cmd::QuickPrint, 0);
    EXPECT_FALSE(IsZoomed(form().hwnd()));
    EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage});
    EXPECT_TRUE(IsWindowVisible(coolBar));
    EXPECT_TRUE(IsWindowVisible(status));
}

}  // namespace
}  // namespace halvix::app
