#include "app/app_windows.h"

#include "app/main_window.h"
#include "ui/application.h"

namespace halvix::app {

AppWindows::AppWindows(platform::Platform& p, const CommandLine& cl)
    : platform(p), commandLine(cl), Form1(std::make_unique<TForm1>(p, cl, *this)), frmPersonal(p) {}

AppWindows::~AppWindows() = default;

namespace {
template <class W>
void createDetail(W& window, HWND mainWindow) {
    window.create(CW_USEDEFAULT, CW_USEDEFAULT, W::kClientWidth, W::kClientHeight, W::kStyle);
    window.centreOn(mainWindow);
}
}  // namespace

void AppWindows::createAll() {
    ui::Application::instance().setMainForm(Form1.get());
    Form1->createWindow();
    const HWND main = Form1->hwnd();
    createDetail(AboutBox, main);
    createDetail(QuickReport4, main);
    createDetail(frmPersonal, main);
    createDetail(frmMemory, main);
    createDetail(frmCPU, main);
    createDetail(frmDisplay, main);
    createDetail(frmDisk, main);
    createDetail(frmDevices, main);
    createDetail(frmUnistall, main);
    createDetail(frmSound, main);
    createDetail(frmStartup, main);
    createDetail(frmHelp, main);
    createDetail(frmMeters, main);
}

}  // namespace halvix::app
