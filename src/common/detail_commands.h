// The commands that most detail windows have in common (print the window's
// picture, close, refresh, open the home page from the link label), with the
// same identifier, name and handler in every window's table; each window adds
// its own commands from kFirstOwn on.
#pragma once

#include <utility>
#include <vector>

#include "common/command_table.h"

namespace halvix {

namespace detail_cmd {
enum : CommandNumber { PrintWindowPicture = 100, Close, Refresh, OpenHomePage, kFirstOwn = 110 };
}  // namespace detail_cmd

// What the shared commands run. The window layer implements all but the
// Refresh once for every detail window; a window's own handler interface
// derives from this one.
class DetailHandlers {
public:
    virtual ~DetailHandlers() = default;
    virtual void PrintWindowPicture() = 0;  // on the default printer, as Print and Quick Print do
    virtual void CloseWindow() = 0;         // hidden, as the close box does
    virtual void Refresh() {}         // windows without a Refresh of their own do nothing
    virtual void OpenHomePage() = 0;        // in the default browser
};

// The shared rows; caption, component and short-cut differ from window to window.
template <class H>
constexpr Command<H> PrintPictureCommand(const char* component, const char* caption) {
    return {{detail_cmd::PrintWindowPicture, "PrintWindowPicture", {component}, nullptr, caption},
            &DetailHandlers::PrintWindowPicture};
}
template <class H>
constexpr Command<H> CloseCommand(std::array<const char*, 3> components, const char* caption,
                                  const char* shortcut = nullptr) {
    return {{detail_cmd::Close, "Close", components, shortcut, caption}, &DetailHandlers::CloseWindow};
}
template <class H>
constexpr Command<H> RefreshCommand(const char* shortcut = nullptr) {
    return {{detail_cmd::Refresh, "Refresh", {"Refresh1"}, shortcut, "Refresh"}, &DetailHandlers::Refresh};
}
template <class H>
constexpr Command<H> HomePageCommand(const char* component = "Label3") {
    return {{detail_cmd::OpenHomePage, "OpenHomePage", {component}}, &DetailHandlers::OpenHomePage};
}

// The menu bar of most detail windows: File and View.
inline std::vector<MenuLayout> FileAndViewMenus(std::vector<const char*> file, std::vector<const char*> view) {
    return {{"File1", std::move(file), "File"}, {"View1", std::move(view), "View"}};
}

}  // namespace halvix
