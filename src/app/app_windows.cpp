#include "app/app_windows.h"

#include "app/main_window.h"
#include "ui/application.h"

namespace halvix::app {

AppWindows::AppWindows(platform::Platform& p, const CommandLine& cl, bool capture)
    : platform(p),
      commandLine(cl),
      showsCapture(capture),
      Form1(std::make_unique<TForm1>(p, cl, *this)),
      aboutBox_(p),
      frmPersonal_(p),
      frmMemory_(p),
      frmCPU_(p, [this]() -> hardware::TfrmMeters& { return frmMeters(); }),
      frmDisplay_(p),
      frmDisk_(p),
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

void AppWindows::createHidden(ui::DetailForm& window) {
    window.createHidden(Form1 ? Form1->hwnd() : nullptr);
    if (!showsCapture) return;
    SetWindowTextA(window.hwnd(), (window.caption() + " (capture)").c_str());
    for (const ui::CommandId command : window.machineActions()) window.refuseCommand(command);
}

}  // namespace halvix::app
