// The keyboard and the Language menu as a person uses them: Esc closes the
// window in front, Alt and a letter opens each menu of the bar in either
// language, and a language chosen from the menu leaves none of the other's
// texts behind.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <set>
#include <string>
#include <vector>

#include "app/window_texts.h"
#include "app_fixture.h"
#include "common/table_model.h"
#include "command_watch.h"
#include "real_input.h"
#include "software/window/apps_window.h"
#include "summary/summary_formats.h"
#include "ui/check_list.h"
#include "ui/drop_down_list.h"
#include "ui/tool_bar.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;

class KeyboardLanguageTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
        ui::SaveDialog::testAnswer = [](ui::SaveDialog&) { return false; };
        startShown();
        watch.watch(form());
    }
    // The menu of the bar at `index`, as the window shows it now.
    std::string barCaption(int index) {
        char caption[64] = {};
        GetMenuStringA(GetMenu(form().hwnd()), static_cast<UINT>(index), caption, sizeof caption, MF_BYPOSITION);
        return caption;
    }
    bool checked(const char* item) { return form().findAs<ui::MenuItem>(item)->checked(); }
    std::string hintPanel() { return form().statusText("StatusBar1", 6); }
    // Language is the bar's eighth menu; English its first item, French its second.
    void chooseLanguage(int item, ui::CommandId command) {
        watch.clear();
        bringToFront(form().hwnd());
        chooseMenuItem(7, item);
        ASSERT_TRUE(watch.waitFor(command));
    }
    CommandWatch watch;
};

TEST_F(KeyboardLanguageTest, FrenchThenEnglishFromTheMenuLeavesNoFrenchBehindAndTicksTheLanguage) {
    EXPECT_TRUE(checked("English1"));
    EXPECT_FALSE(checked("French1"));

    chooseLanguage(1, cmd::UseFrench);
    EXPECT_EQ(form().findAs<ui::MenuItem>("ExporttoHTML1")->text(), "Exporter (HTML)");
    EXPECT_EQ(form().findAs<ui::MenuItem>("QuickPrint1")->text(), "Impression rapide");
    EXPECT_EQ(form().textOf("Label2"), "D\xE9tails");
    EXPECT_EQ(form().textOf("Desc6"), "Cartes son");
    EXPECT_EQ(form().statusText("StatusBar1", 3).rfind("Verr. num : ", 0), 0u);
    EXPECT_EQ(form().findAs<ui::ToolButton>("Toolbutton14")->hint, "Quitter le programme");
    EXPECT_FALSE(checked("English1"));
    EXPECT_TRUE(checked("French1"));

    chooseLanguage(0, cmd::UseEnglish);
    // Not in the English table: back to the start-up texts.
    EXPECT_EQ(form().findAs<ui::MenuItem>("ExporttoHTML1")->text(), "Export to HTML");
    EXPECT_EQ(form().findAs<ui::MenuItem>("QuickPrint1")->text(), "Quick Print");
    EXPECT_EQ(form().findAs<ui::MenuItem>("French1")->text(), "French");
    EXPECT_EQ(form().textOf("Label2"), "Details");
    // The English table's own texts.
    EXPECT_EQ(form().findAs<ui::MenuItem>("Save1")->text(), "Save");
    EXPECT_EQ(form().textOf("Desc10"), "Network Adapter");
    EXPECT_EQ(form().statusText("StatusBar1", 3).rfind("Num Lock: ", 0), 0u);
    EXPECT_EQ(form().findAs<ui::ToolButton>("Toolbutton14")->hint, "Exit Program");
    EXPECT_TRUE(checked("English1"));
    EXPECT_FALSE(checked("French1"));
}

TEST_F(KeyboardLanguageTest, UntilTheFirstRefreshTheStatusBarSaysToPressF5InEitherLanguage) {
    EXPECT_NE(hintPanel().find("F5"), std::string::npos) << hintPanel();
    chooseLanguage(1, cmd::UseFrench);
    EXPECT_EQ(hintPanel(), "Appuyez sur F5 pour recueillir la configuration du PC.");
    watch.clear();
    typeKey(VK_F5);
    ASSERT_TRUE(watch.waitFor(cmd::Refresh));
    EXPECT_EQ(hintPanel(), "");
    chooseLanguage(0, cmd::UseEnglish);
    EXPECT_EQ(hintPanel(), "") << "gone for good once the sheet is filled";
}

// Alt and the menu's letter opens it on its first item; Enter runs that item.
TEST_F(KeyboardLanguageTest, AltAndEachMenusLetterOpensItInBothLanguages) {
    HMENU bar = GetMenu(form().hwnd());
    for (int language = 0; language < 2; ++language) {
        if (language == 1) chooseLanguage(1, cmd::UseFrench);
        for (int m = 0; m < GetMenuItemCount(bar); ++m) {
            const std::string caption = barCaption(m);
            const auto amp = caption.find('&');
            ASSERT_NE(amp, std::string::npos) << caption;
            const char letter = caption[amp + 1];
            const auto first = static_cast<ui::CommandId>(GetMenuItemID(GetSubMenu(bar, m), 0));
            for (ui::Form* f : {static_cast<ui::Form*>(&windows->helpWindow())}) f->hide();
            bringToFront(form().hwnd());
            watch.clear();
            if (letter == '?')
                pressChord({VK_MENU, VK_SHIFT, VK_OEM_2});  // "?" on the keyboard the tests type on
            else
                pressChord({VK_MENU, static_cast<WORD>(std::toupper(static_cast<unsigned char>(letter)))});
            typeKey(VK_RETURN);
            ASSERT_TRUE(watch.waitFor(first)) << caption;
            EXPECT_EQ(watch.ran.front(), first) << caption;
        }
    }
}

// Each window opened from the main window's commands, then closed by Esc as
// its close box would; the main window stays.
TEST_F(KeyboardLanguageTest, EscClosesEveryDetailWindowAndThePrintPreview) {
    struct Case {
        ui::CommandId open;
        ui::Form* (*window)(AppWindows&);
    };
    const Case cases[] = {
        {cmd::ShowPersonalInfo, [](AppWindows& w) -> ui::Form* { return &w.personalWindow(); }},
        {cmd::ShowMemory, [](AppWindows& w) -> ui::Form* { return &w.memoryWindow(); }},
        {cmd::ShowDisplay, [](AppWindows& w) -> ui::Form* { return &w.displayWindow(); }},
        {cmd::ShowDisks, [](AppWindows& w) -> ui::Form* { return &w.diskWindow(); }},
        {cmd::ShowApplications, [](AppWindows& w) -> ui::Form* { return &w.uninstallWindow(); }},
        {cmd::ShowCpu, [](AppWindows& w) -> ui::Form* { return &w.cpuWindow(); }},
        {cmd::ShowSound, [](AppWindows& w) -> ui::Form* { return &w.soundWindow(); }},
        {cmd::ShowStartupPrograms, [](AppWindows& w) -> ui::Form* { return &w.startupWindow(); }},
        {cmd::ShowDevices, [](AppWindows& w) -> ui::Form* { return &w.devicesWindow(); }},
        {cmd::ShowMeters, [](AppWindows& w) -> ui::Form* { return &w.metersWindow(); }},
        {cmd::ShowHelp, [](AppWindows& w) -> ui::Form* { return &w.helpWindow(); }},
        {cmd::PrintReport, [](AppWindows& w) -> ui::Form* { return &w.printPreview(); }},
    };
    for (const Case& c : cases) {
        PostMessageA(form().hwnd(), WM_COMMAND, c.open, 0);
        ui::Form* window = nullptr;
        ASSERT_TRUE(pumpUntil([&] { return (window = c.window(*windows)) && window->visible(); })) << c.open;
        bringToFront(window->hwnd());
        typeKey(VK_ESCAPE);
        EXPECT_TRUE(pumpUntil([&] { return !window->visible(); })) << window->className() << " stays open";
        EXPECT_TRUE(form().visible());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// An open drop-down list takes the first Esc to close itself; the second closes the window.
TEST_F(KeyboardLanguageTest, EscFirstClosesAnOpenDropDownList) {
    PostMessageA(form().hwnd(), WM_COMMAND, cmd::ShowDisks, 0);
    ui::Form& disk = windows->diskWindow();
    ASSERT_TRUE(pumpUntil([&] { return disk.visible(); }));
    bringToFront(disk.hwnd());
    HWND combo = disk.findAs<ui::Control>("cbDrive")->hwnd();
    clickAt(centreOf(combo));
    ASSERT_TRUE(pumpUntil([&] { return SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) != 0; }));
    typeKey(VK_ESCAPE);
    ASSERT_TRUE(pumpUntil([&] { return SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0) == 0; }));
    pumpFor(100);
    EXPECT_TRUE(disk.visible());
    typeKey(VK_ESCAPE);
    EXPECT_TRUE(pumpUntil([&] { return !disk.visible(); }));
}

std::string windowCaption(const ui::Form& f) {
    char caption[128] = {};
    GetWindowTextA(f.hwnd(), caption, sizeof caption);
    return caption;
}

// A window made before the choice and one made after it both follow the language.
TEST_F(KeyboardLanguageTest, DetailWindowsFollowTheLanguageChosenAndComeBackInEnglish) {
    ui::Form& memory = windows->memoryWindow();
    ui::Form& help = windows->helpWindow();
    typeKey(VK_F7);
    ASSERT_TRUE(pumpUntil([&] { return memory.visible(); }));
    EXPECT_EQ(windowCaption(memory), "Memory");
    bringToFront(memory.hwnd());
    typeKey(VK_ESCAPE);
    ASSERT_TRUE(pumpUntil([&] { return !memory.visible(); }));

    chooseLanguage(1, cmd::UseFrench);
    EXPECT_EQ(windowCaption(memory), "M\xE9moire");
    EXPECT_EQ(memory.findAs<ui::MenuItem>("File1")->text(), "Fichier");
    EXPECT_EQ(memory.findAs<ui::MenuItem>("Print1")->text(), "Impression rapide");
    EXPECT_EQ(memory.textOf("Label1"), "\xC9l\xE9ment");
    EXPECT_EQ(memory.textOf("Desc1"), "Physique totale");
    bringToFront(form().hwnd());
    pressChord({VK_MENU, VK_SHIFT, VK_OEM_2});  // the "?" menu, then its first item
    typeKey(VK_RETURN);
    ASSERT_TRUE(pumpUntil([&] { return help.visible(); }));
    EXPECT_EQ(windowCaption(help), "Aide");
    EXPECT_EQ(help.textOf("Label1"), "Utiliser Halvix");
    EXPECT_EQ(help.textOf("Label6").rfind("Pour commencer, appuyez sur F5", 0), 0u);

    chooseLanguage(0, cmd::UseEnglish);
    EXPECT_EQ(windowCaption(memory), "Memory");
    EXPECT_EQ(memory.findAs<ui::MenuItem>("Print1")->text(), "Quick Print");
    EXPECT_EQ(memory.textOf("Label1"), "Item");
    EXPECT_EQ(memory.textOf("Desc1"), "Physical Total");
    EXPECT_EQ(windowCaption(help), "Help");
    EXPECT_EQ(help.textOf("Label1"), "Using Halvix");
    EXPECT_EQ(help.textOf("Label6").rfind("The begin press F5", 0), 0u);
}

// Each tool button's caption fits its button in both languages: a cut one ends in "...".
TEST_F(KeyboardLanguageTest, ToolButtonCaptionsFitTheirButtonsInBothLanguages) {
    for (int language = 0; language < 2; ++language) {
        if (language == 1) chooseLanguage(1, cmd::UseFrench);
        for (const ToolButtonLayout& b : MainToolBarLayout()) {
            if (b.image < 0) continue;
            auto* button = form().findAs<ui::ToolButton>(b.name);
            HWND bar = button->toolbar();
            const RECT r = button->rect();
            const std::string caption = button->text();
            HDC dc = GetDC(bar);
            HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(bar, WM_GETFONT, 0, 0)));
            SIZE size{};
            GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
            SelectObject(dc, old);
            ReleaseDC(bar, dc);
            // The tool bar draws the caption inside the button less an edge on either side.
            EXPECT_LE(size.cx, r.right - r.left - 2 * GetSystemMetrics(SM_CXEDGE)) << caption;
        }
    }
}

// The heading of `list`'s column `column` as the control shows it.
std::string listHeading(const ui::Form& window, const char* list, int column) {
    char text[128] = {};
    LVCOLUMNA c{};
    c.mask = LVCF_TEXT;
    c.pszText = text;
    c.cchTextMax = sizeof text;
    SendMessageA(window.findAs<ui::Control>(list)->hwnd(), LVM_GETCOLUMNA, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&c));
    return text;
}

bool hasItem(const ui::Form& window, const char* checkList, const std::string& text) {
    for (const ui::CheckItem& item : window.findAs<ui::CheckList>(checkList)->items())
        if (item.text == text) return true;
    return false;
}

// Row labels, check list items, list headings, buttons and the boxes' texts all
// follow the Language menu, and English gives back the texts as built.
TEST_F(KeyboardLanguageTest, RowLabelsListHeadingsButtonsAndMessagesFollowTheLanguage) {
    ui::Form& cpu = windows->cpuWindow();
    ui::Form& devices = windows->devicesWindow();
    ui::Form& apps = windows->uninstallWindow();
    typeKey(VK_F11);
    ASSERT_TRUE(pumpUntil([&] { return cpu.visible(); }));
    ASSERT_TRUE(hasItem(cpu, "clbCPU", "Built-In FPU"));
    typeKey(VK_ESCAPE);
    ASSERT_TRUE(pumpUntil([&] { return !cpu.visible(); }));

    chooseLanguage(1, cmd::UseFrench);
    EXPECT_EQ(cpu.textOf("Desc3"), "Fournisseur");
    EXPECT_EQ(cpu.textOf("Label10"), "Cycles d'horloge du processeur");
    EXPECT_TRUE(hasItem(cpu, "clbCPU", "Unit\xE9 de calcul flottant int\xE9gr\xE9" "e"));
    EXPECT_FALSE(hasItem(cpu, "clbCPU", "Built-In FPU"));
    EXPECT_EQ(listHeading(devices, "ListView1", 0), "Pilote");
    EXPECT_EQ(listHeading(apps, "ListView1", 4), "Dossier d'installation");
    EXPECT_EQ(apps.findAs<ui::ToolButton>("ToolButton1")->text(), "D\xE9sinstaller");
    EXPECT_EQ(apps.findAs<ui::MenuItem>("DeleteEntry1")->text(), "Supprimer l'entr\xE9" "e");
    // A Refresh shown in French keeps the French items.
    bringToFront(form().hwnd());
    typeKey(VK_F11);
    ASSERT_TRUE(pumpUntil([&] { return cpu.visible(); }));
    EXPECT_TRUE(hasItem(cpu, "clbCPU", "Unit\xE9 de calcul flottant int\xE9gr\xE9" "e"));
    typeKey(VK_ESCAPE);
    ASSERT_TRUE(pumpUntil([&] { return !cpu.visible(); }));

    // Copy to clipboard's box; another program may hold the clipboard, and that box is French too.
    bringToFront(form().hwnd());
    pressChord({VK_CONTROL, 'C'});
    ASSERT_TRUE(pumpUntil([&] { return !messages.empty() || !errors.empty(); }));
    if (!messages.empty())
        EXPECT_EQ(messages.back(), "La configuration a \xE9t\xE9 copi\xE9" "e dans le presse-papiers.");
    else
        EXPECT_EQ(errors.back(), FrenchMessage(summary::kClipboardBusyMessage));
    messages.clear();
    errors.clear();

    chooseLanguage(0, cmd::UseEnglish);
    EXPECT_EQ(cpu.textOf("Desc3"), "Vendor");
    EXPECT_EQ(cpu.textOf("Label10"), "CPU clock cycles ");
    EXPECT_TRUE(hasItem(cpu, "clbCPU", "Built-In FPU"));
    EXPECT_EQ(listHeading(devices, "ListView1", 0), "Driver");
    EXPECT_EQ(listHeading(apps, "ListView1", 4), "Install Location");
    EXPECT_EQ(apps.findAs<ui::ToolButton>("ToolButton1")->text(), "Uninstall");
    EXPECT_EQ(apps.findAs<ui::MenuItem>("DeleteEntry1")->text(), "Delete Entry");
    bringToFront(form().hwnd());
    pressChord({VK_CONTROL, 'C'});
    ASSERT_TRUE(pumpUntil([&] { return !messages.empty() || !errors.empty(); }));
    if (!messages.empty())
        EXPECT_EQ(messages.back(), summary::kCopiedToClipboardMessage);
    else
        EXPECT_EQ(errors.back(), summary::kClipboardBusyMessage);
}

// The count a list window writes after each Refresh is in the language chosen,
// and so are the apps tool bar's tooltips.
TEST_F(KeyboardLanguageTest, TheListWindowsCountAndTheAppsTooltipsFollowTheLanguageAcrossARefresh) {
    fake.registry.loadFixture("uninstall");
    chooseLanguage(1, cmd::UseFrench);
    software::UninstallWindow& apps = windows->uninstallWindow();
    bringToFront(form().hwnd());
    typeKey(VK_F10);
    ASSERT_TRUE(pumpUntil([&] { return apps.visible(); }));
    const auto count = [&] { return apps.statusText("StatusBar1", 0); };
    const std::size_t before = apps.model().table().rowCount();
    ASSERT_GT(before, 0u);
    EXPECT_EQ(count(), "Nombre : " + std::to_string(before));
    EXPECT_EQ(apps.findAs<ui::ToolButton>("ToolButton2")->hint, "Supprimer l'entr\xE9" "e");

    // One more entry, then View > Refresh: the new number, still in French.
    fake.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
                       "New]\n\"DisplayName\"=\"New One\"\n");
    CommandWatch appsWatch;
    appsWatch.watch(apps);
    bringToFront(apps.hwnd());
    chooseMenuItem(1, 0);
    ASSERT_TRUE(appsWatch.waitFor(detail_cmd::Refresh));
    ASSERT_EQ(apps.model().table().rowCount(), before + 1);
    EXPECT_EQ(count(), "Nombre : " + std::to_string(before + 1));

    chooseLanguage(0, cmd::UseEnglish);
    EXPECT_EQ(count(), CountText(before + 1));
    EXPECT_EQ(apps.findAs<ui::ToolButton>("ToolButton2")->hint, "Delete Entry");
    EXPECT_EQ(apps.findAs<ui::ToolButton>("ToolButton1")->hint, "Uninstall");

    // A list window opened for the first time in French counts in French from its first Refresh.
    chooseLanguage(1, cmd::UseFrench);
    ui::ListForm& startup = windows->startupWindow();
    PostMessageA(form().hwnd(), WM_COMMAND, cmd::ShowStartupPrograms, 0);
    ASSERT_TRUE(pumpUntil([&] { return startup.visible(); }));
    CommandWatch startupWatch;
    startupWatch.watch(startup);
    bringToFront(startup.hwnd());
    chooseMenuItem(1, 0);
    ASSERT_TRUE(startupWatch.waitFor(detail_cmd::Refresh));
    EXPECT_EQ(startup.statusText("StatusBar1", 0).rfind("Nombre : ", 0), 0u) << startup.statusText("StatusBar1", 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every component a French table names is in its real window, and every label
// French rewrites is as wide as its new text and inside its parent.
TEST_F(KeyboardLanguageTest, EveryComponentTheFrenchTablesNameIsInItsWindowAndFitsThere) {
    chooseLanguage(1, cmd::UseFrench);
    ui::DetailForm* all[] = {&windows->aboutWindow(),  &windows->personalWindow(), &windows->memoryWindow(),
                             &windows->cpuWindow(),    &windows->displayWindow(),  &windows->diskWindow(),
                             &windows->devicesWindow(), &windows->uninstallWindow(), &windows->soundWindow(),
                             &windows->startupWindow(), &windows->helpWindow(),     &windows->metersWindow()};
    const std::set<std::string> shared = {"File1", "View1", "Refresh1", "Exit1", "Close1", "QuickPrint1"};
    for (ui::DetailForm* window : all) {
        SCOPED_TRACE(window->className());
        for (const ComponentText& t : DetailWindowFrenchTexts(window->className())) {
            const std::string name = t.component;
            if (name.empty() || shared.count(name)) continue;
            ui::Component* c = window->find(name);
            ASSERT_NE(c, nullptr) << name;
            EXPECT_EQ(c->text(), t.text) << name;
            auto* label = dynamic_cast<ui::Label*>(c);
            if (!label || !label->sizesToText()) continue;
            HDC dc = GetDC(label->hwnd());
            HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label->hwnd(), WM_GETFONT, 0, 0)));
            SIZE size{};
            GetTextExtentPoint32A(dc, t.text, static_cast<int>(std::string(t.text).size()), &size);
            SelectObject(dc, old);
            ReleaseDC(label->hwnd(), dc);
            const RECT r = label->bounds();
            RECT parent{};
            GetClientRect(GetParent(label->hwnd()), &parent);
            EXPECT_GE(r.right - r.left, size.cx) << name;
            EXPECT_LE(r.right, parent.right) << name;
        }
    }
}

}  // namespace
}  // namespace halvix::app
