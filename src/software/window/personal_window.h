// The personal information window: who and where the user is, with a live
// uptime row.
#pragma once

#include <memory>

#include "common/filtered_sheet.h"
#include "common/value_filter.h"
#include "platform/platform.h"
#include "software/personal_info.h"
#include "software/window_commands.h"
#include "ui/command_window.h"

namespace halvix::software {

class PersonalWindow : public ui::DetailWindow<DetailHandlers> {
public:
    // `hiding`: while it holds a maker, the identifiers show through its filters.
    PersonalWindow(platform::Platform& platform, const ValueHiding& hiding);
    ~PersonalWindow() override;

    void Refresh() override;
    void OnTimer();
    // The rows shown again, through a fresh filter while hiding; no Refresh.
    void showValues();
    // The rows as gathered, whatever the screen shows.
    const PersonalSheet& sheet() const {
        makeComponents();
        return *sheet_;
    }

    ui::Timer* Timer1 = nullptr;  // runs from creation, also while hidden

protected:
    void FormCreate() override;
    void CreateComponents() override;

private:
    platform::Platform& platform_;
    const ValueHiding& hiding_;
    std::unique_ptr<PersonalSheet> shown_;    // the row edits
    std::unique_ptr<FilteredSheet> sheet_;    // over them
};

}  // namespace halvix::software
