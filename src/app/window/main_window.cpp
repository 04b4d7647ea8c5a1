#include "app/window/main_window.h"

#include <commctrl.h>

#include <array>
#include <exception>

#include "app/json_report.h"
#include "app/main_window_texts.h"
#include "app/startup.h"
#include "app/window/app_windows.h"
#include "common/config.h"
#include "common/error.h"
#include "platform/win32/exports.h"
#include "platform/windows_version.h"
#include "privacy/privacy_filter.h"
#include "summary/summary_formats.h"
#include "summary/summary_refresh.h"
#include "summary/summary_rows.h"
#include "summary/summary_writer.h"
#include "ui/application.h"
#include "ui/clipboard.h"
#include "ui/form_text_target.h"
#include "ui/icons.h"
#include "ui/row_sheet_view.h"
#include "ui/status_bar.h"
#include "ui/window_picture.h"

namespace halvix::app {

namespace {

constexpr COLORREF kPaleBlue = 15587538;  // 0xEDD8D2: scroll bars and status bar
constexpr int kCoolBarHeight = 67;
constexpr int kStatusBarHeight = 19;
// Beside the six panels: what to do, until the first Refresh.
constexpr int kHintPanel = 6;
constexpr int kHintPanelWidth = 400;

const ui::FontStyle kLinkFont{"MS Sans Serif", 16, true, true};

constexpr int kLinkTop = 976;  // below the last row

// The value column ends 250 pixels short of the window's right edge.
int valueWidthFor(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return (r.right - r.left) - 250;
}

// What FormResize compares: the window's outer and client sizes.
std::array<LONG, 4> sizesOf(HWND window) {
    RECT r{}, client{};
    GetWindowRect(window, &r);
    GetClientRect(window, &client);
    return {r.right - r.left, r.bottom - r.top, client.right, client.bottom};
}

}  // namespace

MainWindow::MainWindow(platform::Platform& platform, const CommandLine& commandLine, AppWindows& windows)
    : CommandForm(MainCommands(), "TForm1", "Halvix"),
      SaveDialog1(summary::kSaveSummaryFilter, 1, summary::kSaveSummaryDefaultExtension),
      SaveDialog2(summary::kExportHtmlFilter, 1, summary::kExportHtmlDefaultExtension),
      SaveDialog3(summary::kExportJsonFilter, 1, summary::kExportJsonDefaultExtension),
      platform_(platform),
      commandLine_(commandLine),
      windows_(windows),
      ticker_(platform),
      panels_(InitialStatusPanels()),
      launcher_(platform, [](const std::string& m) { ui::Application::instance().showError(m); }) {
    takeCaptionsFrom(MainWindowStartText);
}

MainWindow::~MainWindow() {
    launcher_.restoreTaskBar();
    coolBar_.reset();
    if (images_) ImageList_Destroy(images_);
}

void MainWindow::createWindow() {
    // 678 x 750 outer size, centred on the screen.
    const int width = 678, height = 750;
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    // Made maximized, as it is shown: the sheet is built and laid out once, at the size
    // it is seen at; the rectangle above stays the one it is restored to.
    create(x < 0 ? 0 : x, y < 0 ? 0 : y, width, height, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_MAXIMIZE, 0,
           false);
    launcher_.setMainWindow(reinterpret_cast<platform::WindowRef>(hwnd()));
}

summary::SummarySheet& MainWindow::sheet() { return *sheet_; }

void MainWindow::FormCreate() {
    // Windows 95 and Win32s are refused; every later system passes.
    if (auto refusal = RefusalOf(platform_.system)) {
        ui::Application::instance().messageBox(*refusal, MB_OK | MB_ICONWARNING);
        ui::Application::instance().terminate();
    }

    buildMenus(MainMenuBarLayout());
    findAs<ui::MenuItem>("English1")->setChecked(true);  // the start-up texts are English
    popupMenu1_ = buildPopupMenu(MainSheetMenuLayout());
    buildCoolBar();
    auto* box = ui::ScrollBox::make(*this, "ScrollBox1", ui::kWhite);
    box->setScrollBarStyle(kPaleBlue);
    buildSheet();
    // "/PRIVATE" alone starts hiding, as if the item had been chosen.
    if (commandLine_.hidesPersonalData()) {
        hidePersonalData_ = true;
        findAs<ui::MenuItem>("HidePersonalData1")->setChecked(true);
        windows_.showPersonalData(privacy::HidingFilter(platform_));
    }
    auto* status =
        ui::StatusBar::make(*this, "StatusBar1", {100, 100, 100, 100, 100, 100, kHintPanelWidth}, kPaleBlue);
    SendMessageA(status->hwnd(), SB_SETMINHEIGHT, kStatusBarHeight, 0);
    for (int i = 0; i < 6; ++i) setStatusText("StatusBar1", i, panels_[i]);
    setStatusText("StatusBar1", kHintPanel, FirstRefreshHint(language_));
    auto* timer = ui::Timer::make(*this, "Timer1", 1000, true);
    timer->onTimer = [this] { OnTimer(); };
    layout();
    box->updateRange();
    box->scroll(SB_PAGEUP);  // the sheet starts at its top
    resizedFor_ = sizesOf(hwnd());  // the rows exist now, laid out for this size
}

void MainWindow::buildCoolBar() {
    images_ = ui::CreateToolBarImages();
    std::vector<ui::ToolButtonEntry> buttons;
    for (const ToolButtonLayout& d : MainToolBarLayout()) {
        ui::ToolButtonEntry b{d.name, nullptr, MainWindowToolHint(d.name), d.image, ui::kNoCommand};
        if (d.image >= 0) {
            b.caption = MainWindowStartText(d.name);
            b.command = commandOf(d.name);
        }
        if (!d.dropDown.empty()) b.dropDown = buildPopupMenu(d.dropDown);
        buttons.push_back(b);
    }
    coolBar_ = std::make_unique<ui::CoolToolBar>(
        *this, ui::CoolToolBarDesign{"CoolBar1", "ToolBar1", kCoolBarHeight, {53, 53}, images_}, buttons);
}

void MainWindow::buildSheet() {
    auto* box = findAs<ui::ScrollBox>("ScrollBox1");
    HWND parent = box->hwnd();
    std::vector<ui::RowSheetRow> rows;
    for (const summary::SummaryRow& row : summary::kSummaryRows)
        rows.push_back({summary::LabelComponentName(row.number), summary::ValueComponentName(row.number), row.caption});
    ui::RowSheetLayout layout;
    layout.valueWidth = valueWidthFor(hwnd());  // as FormResize makes it: no move after creation
    shownSheet_ = std::make_unique<ui::RowSheetView>(*this, parent, rows, layout);
    sheet_ = std::make_unique<FilteredSheet>(*shownSheet_, summary::kRowCount, [](int row, const std::string&) {
        return !summary::ShowsOwnWordsOnly(row);
    });
    ui::LinkLabel::make(*this, parent, kMainLinkLabel, config::kHomePageUrl, 8, kLinkTop, kLinkFont,
                        commandOf(kMainLinkLabel));
    box->onMouseDown = [this] {
        // Drag the whole window by the sheet's background.
        ReleaseCapture();
        SendMessageA(hwnd(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    };
    box->contextMenu = popupMenu1_;
}

void MainWindow::layout() {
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
void MainWindow::layoutForPrint() {
    RECT client{};
    GetClientRect(hwnd(), &client);
    auto* box = findAs<ui::ScrollBox>("ScrollBox1");
    box->setBounds(0, 0, client.right, client.bottom);
    box->updateRange();
}

void MainWindow::FormShow() {
    // 450 high when restored from maximized.
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (GetWindowPlacement(hwnd(), &wp)) {
        wp.rcNormalPosition.bottom = wp.rcNormalPosition.top + 450;
        wp.showCmd = SW_HIDE;
        SetWindowPlacement(hwnd(), &wp);
    }
}

void MainWindow::SaveSummary() {
    if (!SaveDialog1.execute(hwnd())) return;  // cancelled: nothing refreshed, nothing written
    Refresh();
    const auto format = summary::SaveFormatForFilterIndex(SaveDialog1.filterIndex);
    const std::string bytes =
        outputBytes(format == summary::SaveFormat::Csv ? SummaryFormat::Csv : SummaryFormat::Text);
    if (auto error = summary::WriteSummaryFile(platform_.devices, SaveDialog1.fileName, bytes)) throw Error(*error);
}

void MainWindow::CopyToClipboard() {
    Refresh();
    switch (ui::SetClipboardText(hwnd(), outputBytes(SummaryFormat::Clipboard))) {
        case ui::ClipboardResult::Copied: break;
        case ui::ClipboardResult::Busy: throw Error(summary::kClipboardBusyMessage);
        case ui::ClipboardResult::Failed: throw Error(summary::kClipboardFailedMessage);
    }
    ui::Application::instance().messageBox(summary::kCopiedToClipboardMessage, MB_OK | MB_ICONINFORMATION);
}

void MainWindow::ExportHtml() {
    Refresh();  // before the dialog, so a cancel still leaves fresh values
    if (!SaveDialog2.execute(hwnd())) return;
    // The personal window holds the name only after its own Refresh; one not
    // made yet has had none.
    const software::PersonalWindow* personal = windows_.personalIfMade();
    const std::string page = outputBytes(SummaryFormat::Html, PageExtrasNow(platform_, personal ? &personal->sheet() : nullptr));
    if (auto error = summary::WriteHtmlFile(platform_.devices, SaveDialog2.fileName, page)) throw Error(*error);
}

// As Save to CSV: cancelled, nothing is refreshed or written. The document
// gathers every window's model itself, in the language last chosen.
void MainWindow::ExportJson() {
    if (!SaveDialog3.execute(hwnd())) return;
    Refresh();
    app::ReportOptions options;
    options.language = language_;
    options.hidePersonalData = hidePersonalData_;
    options.noCom = commandLine_.noCom();
    const std::string bytes = app::JsonReportBytes(app::BuildJsonReport(platform_, options));
    if (auto error = summary::WriteSummaryFile(platform_.devices, SaveDialog3.fileName, bytes)) throw Error(*error);
}

// The screen (and so Quick Print's picture) is filtered like every output;
// unchecked, the rows show the values gathered, without a new Refresh.
// Every window that shows identifiers (AppWindows::showPersonalData) shows it too.
void MainWindow::ToggleHidePersonalData() {
    hidePersonalData_ = toggleCheck("HidePersonalData1");
    windows_.showPersonalData(hidePersonalData_ ? privacy::HidingFilter(platform_) : ValueHiding());
}

// Found after the output's Refresh, as the unattended runs find them.
std::optional<privacy::PrivacyFilter> MainWindow::identifiersToHide() {
    if (!hidePersonalData_) return std::nullopt;
    return privacy::FindIdentifiers(platform_);
}

std::string MainWindow::outputBytes(SummaryFormat format, const PageExtras& page) {
    const std::optional<privacy::PrivacyFilter> identifiers = identifiersToHide();
    return SummaryBytes(format, summary::ReadRows(sheet()), identifiers ? &*identifiers : nullptr, page);
}

void MainWindow::showSheet(const ValueFilterMaker& hiding) { sheet_->show(hiding); }

// Fresh values into the report's boxes, in the labels of the language last
// chosen, then the preview (one, brought forward when already open).
void MainWindow::PrintReport() {
    Refresh();
    auto& report = windows_.printPreview();
    const std::optional<privacy::PrivacyFilter> identifiers = identifiersToHide();
    std::optional<privacy::OutputFilter> filter;
    if (identifiers) filter.emplace(*identifiers);
    report.report().fill(ShownRows(summary::ReadRows(sheet()), filter ? &*filter : nullptr));
    const platform::LocalTime now = platform_.system.localTime();
    report.Preview(platform_.locale.shortDate(now) + " " + platform_.locale.longTime(now));
}

// The window's picture without its bars, maximized; afterwards it is restored
// to the normal state with its bars, also when printing fails.
void MainWindow::QuickPrint() {
    struct Restore {
        MainWindow& form;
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
    ui::PrintWindowAsPicture(hwnd(), "Halvix");
}

void MainWindow::FormResize() {
    // Showing the window maximized sends several WM_SIZE of one size: lay out once.
    const std::array<LONG, 4> sizes = sizesOf(hwnd());
    if (sizes == resizedFor_) return;
    resizedFor_ = sizes;
    // The sheet is redrawn once, after its rows have all moved, instead of row by row.
    auto* box = findAs<ui::ScrollBox>("ScrollBox1");
    const bool redraw = box && IsWindowVisible(box->hwnd());
    if (redraw) SendMessageA(box->hwnd(), WM_SETREDRAW, FALSE, 0);
    layout();
    const int width = valueWidthFor(hwnd());
    try {
        for (int n = 1; n <= summary::kRowCount; ++n) {
            auto* edit = findAs<ui::Control>(summary::ValueComponentName(n));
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

LRESULT MainWindow::handleMessage(UINT msg, WPARAM /*wp*/, LPARAM lp, bool& handled) {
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
        case WM_NOTIFY: {
            // A click on the tool bar's empty area is a click on the cool bar.
            auto* header = reinterpret_cast<NMHDR*>(lp);
            if (header && coolBar_ && header->hwndFrom == coolBar_->toolBar() && header->code == NM_CLICK &&
                reinterpret_cast<NMMOUSE*>(lp)->dwItemSpec == static_cast<DWORD_PTR>(-1)) {
                OpenHomePage();
                handled = true;
            }
            return 0;
        }
        default: return 0;
    }
}

// Wherever the focus is, a notch scrolls the sheet a whole page, not a line.
bool MainWindow::FormMouseWheel(HWND /*target*/, int notches) {
    auto* box = findAs<ui::ScrollBox>("ScrollBox1");
    if (!box) return false;
    box->scrollPages(notches);
    return true;
}

void MainWindow::Refresh() {
    summary::RefreshOptions options;
    options.noCom = commandLine_.noCom();
    summary::RefreshSummary(platform_, sheet(), options,
                            ui::BusyCursorSwitch());
    if (!refreshed_) setStatusText("StatusBar1", kHintPanel, "");
    refreshed_ = true;
    // The identifiers found again and numbered from 1, as every output finds them after its Refresh.
    if (hidePersonalData_) sheet_->show(windows_.hiding().afterGathering);
}

void MainWindow::OnTimer() {
    ticker_.Tick(panels_);
    for (int i = 0; i < 6; ++i) setStatusText("StatusBar1", i, panels_[i]);
}

void MainWindow::ScrollPageDown() {
    SendMessageA(findAs<ui::Control>("ScrollBox1")->hwnd(), WM_VSCROLL, SB_PAGEDOWN, 0);
}

void MainWindow::ScrollPageUp() { SendMessageA(findAs<ui::Control>("ScrollBox1")->hwnd(), WM_VSCROLL, SB_PAGEUP, 0); }

void MainWindow::ToggleTransparentBackground() {
    auto* item = findAs<ui::MenuItem>("ransparentBackground1");
    const bool on = !item->checked();
    item->setChecked(on);
    // Every white pixel of the window becomes see-through (Windows 2000 and later).
    using SetLayeredFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    const auto setLayered = platform::win32::ExportOf<SetLayeredFn>("user32.dll", "SetLayeredWindowAttributes");
    LONG_PTR ex = GetWindowLongPtrA(hwnd(), GWL_EXSTYLE);
    if (on && setLayered) {
        SetWindowLongPtrA(hwnd(), GWL_EXSTYLE, ex | WS_EX_LAYERED);
        setLayered(hwnd(), ui::kWhite, 255, LWA_COLORKEY);
    } else {
        SetWindowLongPtrA(hwnd(), GWL_EXSTYLE, ex & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
        RedrawWindow(hwnd(), nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

void MainWindow::UseEnglish() { useLanguage(Language::English); }
void MainWindow::UseFrench() { useLanguage(Language::French); }

// The texts, and the check mark beside the language now shown.
void MainWindow::useLanguage(Language language) {
    ui::FormTextTarget target(*this);
    ApplyLanguage(language, target);
    language_ = language;
    windows_.useLanguage(language);
    ticker_.setLanguage(language);
    OnTimer();  // the status bar in the new language now, not at the next tick
    if (!refreshed_) setStatusText("StatusBar1", kHintPanel, FirstRefreshHint(language));
    for (const ComponentText& hint : MainWindowToolHints(language)) findAs<ui::ToolButton>(hint.component)->hint = hint.text;
    findAs<ui::MenuItem>("English1")->setChecked(language == Language::English);
    findAs<ui::MenuItem>("French1")->setChecked(language == Language::French);
}

// The check mark is inverted first, whatever happens next.
bool MainWindow::toggleCheck(const char* itemName) {
    auto* item = findAs<ui::MenuItem>(itemName);
    const bool on = !item->checked();
    item->setChecked(on);
    return on;
}

void MainWindow::ToggleTaskBar() { launcher_.HideTaskbar(toggleCheck("HideTaskbar1")); }
void MainWindow::ToggleSystemBeep() { launcher_.MuteSpeakers(toggleCheck("MuteSpeakers1")); }
void MainWindow::ToggleMicrophoneMute() { launcher_.MuteMicrophone(toggleCheck("MuteMicrophone1")); }

void MainWindow::OpenHomePage() { platform::OpenInBrowser(platform_.shell, config::kHomePageUrl); }

void MainWindow::OpenProductPage() { platform::OpenInBrowser(platform_.shell, config::kProductPageUrl); }

void MainWindow::ShowPersonalInfo() {
    windows_.personalWindow().Refresh();
    windows_.personalWindow().show();
}

void MainWindow::ShowMemory() { windows_.memoryWindow().show(); }
void MainWindow::ShowDisplay() { windows_.displayWindow().show(); }
void MainWindow::ShowDisks() { windows_.diskWindow().show(); }
void MainWindow::ShowApplications() { windows_.uninstallWindow().show(); }
void MainWindow::ShowSound() { windows_.soundWindow().show(); }
void MainWindow::ShowDevices() { windows_.devicesWindow().show(); }

void MainWindow::ShowCpu() {
    windows_.cpuWindow().Timer1->setEnabled(true);
    windows_.cpuWindow().show();
}

void MainWindow::ShowStartupPrograms() {
    windows_.startupWindow().show();
    windows_.startupWindow().Refresh();
}

void MainWindow::ShowMetersModal() {
    windows_.metersWindow().Timer1->setEnabled(true);
    // Already open (from the CPU button or the CPU window): brought to the
    // front; a window that is showing cannot be shown modally again.
    if (windows_.metersWindow().visible())
        windows_.metersWindow().show();
    else
        windows_.metersWindow().showModal();
}

void MainWindow::ShowMeters() {
    windows_.metersWindow().Timer1->setEnabled(true);
    windows_.metersWindow().show();
}

void MainWindow::ShowHelp() { windows_.helpWindow().show(); }

void MainWindow::ShowAbout() { windows_.aboutWindow().showModal(); }

void MainWindow::Exit() { close(); }

}  // namespace halvix::app
