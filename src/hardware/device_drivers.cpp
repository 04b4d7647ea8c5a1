#include "hardware/device_drivers.h"

#include "readers/registry_reader.h"

namespace halvix::hardware {

using platform::RootKey;

namespace {

// The current control set is the one in use; 002 and 003 are copies that
// may be stale or, as under Wine, missing. The first that opens is read
// alone: the sets are never merged.
const char* const kClassTrees[] = {
    "\\SYSTEM\\CurrentControlSet\\Control\\Class\\",
    "\\SYSTEM\\ControlSet002\\Control\\Class\\",
    "\\SYSTEM\\ControlSet003\\Control\\Class\\",
};

}  // namespace

DeviceDrivers::DeviceDrivers(platform::Platform& platform) : platform_(platform) {
    table_.setColumns({{"Driver", 200}, {"Provider", 150}, {"Version", 150}});
}

void DeviceDrivers::Refresh() {
    table_.clear();
    basePath_.clear();
    RegKey classes;
    for (const char* tree : kClassTrees) {
        // Read access only: full access to these keys is the administrators'.
        classes = RegKey::open(platform_.registry, RootKey::LocalMachine, tree);
        if (classes) {
            basePath_ = tree;
            break;
        }
    }
    std::vector<TableRow> rows;
    for (const platform::RegistryName& name : classes.subkeys()) {
        // By the class key's exact name: a look-alike name would read another class.
        const RegKey first = classes.subkey(name).subkey("0000");
        if (!first) continue;
        // A value that is not text reads as nothing rather than ending the list.
        std::string description = first.readTextOrEmpty("DriverDesc");
        if (description.empty()) continue;
        rows.push_back({std::move(description), {first.readTextOrEmpty("ProviderName"), first.readTextOrEmpty("DriverVersion")}});
    }
    table_.sortByCaption([this](const std::string& a, const std::string& b) { return platform_.locale.compare(a, b); });
    table_.setRows(std::move(rows));
}

}  // namespace halvix::hardware
