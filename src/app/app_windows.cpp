#include "app/app_windows.h"

#include "app/main_window.h"
#include "app/window_texts.h"
#include "ui/application.h"

namespace halvix::app {

namespace {
const std::string kCaptureMark = " (capture)";
}

AppWindows::AppWindows(platform::Platform& p, const CommandLine& cl, bool capture)
    : platform(p),
      commandLine(cl),
      showsCapture(capture),
      Form1(std::make_unique<TForm1>(p, cl, *this)),
      aboutBox_(p),
      frmPersonal_(p, hiding_),
      frmMemory_(p),
      frmCPU_(p, [this]() -> hardware::TfrmMeters& { return frmMeters(); }),
      frmDisplay_(p),
      frmDisk_(p, hiding_),
      frmDevices_(p, hiding_),
      frmUnistall_(p, hiding_),
      frmSound_(p),
      frmStartup_(p, hiding_),
      frmMeters_(p) {}

AppWindows::~AppWindows() = default;

void AppWindows::createMainWindow() {
    ui::Application::instance().setMainForm(Form1.get());
    Form1->createWindow();
}

void AppWindows::showPersonalData(ValueHiding hiding) {
    hiding_ = std::move(hiding);
    Form1->showSheet(hiding_.again);
    if (frmPersonal_.hwnd()) frmPersonal_.showValues();
    if (frmDisk_.hwnd()) frmDisk_.showValues();
    if (frmDevices_.hwnd()) frmDevices_.showValues();
    if (frmUnistall_.hwnd()) frmUnistall_.showValues();
    if (frmStartup_.hwnd()) frmStartup_.showValues();
}

void AppWindows::createHidden(ui::DetailForm& window) {
    window.createHidden(Form1 ? Form1->hwnd() : nullptr);
    if (showsCapture) {
        builtTexts_[&window][kWindowCaption] = window.caption();  // English gives back the title without the mark
        window.setCaption(window.caption() + kCaptureMark);
        for (const ui::CommandId command : window.machineActions()) window.refuseCommand(command);
    }
    if (language_ != Language::English) applyLanguage(window);
}

std::vector<ui::DetailForm*> AppWindows::detailWindows() {
    return {&aboutBox_, &quickReport4_, &frmPersonal_, &frmMemory_, &frmCPU_, &frmDisplay_, &frmDisk_,
            &frmDevices_, &frmUnistall_, &frmSound_, &frmStartup_, &frmHelp_, &frmMeters_};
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
        if (isCaption)
            window.setCaption(showsCapture ? text + kCaptureMark : text);
        else
            window.setTextOf(t.component, text);
    }
}

}  // namespace halvix::app
