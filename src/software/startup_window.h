// The startup programs window: what Windows starts by itself, as a list.
#pragma once

#include "platform/platform.h"
#include "software/startup_programs.h"
#include "software/window_commands.h"
#include "ui/command_window.h"
#include "ui/list_form.h"

namespace halvix::software {

class TfrmStartup : public ui::DetailWindow<DetailHandlers, ui::ListForm> {
public:
    explicit TfrmStartup(platform::Platform& platform);

    StartupPrograms& model() { return startup_; }

    void Refresh1Click() override;

protected:
    void CreateComponents() override;

private:
    StartupPrograms startup_;
};

}  // namespace halvix::software
