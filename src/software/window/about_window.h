// The About window: shown modally; Enter or OK closes it; its link opens the
// maker's web page.
#pragma once

#include "platform/platform.h"
#include "software/window_commands.h"
#include "ui/command_window.h"

namespace halvix::software {

class AboutWindow : public ui::DetailWindow<DetailHandlers> {
public:
    explicit AboutWindow(platform::Platform& platform);

protected:
    void CreateComponents() override;
    void FormShow() override;
    void onCommand(ui::CommandId command) override;
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;
};

}  // namespace halvix::software
