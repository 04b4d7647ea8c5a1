// The personal information window: who and where the user is, with a live
// uptime row.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "software/personal_info.h"
#include "software/window_commands.h"
#include "ui/command_window.h"

namespace halvix::software {

class TfrmPersonal : public ui::DetailWindow<DetailHandlers> {
public:
    explicit TfrmPersonal(platform::Platform& platform);
    ~TfrmPersonal() override;

    void Refresh1Click() override;
    void Timer1Timer();

    ui::Timer* Timer1 = nullptr;  // runs from creation, also while hidden

protected:
    void FormCreate() override;
    void CreateComponents() override;

private:
    platform::Platform& platform_;
    std::unique_ptr<PersonalSheet> sheet_;
};

}  // namespace halvix::software
