// Builds the program's windows in process over the fake platform, with the
// error and message boxes answered by the test instead of a user.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/window/app_windows.h"
#include "app/window/main_window.h"
#include "common/config.h"
#include "fakes/fake_platform.h"
#include "real_input.h"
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
    // Over the fakes, or over `platform` (fakes mixed with real parts). The detail
    // windows are made on first use, as the program makes them.
    void start(std::vector<std::string> args = {}, platform::Platform* platform = nullptr) {
        commandLine = std::make_unique<CommandLine>(std::move(args));
        windows = std::make_unique<AppWindows>(platform ? *platform : fake.platform, *commandLine);
        windows->createMainWindow();
    }
    // Started, the main window shown and in front, ready for input.
    void startShown(std::vector<std::string> args = {}, platform::Platform* platform = nullptr) {
        start(std::move(args), platform);
        form().show();
        testing::bringToFront(form().hwnd());
    }
    MainWindow& form() { return *windows->mainWindow; }
    std::string text(const std::string& name) { return form().textOf(name); }

    fakes::FakePlatform fake;
    std::unique_ptr<CommandLine> commandLine;
    std::unique_ptr<AppWindows> windows;
    std::vector<std::string> errors;
    std::vector<std::string> messages;
};

}  // namespace halvix::app
