// The list printout through the print dialog onto a PostScript file printer,
// read back with Ghostscript: the texts of every page and the page count.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "common/error.h"
#include "fakes/fake_platform.h"
#include "file_printer.h"
#include "print_dialog_input.h"
#include "ui/gdi_surface.h"
#include "ui/list_print.h"

namespace halvix::ui {
namespace {

struct ListPrintTest : ::testing::Test {
    void SetUp() override { PrintDialog::forgetLastChoice(); }
    void TearDown() override {
        PrintDialog::testAnswer = nullptr;
        PrintDialog::forgetLastChoice();
    }
};

TableModel deviceTable(int rows) {
    TableModel t;
    t.setColumns({{"Driver", 200}, {"Provider", 150}, {"Version", 150}});
    for (int i = 0; i < rows; ++i) t.addRow({"Row" + std::to_string(i) + "x", {"Maker", "1.0"}});
    return t;
}

TEST_F(ListPrintTest, CancelledDialogPrintsNothing) {
    wintest::PrintFolder folder;
    wintest::FilePrinter printer("Halvix List Cancel", folder.unix + "/cancel.ps");
    ASSERT_TRUE(printer.ok());
    int asked = 0;
    PrintDialog::testAnswer = [&](PrintDialog& d) {
        ++asked;
        d.printerName = printer.name();
        return false;
    };
    fakes::FakePlatform fake;
    PrintDialog dialog;
    PrintListView(nullptr, deviceTable(3), {}, "Device Info", dialog, fake.platform);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(GetFileAttributesA((folder.windows + "\\cancel.ps").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ListPrintTest, PrintsEveryRowOnLandscapePagesWithTheirPageLines) {
    wintest::PrintFolder folder;
    wintest::FilePrinter printer("Halvix List Printer", folder.unix + "/list.ps");
    ASSERT_TRUE(printer.ok()) << GetLastError();
    PrintDialog::testAnswer = [&](PrintDialog& d) {
        d.printerName = printer.name();
        d.copies = 1;
        return true;
    };
    fakes::FakePlatform fake;
    fake.system.now = {2026, 12, 21, 2, 30, 0, 0};
    PrintDialog dialog;
    // About 39 rows fit a landscape A4 page in 10-point type: 60 take two pages.
    PrintListView(nullptr, deviceTable(60), {}, "Device Info", dialog, fake.platform);

    const std::string ps = fakes::ReadWholeFile(folder.windows + "\\list.ps");
    ASSERT_EQ(ps.rfind("%!PS-Adobe", 0), 0u) << ps.substr(0, 200);
    EXPECT_EQ(wintest::countOf(ps, "\n%%Page: "), 2);
    EXPECT_NE(ps.find("%%Orientation: Landscape"), std::string::npos);

    const auto reading = wintest::ghostscriptReading(folder, "list.ps", true);
    if (!reading || reading->rfind("GS", 0) != 0) HALVIX_SKIP_OR_FAIL_WITHOUT_GHOSTSCRIPT();
    const std::string letters = wintest::lettersOf(reading->substr(2));
    EXPECT_EQ(wintest::countOf(letters, "DeviceInfo"), 2) << *reading;
    EXPECT_EQ(wintest::countOf(letters, "DriverProviderVersion"), 2) << *reading;
    EXPECT_NE(letters.find("Date21122026Page12"), std::string::npos) << *reading;
    EXPECT_NE(letters.find("Date21122026Page22"), std::string::npos) << *reading;
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(wintest::countOf(letters, "Row" + std::to_string(i) + "xMaker10"), 1) << i << "\n" << *reading;
    EXPECT_EQ(wintest::lastLine(*reading), "2") << *reading;
}

struct TwoPrinters {
    wintest::PrintFolder folder;
    wintest::FilePrinter first{"Halvix List First", folder.unix + "/first.ps"};
    wintest::FilePrinter second{"Halvix List Second", folder.unix + "/second.ps"};
    std::string file(const char* name) const { return fakes::ReadWholeFile(folder.windows + "\\" + name); }
};

// The printer picked in the dialog with real clicks and keys gets the job;
// the next dialog opens on it.
TEST_F(ListPrintTest, ThePrinterPickedInTheDialogGetsTheJobAndTheNextDialogOpensOnIt) {
    TwoPrinters p;
    ASSERT_TRUE(p.first.ok() && p.second.ok()) << GetLastError();
    p.first.makeDefault();
    fakes::FakePlatform fake;
    PrintDialog dialog;
    {
        wintest::PrintDialogAnswer answer(p.second.name());
        PrintListView(nullptr, deviceTable(3), {}, "Device Info", dialog, fake.platform);
        answer.join();
        ASSERT_TRUE(answer.appeared()) << answer.problem();
        EXPECT_TRUE(answer.done()) << answer.problem();
        EXPECT_EQ(answer.problem(), "");
        EXPECT_EQ(answer.openedOn(), p.first.name()) << "first on the default printer";
    }
    EXPECT_EQ(dialog.printerName, p.second.name());
    EXPECT_NE(p.file("second.ps").find("%%EOF"), std::string::npos);
    EXPECT_EQ(GetFileAttributesA((p.folder.windows + "\\first.ps").c_str()), INVALID_FILE_ATTRIBUTES);
    DeleteFileA((p.folder.windows + "\\second.ps").c_str());

    // Another dialog of this run (the other list window's) opens on the printer chosen last.
    PrintDialog other;
    {
        wintest::PrintDialogAnswer answer("");
        PrintListView(nullptr, deviceTable(3), {}, "Installed Applications", other, fake.platform);
        answer.join();
        ASSERT_TRUE(answer.appeared()) << answer.problem();
        EXPECT_EQ(answer.openedOn(), p.second.name());
    }
    EXPECT_NE(p.file("second.ps").find("%%EOF"), std::string::npos);
    EXPECT_EQ(GetFileAttributesA((p.folder.windows + "\\first.ps").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The printer's settings as the dialog gave them, with the paper of the user's
// choice: `landscape` says which orientation the user had picked. Changed in a
// copy only: handing them to the driver here would make them its defaults
// under Wine, which keeps the last settings it was given.
std::vector<char> letterSettings(const std::string& printer, bool landscape) {
    HANDLE h = nullptr;
    if (!OpenPrinterA(const_cast<char*>(printer.c_str()), &h, nullptr)) return {};
    char* name = const_cast<char*>(printer.c_str());
    const LONG size = DocumentPropertiesA(nullptr, h, name, nullptr, nullptr, 0);
    std::vector<char> mode(size > 0 ? static_cast<std::size_t>(size) : 0);
    auto* dm = reinterpret_cast<DEVMODEA*>(mode.data());
    if (mode.empty() || DocumentPropertiesA(nullptr, h, name, dm, nullptr, DM_OUT_BUFFER) != IDOK) mode.clear();
    if (!mode.empty()) {
        dm->dmFields = (dm->dmFields | DM_PAPERSIZE | DM_ORIENTATION) & ~(DM_FORMNAME | DM_PAPERLENGTH | DM_PAPERWIDTH);
        dm->dmPaperSize = DMPAPER_LETTER;
        dm->dmOrientation = static_cast<short>(landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    }
    ClosePrinter(h);
    return mode;
}

// Paper (and the rest of the dialog's settings) survive into the job; only
// the orientation is forced to landscape.
TEST_F(ListPrintTest, ThePaperChosenInTheDialogReachesThePrinterInLandscape) {
    wintest::PrintFolder folder;
    wintest::FilePrinter printer("Halvix List Letter", folder.unix + "/letter.ps");
    ASSERT_TRUE(printer.ok()) << GetLastError();
    const std::vector<char> settings = letterSettings(printer.name(), false);
    ASSERT_FALSE(settings.empty());
    PrintDialog::testAnswer = [&](PrintDialog& d) {
        d.printerName = printer.name();
        d.settings = settings;
        return true;
    };
    fakes::FakePlatform fake;
    PrintDialog dialog;
    PrintListView(nullptr, deviceTable(3), {}, "Device Info", dialog, fake.platform);
    const std::string ps = fakes::ReadWholeFile(folder.windows + "\\letter.ps");
    ASSERT_EQ(ps.rfind("%!PS-Adobe", 0), 0u) << ps.substr(0, 200);
    EXPECT_NE(ps.find("%%BeginFeature: *PageSize Letter"), std::string::npos) << ps.substr(0, 1500);
    EXPECT_NE(ps.find("%%BoundingBox: 18 36 594 756"), std::string::npos) << "Letter's printable area";
    EXPECT_EQ(ps.find("*PageSize A4"), std::string::npos) << "no A4 page";
    EXPECT_NE(ps.find("%%Orientation: Landscape"), std::string::npos);
}

TEST_F(ListPrintTest, WithoutAnyPrinterTheDialogSaysSo) {
    fakes::FakePlatform fake;
    PrintDialog dialog;
    wintest::PrintDialogAnswer cancel("", false);  // should a printer be left over from elsewhere
    try {
        PrintListView(nullptr, deviceTable(3), {}, "Device Info", dialog, fake.platform);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), kNoPrinterMessage);
    }
}

}  // namespace
}  // namespace halvix::ui
