// Builds the program's windows in process over the fake platform, with the
// error and message boxes answered by the test instead of a user.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "common/config.h"
#include "app/app_windows.h"
#include "app/main_window.h"
#include "fakes/fake_platform.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace halvix::app {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ui::PrintDialog::forgetLastChoice();
        ui::Application::instance().reset();
        ui::Application::instance().errorSink = [this](const std::string& m) { errors.push_back(m); };
        ui::Application::instance().messageSink = [this](const std::string& m, UINT) {
            messages.push_back(m);
            return IDOK;
        };
    }
    void TearDown() override {
        ui::SaveDialog::testAnswer = nullptr;
        ui::OpenDialog::testAnswer = nullptr;
        ui::PrintDialog::testAnswer = nullptr;
        ui::PrintDialog::forgetLastChoice();
        windows.reset();
        ui::Application::instance().reset();
    }
    // Over the fakes, or over `platform` (fakes mixed with real parts).
    void start(std::vector<std::string> args = {}, platform::Platform* platform = nullptr) {
        commandLine = std::make_unique<CommandLine>(std::move(args));
        windows = std::make_unique<AppWindows>(platform ? *platform : fake.platform, *commandLine);
        windows->createMainWindow();
        if (makeEveryWindowAtStart) makeEveryWindow();
    }
    // Every detail window, hidden, in the order a start that made them all used.
    // Under the parallel suite, AppsWindowTest lost its first real click when its
    // windows were made on first use; the tests of the first use itself set
    // makeEveryWindowAtStart to false.
    void makeEveryWindow() {
        AppWindows& w = *windows;
        w.AboutBox(), w.QuickReport4(), w.frmPersonal(), w.frmMemory(), w.frmCPU(), w.frmDisplay(), w.frmDisk();
        w.frmDevices(), w.frmUnistall(), w.frmSound(), w.frmStartup(), w.frmHelp(), w.frmMeters();
    }
    TForm1& form() { return *windows->Form1; }
    std::string text(const std::string& name) { return form().textOf(name); }

    fakes::FakePlatform fake;
    bool makeEveryWindowAtStart = true;
    std::unique_ptr<CommandLine> commandLine;
    std::unique_ptr<AppWindows> windows;
    std::vector<std::string> errors;
    std::vector<std::string> messages;
};

}  // namespace halvix::app
