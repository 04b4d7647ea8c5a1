// The installed applications window's model: the machine's uninstall entries
// as a table, and the actions on a selected row (uninstall, open, delete).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/table_model.h"
#include "platform/platform.h"

namespace halvix::software {

inline constexpr const char* kUninstallKey = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
inline constexpr const char* kDeleteEntryQuestion =
    "This option is to remove stray uninstall entries.\rAre you sure you wish to delete?";
inline constexpr const char* kNotDeleted = "Not deleted";

// Table columns: the caption, then the sub-items in order.
enum AppColumn : std::size_t {
    kAppName, kAppVersion, kAppHelpLink, kAppHelpTelephone, kAppInstallLocation, kAppInstallSource, kAppPublisher,
    kAppReadme, kAppUninstall, kAppSubkey
};

std::string EntryRemovedMessage(const std::string& subkey);

class InstalledApps {
public:
    explicit InstalledApps(platform::Platform& platform);

    TableModel& table() { return table_; }
    const TableModel& table() const { return table_; }
    std::string countText() const { return CountText(table_.rowCount()); }

    // Every entry with a display name, sorted by it; on a 64-bit system from
    // both registry views, each entry once per view it is in.
    void Refresh();
    // Sorted by caption from now on, as the system compares texts.
    void Sort();
    // Starts the row's uninstall command, lets pending messages through, then refreshes.
    void Uninstall(std::optional<std::size_t> row, const std::function<void()>& processMessages);
    // Opens the row's text in `column` through the shell; nothing when empty.
    void Open(std::optional<std::size_t> row, AppColumn column);
    // Removes the row's uninstall key and its subkeys after `confirm` said yes,
    // in the view it was listed from and by its exact name; the whole tree or
    // nothing. `show` gets the message that follows.
    void DeleteEntry(std::optional<std::size_t> row, const std::function<bool(const std::string&)>& confirm,
                     const std::function<void(const std::string&)>& show);

private:
    // What a row was read from: the view and the key's exact name, which the
    // shown name (last column) may not tell apart from another key's.
    struct Entry {
        platform::RegistryView view;
        platform::RegistryName subkey;
    };
    const TableRow* selected(std::optional<std::size_t> row) const;
    platform::Platform& platform_;
    TableModel table_;
    std::vector<Entry> entries_;  // a row's tag is its index + 1
};

}  // namespace halvix::software
