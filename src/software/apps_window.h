// The installed applications window: the uninstall entries as a list, with a
// tool bar and a context menu for the selected row's actions.
#pragma once

#include <memory>

#include "common/filtered_table.h"
#include "common/value_filter.h"
#include "platform/platform.h"
#include "software/installed_apps.h"
#include "software/window_commands.h"
#include "ui/command_window.h"
#include "ui/dialogs.h"
#include "ui/list_form.h"

namespace halvix::software {

class TfrmUnistall : public ui::DetailWindow<AppsWindowHandlers, ui::ListForm> {
public:
    // `hiding`: while it holds a maker, every cell shows through its filters.
    TfrmUnistall(platform::Platform& platform, const ValueHiding& hiding);
    ~TfrmUnistall() override;

    InstalledApps& model() { return apps_; }
    // The rows as the list (and so its printout) shows them.
    const TableModel& shownTable() const { return shown_.shown(); }
    // The rows gathered last shown again, through a fresh filter while hiding; no Refresh.
    void showValues();

    void Refresh1Click() override;
    void Sort1Click() override;
    void Print1Click() override;
    void oolbar1Click() override;
    void Uninstall1Click() override;
    void BrowseHelpLink1Click() override;
    void OpenInstallLocation1Click() override;
    void OpenInstallSource1Click() override;
    void ViewReadme1Click() override;
    void DeleteEntry1Click() override;
    std::vector<ui::CommandId> machineActions() const override { return {apps_cmd::Uninstall, apps_cmd::DeleteEntry}; }

    ui::PrintDialog PrintDialog1;

protected:
    void CreateComponents() override;
    void FormShow() override { Refresh1Click(); }
    int showCommand() const override { return SW_SHOWMAXIMIZED; }

private:
    std::optional<std::size_t> selectedRow();
    void showGathered();
    platform::Platform& platform_;
    InstalledApps apps_;
    const ValueHiding& hiding_;
    FilteredTable shown_;
    HIMAGELIST images_ = nullptr;
};

}  // namespace halvix::software
