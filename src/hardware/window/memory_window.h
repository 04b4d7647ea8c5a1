// The memory window: physical memory, page file and address space, the
// memory load as a gauge, and the virtual memory system's sizes.
#pragma once

#include "hardware/memory_view.h"
#include "hardware/window_commands.h"
#include "platform/platform.h"
#include "ui/command_window.h"
#include "ui/row_sheet_view.h"

namespace halvix::hardware {

class MemoryWindow : public ui::DetailWindow<DetailHandlers> {
public:
    explicit MemoryWindow(platform::Platform& platform)
        : DetailWindow(MemoryWindowCommands(), platform.shell, "TfrmMemory", "Memory",
                       ui::FormDesign{498, 419, ui::kFixedToolStyle}),
          platform_(platform) {}

    void Refresh() override;

protected:
    void CreateComponents() override;
    void FormShow() override { Refresh(); }

private:
    platform::Platform& platform_;
    std::unique_ptr<ui::RowSheetView> sheet_;  // once the components exist
};

}  // namespace halvix::hardware
