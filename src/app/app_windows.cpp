#include "app/app_windows.h"

#include "app/main_window.h"
#include "ui/application.h"

namespace halvix::app {

AppWindows::AppWindows(platform::Platform& p, const CommandLine& cl)
    : platform(p),
      commandLine(cl),
      Form1(std::make_unique<TForm1>(p, cl, *this)),
      AboutBox(p),
      frmPersonal(p),
      frmMemory(p),
      frmCPU(p, frmMeters),
      frmDisplay(p),
      frmDisk(p),
      frmDevices(p),
      frmUnistall(p),
      frmSound(p),
      frmStartup(p),
      frmMeters(p) {}

AppWindows::~AppWindows() = default;


void AppWindows::createAll() {
    ui::Application::instance().setMainForm(Form1.get());
    Form1->createWindow();
    const HWND main = Form1->hwnd();
    AboutBox.createHidden(main);
    QuickReport4.createHidden(main);
    frmPersonal.createHidden(main);
    frmMemory.createHidden(main);
    frmCPU.createHidden(main);
    frmDisplay.createHidden(main);
    frmDisk.createHidden(main);
    frmDevices.createHidden(main);
    frmUnistall.createHidden(main);
    frmSound.createHidden(main);
    frmStartup.createHidden(main);
    frmHelp.createHidden(main);
    frmMeters.createHidden(main);
}

}  // namespace halvix::app
