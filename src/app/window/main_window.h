// The main window: cool bar with the tool bar, the scrolling summary sheet,
// the status bar, the menus and the commands that open the detail windows.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/launcher.h"
#include "app/main_commands.h"
#include "app/status_panels.h"
#include "app/summary_output.h"
#include "common/filtered_sheet.h"
#include "common/language.h"
#include "platform/platform.h"
#include "privacy/privacy_filter.h"
#include "summary/summary_sheet.h"
#include "ui/command_window.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/tool_bar.h"

namespace halvix::app {

struct AppWindows;

class MainWindow : public ui::CommandForm<MainWindowHandlers, ui::Form, MainCommand> {
public:
    MainWindow(platform::Platform& platform, const CommandLine& commandLine, AppWindows& windows);
    ~MainWindow() override;

    // Creates the window (hidden) and its components; runs FormCreate.
    void createWindow();

    // The summary sheet over the row edits, as the outputs read it: the real
    // values, also while Hide Personal Data shows them filtered.
    summary::SummarySheet& sheet();
    // The sheet on screen shown again through a fresh filter of `hiding`, or as gathered.
    void showSheet(const ValueFilterMaker& hiding);

    // Handlers.
    void Refresh() override;
    void OnTimer();
    void ScrollPageDown() override;
    void ScrollPageUp() override;
    void ToggleTransparentBackground() override;
    void OpenHomePage() override;
    void UseEnglish() override;
    void UseFrench() override;
    void ShowPersonalInfo() override;
    void ShowMemory() override;
    void ShowDisplay() override;
    void ShowDisks() override;
    void ShowApplications() override;
    void ShowCpu() override;
    void ShowSound() override;
    void ShowStartupPrograms() override;
    void ShowDevices() override;
    void ShowMetersModal() override;
    void ShowMeters() override;
    void ShowHelp() override;
    void OpenProductPage() override;
    void ShowAbout() override;
    void Exit() override;
    void SaveSummary() override;
    void CopyToClipboard() override;
    void ExportHtml() override;
    void ExportJson() override;
    void ToggleHidePersonalData() override;
    void PrintReport() override;
    void QuickPrint() override;
    void ToggleTaskBar() override;
    void ToggleSystemBeep() override;
    void ToggleMicrophoneMute() override;
    void launch(LaunchItem item) override { launcher_.launch(item); }
    app::Launcher& launcher() { return launcher_; }

    // Sees the window just before Quick Print prints it (the bars hidden); tests watch with it.
    std::function<void()> beforeQuickPrint;

    ui::SaveDialog SaveDialog1;
    ui::SaveDialog SaveDialog2;
    ui::SaveDialog SaveDialog3;  // Export to JSON

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormResize() override;
    bool hidesOnClose() const override { return false; }
    int showCommand() const override { return SW_SHOWMAXIMIZED; }
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;
    bool FormMouseWheel(HWND target, int notches) override;

private:
    void buildCoolBar();
    void buildSheet();
    void layout();
    void layoutForPrint();
    void useLanguage(Language language);
    bool toggleCheck(const char* itemName);
    // One output of the sheet's rows, through the privacy filter while Hide
    // Personal Data is checked.
    std::string outputBytes(SummaryFormat format, const PageExtras& page = {});
    std::optional<privacy::PrivacyFilter> identifiersToHide();

    platform::Platform& platform_;
    const CommandLine& commandLine_;
    AppWindows& windows_;
    StatusTicker ticker_;
    StatusPanels panels_;
    Launcher launcher_;
    std::unique_ptr<summary::SummarySheet> shownSheet_;  // the row edits
    std::unique_ptr<FilteredSheet> sheet_;
    std::unique_ptr<ui::CoolToolBar> coolBar_;
    HIMAGELIST images_ = nullptr;
    HMENU popupMenu1_ = nullptr;
    // Window width and height, client width and height of the last FormResize.
    std::array<LONG, 4> resizedFor_{-1, -1, -1, -1};
    bool refreshed_ = false;  // the first Refresh clears the hint to press F5
    Language language_ = Language::English;  // the one last chosen, for the JSON report
    bool hidePersonalData_ = false;           // for this run only
};

}  // namespace halvix::app
