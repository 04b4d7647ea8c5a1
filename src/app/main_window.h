// The main window: cool bar with the tool bar, the scrolling summary sheet,
// the status bar, the menus and the commands that open the detail windows.
#pragma once

#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/status_panels.h"
#include "platform/platform.h"
#include "summary/summary_sheet.h"
#include "ui/dialogs.h"
#include "ui/form.h"

#include <commctrl.h>

namespace halvix::app {

struct AppWindows;

class TForm1 : public ui::Form {
public:
    TForm1(platform::Platform& platform, const CommandLine& commandLine, AppWindows& windows);
    ~TForm1() override;

    // Creates the window (hidden) and its components; runs FormCreate.
    void createWindow();

    // The summary sheet over the row edits, as the outputs read it.
    summary::SummarySheet& sheet();

    // Handlers.
    void Refresh1Click();
    void Timer1Timer();
    void ScrollDown1Click();
    void ScrollUp1Click();
    void ransparentBackground1Click();
    void Label3Click();
    void PersonalInfo1Click();
    void MemoryInfo1Click();
    void DisplayInfo1Click();
    void DiskInfo1Click();
    void Uninstallers1Click();
    void CPUInfo1Click();
    void Sound1Click();
    void Startup1Click();
    void Devices1Click();
    void SystemResourceMeters1Click();
    void CPUmeter1Click();
    void UsingHalvix1Click();
    void About1Click();
    void Exit1Click();
    void Save1Click();
    void Save2Click() { Save1Click(); }
    void CopytoClipboard1Click();
    void InfotoClipboard1Click() { CopytoClipboard1Click(); }
    void ExporttoHTML1Click();
    void ExporttoHTML2Click() { ExporttoHTML1Click(); }

    ui::SaveDialog SaveDialog1;
    ui::SaveDialog SaveDialog2;

    // Writes the summary text format to `path`; throws halvix::Error with the
    // run-time library's "Cannot create file" text when it cannot.
    void writeSummaryFile(const std::string& path);

    void writeFile(const std::string& path, const std::string& bytes);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormResize() override;
    bool hidesOnClose() const override { return false; }
    int showCommand() const override { return SW_SHOWMAXIMIZED; }
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;

private:
    void buildCoolBar();
    void buildMenus();
    void buildSheet();
    void layout();
    void wire(const char* name, void (TForm1::*handler)());

    platform::Platform& platform_;
    const CommandLine& commandLine_;
    AppWindows& windows_;
    StatusTicker ticker_;
    StatusPanels panels_;
    std::unique_ptr<summary::SummarySheet> sheet_;
    HWND coolBar_ = nullptr;
    HWND toolBar_ = nullptr;
    HIMAGELIST images_ = nullptr;
    HBITMAP coolBarBackground_ = nullptr;
    HMENU popupMenu1_ = nullptr;
};

}  // namespace halvix::app
