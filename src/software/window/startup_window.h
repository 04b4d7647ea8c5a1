// The startup programs window: what Windows starts by itself, as a list.
#pragma once

#include "common/filtered_table.h"
#include "common/value_filter.h"
#include "platform/platform.h"
#include "software/startup_programs.h"
#include "software/window_commands.h"
#include "ui/command_window.h"
#include "ui/list_form.h"

namespace halvix::software {

class StartupWindow : public ui::DetailWindow<DetailHandlers, ui::ListForm> {
public:
    // `hiding`: while it holds a maker, the names and paths show through its filters.
    StartupWindow(platform::Platform& platform, const ValueHiding& hiding);

    StartupPrograms& model() { return startup_; }
    // The rows as the list shows them.
    const TableModel& shownTable() const { return shown_.shown(); }

    void Refresh() override;
    // The rows gathered last shown again, through a fresh filter while hiding; no Refresh.
    void showValues();

protected:
    void CreateComponents() override;

private:
    StartupPrograms startup_;
    const ValueHiding& hiding_;
    FilteredTable shown_;
};

}  // namespace halvix::software
