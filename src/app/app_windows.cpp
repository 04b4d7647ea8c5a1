#include "app/app_windows.h"

#include "app/main_window.h"
#include "ui/application.h"

namespace halvix::app {

AppWindows::AppWindows(platform::Platform& p, const CommandLine& cl)
    : platform(p),
      commandLine(cl),
      Form1(std::make_unique<TForm1>(p, cl, *this)),
      aboutBox_(p),
      frmPersonal_(p, hiding_),
      frmMemory_(p),
      frmCPU_(p, [this]() -> hardware::TfrmMeters& { return frmMeters(); }),
      frmDisplay_(p),
      frmDisk_(p, hiding_),
      frmDevices_(p),
      frmUnistall_(p),
      frmSound_(p),
      frmStartup_(p),
      frmMeters_(p) {}

AppWindows::~AppWindows() = default;

void AppWindows::createMainWindow() {
    ui::Application::instance().setMainForm(Form1.get());
    Form1->createWindow();
}

void AppWindows::showPersonalData(ValueFilterMaker hiding) {
    hiding_ = std::move(hiding);
    Form1->showSheet(hiding_);
    if (frmPersonal_.hwnd()) frmPersonal_.showValues();
    if (frmDisk_.hwnd()) frmDisk_.showValues();
}

void AppWindows::createHidden(ui::DetailForm& window) { window.createHidden(Form1 ? Form1->hwnd() : nullptr); }

}  // namespace halvix::app
