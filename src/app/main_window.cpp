#include "app/main_window.h"

#include <commctrl.h>

#include <array>
#include <exception>

#include "app/app_windows.h"
#include "app/main_window_texts.h"
#include "app/startup.h"
#include "common/config.h"
#include "common/error.h"
#include "common/text.h"
#include "platform/win32/exports.h"
#include "platform/windows_version.h"
#include "summary/summary_formats.h"
#include "summary/summary_refresh.h"
#include "summary/summary_rows.h"
#include "ui/application.h"
#include "ui/form_text_target.h"
#include "ui/icons.h"
#include "ui/row_sheet_view.h"

namespace halvix::app {

namespace {

constexpr COLORREF kPaleBlue = 15587538;  // 0xEDD8D2: scroll bars and status bar
constexpr int kCoolBarHeight = 67;
constexpr int kStatusBarHeight = 19;

const ui::FontStyle kLinkFont{"MS Sans Serif", 16, true, true};

// Left to right, with their images; captions and hints come from the start-up
// texts. The drop-down menus are filled in when the bar is built.
struct ToolButtonDesign {
    const char* name;
    int image;  // -1: a separator
    ui::CommandId command;
};
const ToolButtonDesign kToolButtons[] = {
    {"ToolButton1", 0, cmd::ToolButton1},   {"ToolButton10", -1, ui::kNoCommand},
    {"ToolButton6", 5, cmd::ToolButton6},   {"ToolButton7", 6, cmd::ToolButton7},
    {"ToolButton8", 8, cmd::ToolButton8},   {"ToolButton9", 9, cmd::ToolButton9},
    {"ToolButton2", 7, cmd::ToolButton2},   {"ToolButton12", 10, cmd::ToolButton12},
    {"ToolButton13", 11, cmd::ToolButton13}, {"ToolButton3", 12, cmd::ToolButton3},
    {"ToolButton4", 14, cmd::ToolButton4},  {"ToolButton11", -1, ui::kNoCommand},
    {"Toolbutton14", 4, cmd::Toolbutton14},
};

using M = ui::MenuEntry;

// Captions come from the start-up texts of the language tables, by name.
M item(const char* name, ui::CommandId command, const char* shortcut = nullptr) {
    return {name, MainWindowStartText(name), command, shortcut};
}
M separator(const char* name) { return {name, "-"}; }
M menu(const char* name, std::vector<M> items) {
    return {name, MainWindowStartText(name), ui::kNoCommand, nullptr, std::move(items)};
}

std::vector<M> mainMenu() {
    return {
        menu("File1", {item("Save1", cmd::Save1, "F2"),
                       item("ExporttoHTML1", cmd::ExporttoHTML1),
                       separator("N1"),
                       item("Print1", cmd::Print1, "Ctrl+P"),
                       item("QuickPrint1", cmd::QuickPrint1),
                       separator("N11"),
                       item("Exit1", cmd::Exit1, "F12")}),
        menu("Edit1", {item("CopytoClipboard1", cmd::CopytoClipboard1, "Ctrl+C")}),
        menu("View1", {item("Refresh1", cmd::Refresh1, "F5"),
                       separator("N13"),
                       item("PersonalInfo1", cmd::PersonalInfo1, "F6"),
                       item("MemoryInfo1", cmd::MemoryInfo1, "F7"),
                       item("DisplayInfo1", cmd::DisplayInfo1, "F8"),
                       item("DiskInfo1", cmd::DiskInfo1, "F9"),
                       item("Uninstallers1", cmd::Uninstallers1, "F10"),
                       item("CPUInfo1", cmd::CPUInfo1, "F11"),
                       item("Sound1", cmd::Sound1),
                       item("Startup1", cmd::Startup1),
                       separator("N14"),
                       item("SystemResourceMeters1", cmd::SystemResourceMeters1),
                       separator("N10"),
                       item("ransparentBackground1", cmd::ransparentBackground1, "Ctrl+T"),
                       separator("N5"),
                       item("ScrollDown1", cmd::ScrollDown1, "Ctrl+D"),
                       item("ScrollUp1", cmd::ScrollUp1, "Ctrl+U")}),
        menu("System1", {item("Run1", cmd::Run1),
                         item("Explorer1", cmd::Explorer1),
                         separator("N2"),
                         item("FindFiles1", cmd::FindFiles1),
                         item("FindComputer1", cmd::FindComputer1),
                         separator("N3"),
                         item("MinimizeAll1", cmd::MinimizeAll1),
                         item("rayProperties1", cmd::rayProperties1),
                         item("HideTaskbar1", cmd::HideTaskbar1),
                         separator("N4"),
                         item("ShutdownWindows1", cmd::ShutdownWindows1),
                         separator("N6"),
                         item("askManager1", cmd::askManager1),
                         separator("N9"),
                         item("VolumeControl1", cmd::VolumeControl1),
                         separator("N15"),
                         item("GroupPolicy1", cmd::GroupPolicy1)}),
        menu("ControlPanel1", {item("Accessibility1", cmd::Accessibility1),
                               item("AddRemovePrograms1", cmd::AddRemovePrograms1),
                               item("Display1", cmd::Display1),
                               item("Desktop1", cmd::Desktop1),
                               item("Internet1", cmd::Internet1),
                               item("Regional1", cmd::Regional1),
                               item("Joystick1", cmd::Joystick1),
                               item("Mouse1", cmd::Mouse1),
                               item("Multimedia1", cmd::Multimedia1),
                               item("Modems1", cmd::Modems1),
                               item("Network1", cmd::Network1),
                               item("ODBC1", cmd::ODBC1),
                               item("Password1", cmd::Password1),
                               item("Printers1", cmd::Printers1),
                               item("System2", cmd::System2),
                               item("heme1", cmd::heme1),
                               item("imeDate1", cmd::imeDate1),
                               item("Workgroup1", cmd::Workgroup1)}),
        menu("Programs1", {item("SystemFileChecker1", cmd::SystemFileChecker1),
                           item("Scandisk1", cmd::Scandisk1),
                           item("Defrag1", cmd::Defrag1),
                           item("SysEdit1", cmd::SysEdit1),
                           item("FileSignatureVerification1", cmd::FileSignatureVerification1),
                           item("DeviceManager1", cmd::DeviceManager1),
                           item("Dxdiag1", cmd::Dxdiag1),
                           item("OnScreenKeyboard1", cmd::OnScreenKeyboard1)}),
        menu("Hardware1", {item("StandbyMonitor1", cmd::StandbyMonitor1),
                           item("SwitchOffMonitor1", cmd::SwitchOffMonitor1),
                           separator("N7"),
                           item("EjectCD1", cmd::EjectCD1),
                           item("LoadCD1", cmd::LoadCD1),
                           separator("N8"),
                           item("MuteSpeakers1", cmd::MuteSpeakers1),
                           item("MuteMicrophone1", cmd::MuteMicrophone1)}),
        menu("Language1", {item("English1", cmd::English1), item("French1", cmd::French1)}),
        menu("Help1", {item("UsingHalvix1", cmd::UsingHalvix1),
                       item("Halvixwebpage1", cmd::Halvixwebpage1),
                       separator("N12"),
                       item("About1", cmd::About1)}),
    };
}

constexpr int kLinkTop = 976;  // below the last row

}  // namespace

TForm1::TForm1(platform::Platform& platform, const CommandLine& commandLine, AppWindows& windows)
    : Form("TForm1", "Halvix"),
      SaveDialog1(summary::kSaveSummaryFilter, 1, summary::kSaveSummaryDefaultExtension),
      SaveDialog2(summary::kExportHtmlFilter, 1, summary::kExportHtmlDefaultExtension),
      platform_(platform),
      commandLine_(commandLine),
      windows_(windows),
      ticker_(platform),
      panels_(InitialStatusPanels()),
      launcher_(platform, [](const std::string& m) { ui::Application::instance().messageBox(m, MB_OK); }) {}

TForm1::~TForm1() {
    launcher_.restoreTaskBar();
    coolBar_.reset();
    if (images_) ImageList_Destroy(images_);
}

void TForm1::createWindow() {
    // 678 x 750 outer size, centred on the screen.
    const int width = 678, height = 750;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    create(x < 0 ? 0 : x, y < 0 ? 0 : y, width, height, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, false);
    launcher_.setMainWindow(reinterpret_cast<platform::WindowRef>(hwnd()));
}

summary::SummarySheet& TForm1::sheet() { return *sheet_; }

void TForm1::FormCreate() {
    // Windows 95 and Win32s are refused; every later system passes.
    if (platform::classifyWindows(platform_.system.version()).isWindows95OrWin32s()) {
        ui::Application::instance().messageBox(kWindows95Refusal, MB_OK | MB_ICONWARNING);
        ui::Application::instance().terminate();
    }

    buildMenus();
    buildCoolBar();
    auto* box = addScrollBox("ScrollBox1", ui::kWhite);
    box->setScrollBarStyle(kPaleBlue);
    buildSheet();
    addStatusBar("StatusBar1", {100, 100, 100, 100, 100, 100}, kPaleBlue);
    SendMessageA(findAs<ui::Control>("StatusBar1")->hwnd(), SB_SETMINHEIGHT, kStatusBarHeight, 0);
    for (int i = 0; i < 6; ++i) setStatusText("StatusBar1", i, panels_[i]);
    auto* timer = addTimer("Timer1", 1000, true);
    timer->onTimer = [this] { Timer1Timer(); };
    layout();
    box->updateRange();
    box->scroll(SB_PAGEUP);  // the sheet starts at its top
    resizedFor_ = {-1, -1, -1, -1};  // the rows exist now: the next WM_SIZE sizes them
}

void TForm1::buildMenus() {
    buildMenuBar(mainMenu());
    // The scroll box's context item has no action of its own.
    popupMenu1_ = buildPopup({item("ransparentBackground2", cmd::ransparentBackground2)});
}

void TForm1::buildCoolBar() {
    images_ = ui::createToolBarImages();
    std::vector<ui::ToolButtonEntry> buttons;
    for (const ToolButtonDesign& d : kToolButtons) {
        ui::ToolButtonEntry b{d.name, nullptr, MainWindowToolHint(d.name), d.image, d.command};
        if (d.image >= 0) b.caption = MainWindowStartText(d.name);
        if (d.command == cmd::ToolButton1)
            b.dropDown = buildPopup({item("Save2", cmd::Save2), item("InfotoClipboard1", cmd::InfotoClipboard1),
                                     item("Print2", cmd::Print2), item("ExporttoHTML2", cmd::ExporttoHTML2)});
        if (d.command == cmd::ToolButton2) b.dropDown = buildPopup({item("CPUmeter1", cmd::CPUmeter1)});
        buttons.push_back(b);
    }
    coolBar_ = std::make_unique<ui::CoolToolBar>(
        *this, ui::CoolToolBarDesign{"CoolBar1", "ToolBar1", kCoolBarHeight, {53, 53}, images_}, buttons);
}

void TForm1::buildSheet() {
    auto* box = findAs<ui::ScrollBox>("ScrollBox1");
    HWND parent = box->hwnd();
    std::vector<ui::RowSheetRow> rows;
    for (const summary::SummaryRow& row : summary::kSummaryRows)
        rows.push_back({summary::labelComponentName(row.number), summary::valueComponentName(row.number), row.caption});
    sheet_ = std::make_unique<ui::RowSheetView>(*this, parent, rows, ui::RowSheetLayout{});
    addLinkLabel(parent, "Label3", config::kHomePageUrl, 8, kLinkTop, kLinkFont, cmd::Label3);
    box->onWheel = [this](int notches) {
        // A notch scrolls a whole page, not a line.
        for (int i = 0, n = notches > 0 ? notches : -notches; i < n; ++i)
            notches > 0 ? ScrollDown1Click() : ScrollUp1Click();
    };
    box->onMouseDown = [this] {
        // Drag the whole window by the sheet's background.
        ReleaseCapture();
        SendMessageA(hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    };
    box->contextMenu = popupMenu1_;
}

void TForm1::layout() {
    RECT client{};
    GetClientRect(hwnd(), &client);
    auto* status = findAs<ui::Control>("StatusBar1");
    auto* box = findAs<ui::ScrollBox>("ScrollBox1");
    if (!status || !box || !coolBar_) return;
    SendMessageA(status->hwnd(), WM_SIZE, 0, 0);
    const RECT sb = status->bounds();
    const int statusHeight = sb.bottom - sb.top;
    coolBar_->setWidth(client.right);
    const int boxHeight = client.bottom - kCoolBarHeight - statusHeight;
    box->setBounds(0, kCoolBarHeight, client.right, boxHeight > 0 ? boxHeight : 0);
    box->updateRange();
}

// The sheet fills the whole client area while the bars are hidden.
void TForm1::layoutForPrint() {
    RECT client{};
    GetClientRect(hwnd(), &client);
    auto* box = findAs<ui::ScrollBox>("ScrollBox1");
    box->setBounds(0, 0, client.right, client.bottom);
    box->updateRange();
}

void TForm1::FormShow() {
    // 450 high when restored from maximized.
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (GetWindowPlacement(hwnd(), &wp)) {
        wp.rcNormalPosition.bottom = wp.rcNormalPosition.top + 450;
        wp.showCmd = SW_HIDE;
        SetWindowPlacement(hwnd(), &wp);
    }
}

// One line per command; duplicates and drop-down items run the same handler.
void TForm1::onCommand(ui::CommandId command) {
    switch (command) {
        case cmd::Refresh1:
        case cmd::ToolButton1: return Refresh1Click();
        case cmd::PersonalInfo1:
        case cmd::ToolButton6: return PersonalInfo1Click();
        case cmd::MemoryInfo1:
        case cmd::ToolButton7: return MemoryInfo1Click();
        case cmd::DisplayInfo1:
        case cmd::ToolButton8: return DisplayInfo1Click();
        case cmd::DiskInfo1:
        case cmd::ToolButton9: return DiskInfo1Click();
        case cmd::CPUInfo1:
        case cmd::ToolButton2: return CPUInfo1Click();
        case cmd::ToolButton12: return Devices1Click();
        case cmd::Uninstallers1:
        case cmd::ToolButton13: return Uninstallers1Click();
        case cmd::Startup1:
        case cmd::ToolButton3: return Startup1Click();
        case cmd::Sound1:
        case cmd::ToolButton4: return Sound1Click();
        case cmd::Exit1:
        case cmd::Toolbutton14: return Exit1Click();
        case cmd::SystemResourceMeters1: return SystemResourceMeters1Click();
        case cmd::CPUmeter1: return CPUmeter1Click();
        case cmd::ransparentBackground1: return ransparentBackground1Click();
        case cmd::ScrollDown1: return ScrollDown1Click();
        case cmd::ScrollUp1: return ScrollUp1Click();
        case cmd::Save1:
        case cmd::Save2: return Save1Click();
        case cmd::CopytoClipboard1:
        case cmd::InfotoClipboard1: return CopytoClipboard1Click();
        case cmd::ExporttoHTML1:
        case cmd::ExporttoHTML2: return ExporttoHTML1Click();
        case cmd::Print1:
        case cmd::Print2: return Print1Click();
        case cmd::QuickPrint1: return QuickPrint1Click();
        case cmd::UsingHalvix1: return UsingHalvix1Click();
        case cmd::Halvixwebpage1: return Halvixwebpage1Click();
        case cmd::About1: return About1Click();
        case cmd::Label3: return Label3Click();
        case cmd::English1: return English1Click();
        case cmd::French1: return French1Click();
        case cmd::Run1: return launch(LaunchItem::Run1);
        case cmd::Explorer1: return launch(LaunchItem::Explorer1);
        case cmd::FindFiles1: return launch(LaunchItem::FindFiles1);
        case cmd::FindComputer1: return launch(LaunchItem::FindComputer1);
        case cmd::MinimizeAll1: return launch(LaunchItem::MinimizeAll1);
        case cmd::rayProperties1: return launch(LaunchItem::rayProperties1);
        case cmd::ShutdownWindows1: return launch(LaunchItem::ShutdownWindows1);
        case cmd::askManager1: return launch(LaunchItem::askManager1);
        case cmd::VolumeControl1: return launch(LaunchItem::VolumeControl1);
        case cmd::GroupPolicy1: return launch(LaunchItem::GroupPolicy1);
        case cmd::Accessibility1: return launch(LaunchItem::Accessibility1);
        case cmd::AddRemovePrograms1: return launch(LaunchItem::AddRemovePrograms1);
        case cmd::Display1: return launch(LaunchItem::Display1);
        case cmd::Desktop1: return launch(LaunchItem::Desktop1);
        case cmd::Internet1: return launch(LaunchItem::Internet1);
        case cmd::Regional1: return launch(LaunchItem::Regional1);
        case cmd::Joystick1: return launch(LaunchItem::Joystick1);
        case cmd::Mouse1: return launch(LaunchItem::Mouse1);
        case cmd::Multimedia1: return launch(LaunchItem::Multimedia1);
        case cmd::Modems1: return launch(LaunchItem::Modems1);
        case cmd::Network1: return launch(LaunchItem::Network1);
        case cmd::ODBC1: return launch(LaunchItem::ODBC1);
        case cmd::Password1: return launch(LaunchItem::Password1);
        case cmd::Printers1: return launch(LaunchItem::Printers1);
        case cmd::System2: return launch(LaunchItem::System2);
        case cmd::heme1: return launch(LaunchItem::heme1);
        case cmd::imeDate1: return launch(LaunchItem::imeDate1);
        case cmd::Workgroup1: return launch(LaunchItem::Workgroup1);
        case cmd::SystemFileChecker1: return launch(LaunchItem::SystemFileChecker1);
        case cmd::Scandisk1: return launch(LaunchItem::Scandisk1);
        case cmd::Defrag1: return launch(LaunchItem::Defrag1);
        case cmd::SysEdit1: return launch(LaunchItem::SysEdit1);
        case cmd::FileSignatureVerification1: return launch(LaunchItem::FileSignatureVerification1);
        case cmd::DeviceManager1: return launch(LaunchItem::DeviceManager1);
        case cmd::Dxdiag1: return launch(LaunchItem::Dxdiag1);
        case cmd::OnScreenKeyboard1: return launch(LaunchItem::OnScreenKeyboard1);
        case cmd::StandbyMonitor1: return launch(LaunchItem::StandbyMonitor1);
        case cmd::SwitchOffMonitor1: return launch(LaunchItem::SwitchOffMonitor1);
        case cmd::EjectCD1: return launch(LaunchItem::EjectCD1);
        case cmd::LoadCD1: return launch(LaunchItem::LoadCD1);
        case cmd::HideTaskbar1: return HideTaskbar1Click();
        case cmd::MuteSpeakers1: return MuteSpeakers1Click();
        case cmd::MuteMicrophone1: return MuteMicrophone1Click();
        default: return;  // the context item, and the commands the printed report brings
    }
}

void TForm1::writeFile(const std::string& path, const std::string& bytes) {
    platform::FileError error;
    auto file = platform_.devices.createFile(path, error);
    if (!file) throw Error(summary::CannotCreateFileMessage(error));
    if (auto writeError = file->write(bytes)) throw Error(summary::CannotCreateFileMessage(*writeError));
}

void TForm1::Save1Click() {
    if (!SaveDialog1.execute(hwnd())) return;  // cancelled: nothing refreshed, nothing written
    Refresh1Click();
    const auto format = summary::SaveFormatForFilterIndex(SaveDialog1.filterIndex);
    writeFile(SaveDialog1.fileName,
              summary::FormatSummary(format.value_or(summary::SaveFormat::Text), summary::readRows(sheet())));
}

void TForm1::CopytoClipboard1Click() {
    Refresh1Click();
    ui::setClipboardText(hwnd(), summary::ClipboardText(summary::readRows(sheet())));
    ui::Application::instance().messageBox(summary::kCopiedToClipboardMessage, MB_OK | MB_ICONINFORMATION);
}

void TForm1::ExporttoHTML1Click() {
    Refresh1Click();  // before the dialog, so a cancel still leaves fresh values
    if (!SaveDialog2.execute(hwnd())) return;
    // The personal window holds the name only after its own Refresh; one not
    // made yet has had none.
    const software::TfrmPersonal* personal = windows_.personalIfMade();
    const std::string computerName = personal ? personal->textOf("Info1") : std::string();
    const platform::LocalTime now = platform_.system.localTime();
    const std::string dateTime = platform_.locale.shortDate(now) + " " + platform_.locale.longTime(now);
    const std::string page = summary::SummaryHtmlPage(summary::readRows(sheet()), computerName, dateTime,
                                                      config::kProductPageUrl, config::kHomePageUrl);
    platform::FileError error;
    auto file = platform_.devices.createFile(SaveDialog2.fileName, error);
    if (!file) throw Error(summary::HtmlExportErrorMessage(error.code));
    // Line by line: what was written before a failure stays in the file.
    for (std::size_t start = 0; start < page.size();) {
        std::size_t end = page.find("\r\n", start);
        end = end == std::string::npos ? page.size() : end + 2;
        if (auto e = file->write(std::string_view(page).substr(start, end - start)))
            throw Error(summary::HtmlExportErrorMessage(e->code));
        start = end;
    }
}

// Fresh values into the report's boxes, in the labels of the language last
// chosen, then the preview (one, brought forward when already open).
void TForm1::Print1Click() {
    Refresh1Click();
    auto& report = windows_.QuickReport4();
    report.report().fill(summary::readRows(sheet()));
    const platform::LocalTime now = platform_.system.localTime();
    report.Preview(platform_.locale.shortDate(now) + " " + platform_.locale.longTime(now));
}

// The window's picture without its bars, maximized; afterwards it is restored
// to the normal state with its bars, also when printing fails.
void TForm1::QuickPrint1Click() {
    struct Restore {
        TForm1& form;
        ~Restore() {
            ShowWindow(form.hwnd(), SW_SHOWNORMAL);
            ShowWindow(form.coolBar_->coolBar(), SW_SHOW);
            form.findAs<ui::Control>("StatusBar1")->show(true);
            form.layout();
        }
    } restore{*this};
    ShowWindow(coolBar_->coolBar(), SW_HIDE);
    if (!IsZoomed(hwnd())) ShowWindow(hwnd(), SW_MAXIMIZE);
    findAs<ui::Control>("StatusBar1")->show(false);
    layoutForPrint();
    UpdateWindow(hwnd());
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (beforeQuickPrint) beforeQuickPrint();
    ui::printWindowImage(hwnd(), "Halvix");  // no printer, no message: the printout's own behaviour
}

void TForm1::FormResize() {
    RECT r{}, client{};
    GetWindowRect(hwnd(), &r);
    GetClientRect(hwnd(), &client);
    // Showing the window maximized sends several WM_SIZE of one size: lay out once.
    const std::array<LONG, 4> sizes{r.right - r.left, r.bottom - r.top, client.right, client.bottom};
    if (sizes == resizedFor_) return;
    resizedFor_ = sizes;
    // The sheet is redrawn once, after its rows have all moved, instead of row by row.
    auto* box = findAs<ui::ScrollBox>("ScrollBox1");
    const bool redraw = box && IsWindowVisible(box->hwnd());
    if (redraw) SendMessageA(box->hwnd(), WM_SETREDRAW, FALSE, 0);
    layout();
    const int width = (r.right - r.left) - 250;
    try {
        for (int n = 1; n <= summary::kRowCount; ++n) {
            auto* edit = findAs<ui::Control>(summary::valueComponentName(n));
            if (!edit) break;
            const RECT b = edit->bounds();
            edit->setBounds(b.left, b.top, width, b.bottom - b.top);
        }
    } catch (const std::exception&) {
        // An error stops the resizing for this event; nothing is reported.
    }
    if (redraw) {
        SendMessageA(box->hwnd(), WM_SETREDRAW, TRUE, 0);
        RedrawWindow(box->hwnd(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
}

LRESULT TForm1::handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) {
    handled = false;
    switch (msg) {
        case WM_DESTROY:
            // The task bar outlives the program: show it again if we hid it.
            launcher_.restoreTaskBar();
            return 0;
        case WM_GETMINMAXINFO:
            reinterpret_cast<MINMAXINFO*>(lp)->ptMinTrackSize.y = 450;
            handled = true;
            return 0;
        case WM_MOUSEWHEEL:
            // A wheel turned over the window but outside the sheet pages the sheet too.
            if (auto* box = findAs<ui::Control>("ScrollBox1")) {
                SendMessageA(box->hwnd(), WM_MOUSEWHEEL, wp, lp);
                handled = true;
            }
            return 0;
        case WM_NOTIFY: {
            // A click on the tool bar's empty area is a click on the cool bar.
            auto* header = reinterpret_cast<NMHDR*>(lp);
            if (header && coolBar_ && header->hwndFrom == coolBar_->toolBar() && header->code == NM_CLICK &&
                reinterpret_cast<NMMOUSE*>(lp)->dwItemSpec == static_cast<DWORD_PTR>(-1)) {
                Label3Click();
                handled = true;
            }
            return 0;
        }
        default: return 0;
    }
}

void TForm1::Refresh1Click() {
    summary::RefreshOptions options;
    options.noCom = commandLine_.noCom();
    summary::RefreshSummary(platform_, sheet(), options,
                            [](bool busy) { ui::Application::instance().setBusyCursor(busy); });
}

void TForm1::Timer1Timer() {
    ticker_.Tick(panels_);
    for (int i = 0; i < 6; ++i) setStatusText("StatusBar1", i, panels_[i]);
}

void TForm1::ScrollDown1Click() {
    SendMessageA(findAs<ui::Control>("ScrollBox1")->hwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
}

void TForm1::ScrollUp1Click() { SendMessageA(findAs<ui::Control>("ScrollBox1")->hwnd(), WM_VSCROLL, SB_PAGEUP, 0); }

void TForm1::ransparentBackground1Click() {
    auto* item = findAs<ui::MenuItem>("ransparentBackground1");
    const bool on = !item->checked();
    item->setChecked(on);
    // Every white pixel of the window becomes see-through (Windows 2000 and later).
    using SetLayeredFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    const auto setLayered = platform::win32::exportOf<SetLayeredFn>("user32.dll", "SetLayeredWindowAttributes");
    LONG_PTR ex = GetWindowLongPtrA(hwnd(), GWL_EXSTYLE);
    if (on && setLayered) {
        SetWindowLongPtrA(hwnd(), GWL_EXSTYLE, ex | WS_EX_LAYERED);
        setLayered(hwnd(), ui::kWhite, 255, LWA_COLORKEY);
    } else {
        SetWindowLongPtrA(hwnd(), GWL_EXSTYLE, ex & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
        RedrawWindow(hwnd(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

void TForm1::English1Click() {
    ui::FormTextTarget target(*this);
    ApplyLanguage(Language::English, target);
}

void TForm1::French1Click() {
    ui::FormTextTarget target(*this);
    ApplyLanguage(Language::French, target);
}

// The check mark is inverted first, whatever happens next.
bool TForm1::toggleCheck(const char* itemName) {
    auto* item = findAs<ui::MenuItem>(itemName);
    const bool on = !item->checked();
    item->setChecked(on);
    return on;
}

void TForm1::HideTaskbar1Click() { launcher_.HideTaskbar(toggleCheck("HideTaskbar1")); }
void TForm1::MuteSpeakers1Click() { launcher_.MuteSpeakers(toggleCheck("MuteSpeakers1")); }
void TForm1::MuteMicrophone1Click() { launcher_.MuteMicrophone(toggleCheck("MuteMicrophone1")); }

void TForm1::Label3Click() { platform::openInBrowser(platform_.shell, config::kHomePageUrl); }

void TForm1::Halvixwebpage1Click() { platform::openInBrowser(platform_.shell, config::kProductPageUrl); }

void TForm1::PersonalInfo1Click() {
    windows_.frmPersonal().Refresh1Click();
    windows_.frmPersonal().show();
}

void TForm1::MemoryInfo1Click() { windows_.frmMemory().show(); }
void TForm1::DisplayInfo1Click() { windows_.frmDisplay().show(); }
void TForm1::DiskInfo1Click() { windows_.frmDisk().show(); }
void TForm1::Uninstallers1Click() { windows_.frmUnistall().show(); }
void TForm1::Sound1Click() { windows_.frmSound().show(); }
void TForm1::Devices1Click() { windows_.frmDevices().show(); }

void TForm1::CPUInfo1Click() {
    windows_.frmCPU().Timer1->setEnabled(true);
    windows_.frmCPU().show();
}

void TForm1::Startup1Click() {
    windows_.frmStartup().show();
    windows_.frmStartup().Refresh1Click();
}

void TForm1::SystemResourceMeters1Click() {
    windows_.frmMeters().Timer1->setEnabled(true);
    // Already open (from the CPU button or the CPU window): brought to the
    // front; a window that is showing cannot be shown modally again.
    if (windows_.frmMeters().visible())
        windows_.frmMeters().show();
    else
        windows_.frmMeters().showModal();
}

void TForm1::CPUmeter1Click() {
    windows_.frmMeters().Timer1->setEnabled(true);
    windows_.frmMeters().show();
}

void TForm1::UsingHalvix1Click() { windows_.frmHelp().show(); }

void TForm1::About1Click() { windows_.AboutBox().showModal(); }

void TForm1::Exit1Click() { close(); }

}  // namespace halvix::app
