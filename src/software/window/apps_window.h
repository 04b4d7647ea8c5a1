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

class UninstallWindow : public ui::DetailWindow<AppsWindowHandlers, ui::ListForm> {
public:
    // `hiding`: while it holds a maker, every cell shows through its filters.
    UninstallWindow(platform::Platform& platform, const ValueHiding& hiding);
    ~UninstallWindow() override;

    InstalledApps& model() { return apps_; }
    // The rows as the list (and so its printout) shows them.
    const TableModel& shownTable() const { return shown_.shown(); }
    // The rows gathered last shown again, through a fresh filter while hiding; no Refresh.
    void showValues();

    void Refresh() override;
    void Sort() override;
    void PrintList() override;
    void ToggleToolBar() override;
    void Uninstall() override;
    void OpenHelpLink() override;
    void OpenInstallLocation() override;
    void OpenInstallSource() override;
    void ViewReadme() override;
    void DeleteEntry() override;

    ui::PrintDialog PrintDialog1;

protected:
    void CreateComponents() override;
    void FormShow() override { Refresh(); }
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
