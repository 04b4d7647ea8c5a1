#include "software/installed_apps.h"

#include <algorithm>

#include "readers/registry_reader.h"

namespace halvix::software {

using platform::RootKey;

namespace {

// The values read after DisplayName, in column order.
const char* const kEntryValues[] = {"DisplayVersion", "HelpLink", "HelpTelephone", "InstallLocation",
                                    "InstallSource",  "Publisher", "Readme",       "UninstallString"};

}  // namespace

std::string EntryRemovedMessage(const std::string& subkey) { return "\"" + subkey + "\" entry removed."; }

InstalledApps::InstalledApps(platform::Platform& platform) : platform_(platform) {
    table_.setColumns({{"Name", 200}, {"Version", 60}, {"Help Link", 160}, {"Help Telephone", 120},
                       {"Install Location", 150}, {"Install Source", 150}, {"Publisher", 150}, {"Readme", 150},
                       {"Uninstall", 400}, {"", 150}});
}

void InstalledApps::Refresh() {
    table_.clear();
    entries_.clear();
    std::vector<TableRow> rows;
    for (const platform::RegistryView view : platform_.registry.views()) {
        // Read access only: a user without administrator rights still sees the list.
        const RegKey uninstall = RegKey::open(platform_.registry, RootKey::LocalMachine, kUninstallKey, view);
        for (const platform::RegistryName& name : uninstall.subkeys()) {
            // Opened below the uninstall key by its exact name: a full path
            // of ANSI names would reach a look-alike key, and one past 260
            // characters would not open at all.
            const RegKey entry = uninstall.subkey(name);
            if (!entry) continue;
            // A number stored where text belongs reads as nothing rather than ending the list.
            std::string displayName = entry.readTextOrEmpty("DisplayName");
            if (displayName.empty()) continue;
            TableRow row{std::move(displayName), {}, entries_.size() + 1};
            for (const char* value : kEntryValues) row.subItems.push_back(entry.readTextOrEmpty(value));
            row.subItems.push_back(name.text);
            rows.push_back(std::move(row));
            entries_.push_back({view, name});
        }
    }
    // Sorted, then filled in one go: the rows that sorting on every insertion
    // gives, without the list redrawing per row.
    Sort();
    table_.setRows(std::move(rows));
}

void InstalledApps::Sort() {
    table_.sortByCaption([this](const std::string& a, const std::string& b) { return platform_.locale.compare(a, b); });
}

const TableRow* InstalledApps::selected(std::optional<std::size_t> row) const {
    if (!row || *row >= table_.rowCount()) return nullptr;
    return &table_.row(*row);
}

void InstalledApps::Uninstall(std::optional<std::size_t> row, const std::function<void()>& processMessages) {
    const TableRow* r = selected(row);
    if (!r) return;
    const std::string command = r->cell(kAppUninstall);
    if (!command.empty()) platform_.shell.run(command, platform::kShow);
    if (processMessages) processMessages();
    Refresh();
}

void InstalledApps::Open(std::optional<std::size_t> row, AppColumn column) {
    const TableRow* r = selected(row);
    if (!r) return;
    const std::string target = r->cell(column);
    if (target.empty()) return;
    platform_.shell.open({"open", target, "", "", platform::kShowNormal});
}

void InstalledApps::DeleteEntry(std::optional<std::size_t> row, const std::function<bool(const std::string&)>& confirm,
                                const std::function<void(const std::string&)>& show) {
    const TableRow* r = selected(row);
    // A row that no Refresh gave (tag 0) stands for no key.
    if (!r || r->tag == 0 || r->tag > entries_.size()) return;
    const Entry entry = entries_[r->tag - 1];
    const RegKey uninstall = RegKey::open(platform_.registry, RootKey::LocalMachine, kUninstallKey, entry.view);
    if (!uninstall) return;
    if (!confirm(kDeleteEntryQuestion)) {
        show(kNotDeleted);
        return;
    }
    // Only a direct child that is still there, by its exact name: the
    // access that deleting needs is asked for there only, key by key.
    const auto children = uninstall.subkeys();
    const bool isChild = std::find(children.begin(), children.end(), entry.subkey) != children.end();
    if (!isChild || !uninstall.deleteTree(entry.subkey)) {
        show(kNotDeleted);
        return;
    }
    Refresh();
    show(EntryRemovedMessage(entry.subkey.text));
}

}  // namespace halvix::software
