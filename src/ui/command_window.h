// A window whose commands are one table (common/command_table.h): its menus,
// pop-up menus and the command of each button or link come from the table, and
// every command it receives, whichever component sent it, runs its row.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "common/config.h"
#include "common/detail_commands.h"
#include "platform/shell.h"
#include "ui/detail_form.h"
#include "ui/window_picture.h"

namespace halvix::ui {

// Where a window's captions come from when its tables give none: the
// component's text in the language tables (nullptr: no caption).
using ComponentCaptions = const char* (*)(const char* component);

// The menu bar laid out as `menus`, each item with its command's identifier,
// caption and (beside the command's first component) short-cut.
std::vector<MenuEntry> MenuEntries(std::span<const CommandInfo> commands, const std::vector<MenuLayout>& menus,
                                   ComponentCaptions captions = nullptr);
// A pop-up menu's items; pop-ups show no short-cuts.
std::vector<MenuEntry> PopupEntries(std::span<const CommandInfo> commands, const std::vector<const char*>& items,
                                    ComponentCaptions captions = nullptr);
// The command `component` sends; halvix::Error when the table has none.
const CommandInfo& CommandOfComponent(std::span<const CommandInfo> commands, const char* component);

// `Row` is a row of the table: a Command, or a row of the window's own that
// RunCommand(table, handlers, id) runs (found beside the row's type).
template <class Handlers, class Base = DetailForm, class Row = Command<Handlers>>
class CommandForm : public Base, public Handlers {
public:
    using Table = std::span<const Row>;
    template <class... BaseArgs>
    explicit CommandForm(Table commands, BaseArgs&&... args)
        : Base(std::forward<BaseArgs>(args)...), commands_(commands), infos_(CommandInfos(commands)) {}

protected:
    void onCommand(CommandId command) override { RunCommand(commands_, static_cast<Handlers&>(*this), command); }
    void buildMenus(const std::vector<MenuLayout>& menus) { this->buildMenuBar(MenuEntries(infos_, menus, captions_)); }
    HMENU buildPopupMenu(const std::vector<const char*>& items) {
        return this->buildPopup(PopupEntries(infos_, items, captions_));
    }
    // Captions from the language tables where the command table has none.
    void takeCaptionsFrom(ComponentCaptions captions) { captions_ = captions; }
    // What a button or link sends, and its caption.
    CommandId commandOf(const char* component) const { return CommandOfComponent(infos_, component).id; }
    const char* captionOf(const char* component) const { return CommandOfComponent(infos_, component).caption; }

private:
    Table commands_;
    std::vector<CommandInfo> infos_;
    ComponentCaptions captions_ = nullptr;
};

// A detail window: the shared commands run the same way in every one.
template <class Handlers, class Base = DetailForm>
class DetailWindow : public CommandForm<Handlers, Base> {
public:
    template <class... BaseArgs>
    DetailWindow(typename CommandForm<Handlers, Base>::Table commands, platform::Shell& shell, BaseArgs&&... args)
        : CommandForm<Handlers, Base>(commands, std::forward<BaseArgs>(args)...), shell_(shell) {}

    // The picture is printed under the window's caption.
    void PrintWindowPicture() override { PrintWindowAsPicture(this->hwnd(), this->caption()); }
    void CloseWindow() override { this->close(); }
    void OpenHomePage() override { platform::OpenInBrowser(shell_, config::kHomePageUrl); }

private:
    platform::Shell& shell_;
};

}  // namespace halvix::ui
