#include "platform/win32/registry_win32.h"

#include <windows.h>

#include <string>
#include <vector>

namespace halvix::platform::win32 {

namespace {

HKEY rootHandle(RootKey root) {
    switch (root) {
        case RootKey::LocalMachine: return HKEY_LOCAL_MACHINE;
        case RootKey::CurrentUser: return HKEY_CURRENT_USER;
        case RootKey::ClassesRoot: return HKEY_CLASSES_ROOT;
        case RootKey::Users: return HKEY_USERS;
        case RootKey::CurrentConfig: return HKEY_CURRENT_CONFIG;
    }
    return HKEY_LOCAL_MACHINE;
}

std::string withoutLeadingSlash(std::string_view path) {
    while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
    return std::string(path);
}

class Win32Key : public RegistryKey {
public:
    explicit Win32Key(HKEY key) : key_(key) {}
    ~Win32Key() override { RegCloseKey(key_); }

    std::vector<std::string> subkeyNames() override {
        return enumerate(true, [this](DWORD i, char* name, DWORD* len) {
            return RegEnumKeyExA(key_, i, name, len, nullptr, nullptr, nullptr, nullptr);
        });
    }

    std::vector<std::string> valueNames() override {
        return enumerate(false, [this](DWORD i, char* name, DWORD* len) {
            return RegEnumValueA(key_, i, name, len, nullptr, nullptr, nullptr, nullptr);
        });
    }

    std::optional<RegistryValue> value(std::string_view name) override {
        const std::string n(name);
        DWORD type = 0, size = 0;
        LONG rc = RegQueryValueExA(key_, n.c_str(), nullptr, &type, nullptr, &size);
        if (rc != ERROR_SUCCESS) return std::nullopt;
        RegistryValue v;
        for (int attempt = 0; attempt < 4; ++attempt) {
            v.data.resize(size);
            rc = RegQueryValueExA(key_, n.c_str(), nullptr, &type, size ? v.data.data() : nullptr, &size);
            if (rc != ERROR_MORE_DATA) break;  // grew between the calls: ask again
        }
        if (rc != ERROR_SUCCESS) return std::nullopt;
        v.data.resize(size);
        v.type = static_cast<RegistryType>(type);
        return v;
    }

private:
    // Names in registry order. A name longer than the size the key reported
    // (one added meanwhile) gets a larger buffer and is asked for again.
    template <class EnumFn>
    std::vector<std::string> enumerate(bool subkeys, EnumFn enumAt) {
        std::vector<std::string> names;
        DWORD maxKey = 0, maxValue = 0;
        if (RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, &maxKey, nullptr, nullptr, &maxValue, nullptr,
                             nullptr, nullptr) != ERROR_SUCCESS)
            return names;
        std::vector<char> buffer((subkeys ? maxKey : maxValue) + 2);
        for (DWORD i = 0;;) {
            DWORD len = static_cast<DWORD>(buffer.size());
            const LONG rc = enumAt(i, buffer.data(), &len);
            if (rc == ERROR_MORE_DATA) {
                buffer.resize(buffer.size() * 2 + 256);
                continue;
            }
            if (rc != ERROR_SUCCESS) break;
            names.emplace_back(buffer.data(), len);
            ++i;
        }
        return names;
    }

    HKEY key_;
};

// Depth first: Windows NT refuses to delete a key that still has subkeys.
bool deleteKeyTree(HKEY parent, const std::string& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ | DELETE | KEY_ENUMERATE_SUB_KEYS, &key) != ERROR_SUCCESS)
        return false;
    bool ok = true;
    {
        Win32Key holder(key);  // closes the key before the parent deletes it
        for (const auto& child : holder.subkeyNames()) ok = deleteKeyTree(key, child) && ok;
    }
    return ok && RegDeleteKeyA(parent, name.c_str()) == ERROR_SUCCESS;
}

}  // namespace

std::unique_ptr<RegistryKey> Win32Registry::open(RootKey root, std::string_view path, RegistryAccess access) {
    const REGSAM sam = access == RegistryAccess::Read ? KEY_READ : (KEY_READ | DELETE);
    HKEY key = nullptr;
    const std::string p = withoutLeadingSlash(path);
    if (RegOpenKeyExA(rootHandle(root), p.c_str(), 0, sam, &key) != ERROR_SUCCESS) return nullptr;
    return std::make_unique<Win32Key>(key);
}

bool Win32Registry::deleteTree(RootKey root, std::string_view path) {
    std::string p = withoutLeadingSlash(path);
    while (!p.empty() && p.back() == '\\') p.pop_back();
    if (p.empty()) return false;
    const auto slash = p.rfind('\\');
    if (slash == std::string::npos) return deleteKeyTree(rootHandle(root), p);
    HKEY parent = nullptr;
    if (RegOpenKeyExA(rootHandle(root), p.substr(0, slash).c_str(), 0, KEY_READ | DELETE, &parent) != ERROR_SUCCESS)
        return false;
    const bool ok = deleteKeyTree(parent, p.substr(slash + 1));
    RegCloseKey(parent);
    return ok;
}

}  // namespace halvix::platform::win32
