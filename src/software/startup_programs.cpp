#include "software/startup_programs.h"

#include "common/text.h"
#include "readers/registry_reader.h"

namespace halvix::software {

using platform::RootKey;

namespace {

struct RegistrySource {
    RootKey root;
    const char* key;
    const char* label;
};

// In the order they are read. "Run OnceEx" and "Run Once Ex" are both as
// the window has always shown them.
const RegistrySource kRegistrySources[] = {
    {RootKey::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Registry (HKLM) - Run"},
    {RootKey::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce", "Registry (HKLM) - Run Once"},
    {RootKey::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx", "Registry (HKLM) - Run OnceEx"},
    {RootKey::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Registry (HKCU) - Run"},
    {RootKey::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce", "Registry (HKCU) - Run Once"},
    {RootKey::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnceEx", "Registry (HKCU) - Run Once Ex"},
};

constexpr const char* kCommonLabel = "All Users - Startup folder";
constexpr const char* kUserLabel = "Current User - Startup folder";

// Blanks and control characters, the terminating NUL among them.
std::string trimControls(const std::string& s) {
    std::size_t begin = 0, end = s.size();
    while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ') ++begin;
    while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
    return s.substr(begin, end - begin);
}

// Ends the refresh flag however the refresh ends.
struct Running {
    explicit Running(bool& flag) : flag_(flag) { flag_ = true; }
    ~Running() { flag_ = false; }
    bool& flag_;
};

}  // namespace

StartupPrograms::StartupPrograms(platform::Platform& platform) : platform_(platform) {
    table_.setColumns({{"Location", 150}, {"Name", 150}, {"Path", 350}});
}

std::string StartupPrograms::commonStartupFolder() {
    if (auto path = platform_.shell.folderPath(platform::ShellFolder::CommonStartup)) return *path;
    return "C:\\Documents and Settings\\All Users\\Start Menu\\Programs\\Startup";
}

std::string StartupPrograms::userStartupFolder() {
    if (auto path = platform_.shell.folderPath(platform::ShellFolder::Startup)) return *path;
    const std::string user = trimControls(platform_.system.userName().value_or(""));
    return "C:\\Documents and Settings\\" + user + "\\Start Menu\\Programs\\Startup";
}

void StartupPrograms::Refresh(const std::function<void()>& afterRow) {
    // Messages handled between rows can ask for another Refresh; running it
    // inside this one would add every row again.
    if (refreshing_) return;
    Running running(refreshing_);
    table_.clear();
    const std::vector<platform::RegistryView> ownView{platform::RegistryView::Own};
    for (const RegistrySource& source : kRegistrySources) {
        // The machine's keys from both views of a 64-bit system (32-bit
        // programs register in their own); the user's keys have one.
        const auto views = source.root == RootKey::LocalMachine ? platform_.registry.views() : ownView;
        for (const platform::RegistryView view : views) {
            // Read access only: the machine's keys refuse full access to most users.
            const RegKey key = RegKey::open(platform_.registry, source.root, source.key, view);
            if (!key) continue;
            for (const platform::RegistryName& name : key.values()) {
                // By its exact name: a look-alike name would read another value.
                // Not text (RunOnceEx's "Flags" number): passed over, not the end of the refresh.
                std::string value = key.readTextOrEmpty(name);
                if (value.empty()) continue;
                table_.addRow({source.label, {name.text, std::move(value)}});
                if (afterRow) afterRow();
            }
        }
    }
    addFolder(commonStartupFolder(), kCommonLabel);
    addFolder(userStartupFolder(), kUserLabel);
}

void StartupPrograms::addFolder(const std::string& folder, const char* label) {
    const std::string prefix = !folder.empty() && folder.back() == '\\' ? folder : folder + "\\";
    for (const std::string& name : platform_.system.findFiles(prefix + "*.*")) {
        if (name == "." || name == "..") continue;
        table_.addRow({label, {name, prefix + name}});
    }
}

}  // namespace halvix::software
