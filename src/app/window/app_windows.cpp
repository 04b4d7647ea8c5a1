#include "app/window/app_windows.h"

#include "app/window/main_window.h"
#include "app/window_texts.h"
#include "ui/application.h"
#include "ui/list_form.h"

namespace halvix::app {

AppWindows::AppWindows(platform::Platform& p, const CommandLine& cl, bool capture)
    : platform(p),
      commandLine(cl),
      showsCapture(capture),
      mainWindow(std::make_unique<MainWindow>(p, cl, *this)),
      aboutWindow_(p),
      personalWindow_(p, hiding_),
      memoryWindow_(p),
      cpuWindow_(p, [this]() -> hardware::MetersWindow& { return metersWindow(); }),
      displayWindow_(p),
      diskWindow_(p, hiding_),
      devicesWindow_(p, hiding_),
      uninstallWindow_(p, hiding_),
      soundWindow_(p),
      startupWindow_(p, hiding_),
      metersWindow_(p) {}

AppWindows::~AppWindows() = default;

void AppWindows::createMainWindow() {
    ui::Application::instance().setMainForm(mainWindow.get());
    mainWindow->createWindow();
}

void AppWindows::showPersonalData(ValueHiding hiding) {
    hiding_ = std::move(hiding);
    mainWindow->showSheet(hiding_.again);
    if (personalWindow_.hwnd()) personalWindow_.showValues();
    if (diskWindow_.hwnd()) diskWindow_.showValues();
    if (devicesWindow_.hwnd()) devicesWindow_.showValues();
    if (uninstallWindow_.hwnd()) uninstallWindow_.showValues();
    if (startupWindow_.hwnd()) startupWindow_.showValues();
}

void AppWindows::createHidden(ui::DetailForm& window) {
    window.createHidden(mainWindow ? mainWindow->hwnd() : nullptr);
    if (showsCapture)
        for (const ui::CommandId command : window.machineActions()) window.refuseCommand(command);
    if (language_ != Language::English) applyLanguage(window);
    markCapture(window);
}

// Over a capture the title says so; the caption itself stays the window's own.
void AppWindows::markCapture(ui::DetailForm& window) const {
    if (showsCapture) SetWindowTextA(window.hwnd(), (window.caption() + " (capture)").c_str());
}

std::vector<ui::DetailForm*> AppWindows::detailWindows() {
    return {&aboutWindow_, &printPreview_, &personalWindow_, &memoryWindow_, &cpuWindow_, &displayWindow_, &diskWindow_,
            &devicesWindow_, &uninstallWindow_, &soundWindow_, &startupWindow_, &helpWindow_, &metersWindow_};
}

void AppWindows::useLanguage(Language language) {
    language_ = language;
    ui::Application::instance().wording =
        language == Language::French ? [](const std::string& text) { return FrenchMessage(text); }
                                     : std::function<std::string(const std::string&)>();
    for (ui::DetailForm* window : detailWindows())
        if (window->hwnd()) applyLanguage(*window);
}

// French from its table; English puts back what the window was built with.
void AppWindows::applyLanguage(ui::DetailForm& window) {
    auto& built = builtTexts_[&window];
    for (const ComponentText& t : DetailWindowFrenchTexts(window.className())) {
        const bool isCaption = std::string_view(t.component) == kWindowCaption;
        if (!isCaption && !window.find(t.component)) continue;
        if (!built.count(t.component)) built[t.component] = isCaption ? window.caption() : window.textOf(t.component);
        const std::string& text = language_ == Language::French ? std::string(t.text) : built[t.component];
        if (isCaption) {
            window.setCaption(text);
            markCapture(window);
        } else {
            window.setTextOf(t.component, text);
        }
    }
    // A list window's count is written after each Refresh: its words follow the language too.
    if (auto* list = dynamic_cast<ui::ListForm*>(&window)) list->rewordStatus();
}

}  // namespace halvix::app
