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

void AppWindows::createHidden(ui::DetailForm& window) { window.createHidden(Form1 ? Form1->hwnd() : nullptr); }

}  // namespace halvix::app
