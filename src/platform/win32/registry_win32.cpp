#include "platform/win32/registry_win32.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/ansi_text.h"
#include "platform/win32/exports.h"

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

REGSAM accessMask(RegistryAccess access) { return access == RegistryAccess::Read ? KEY_READ : (KEY_READ | DELETE); }

REGSAM viewFlag(RegistryView view) {
    switch (view) {
        case RegistryView::Own: return 0;
        case RegistryView::Bits64: return KEY_WOW64_64KEY;
        case RegistryView::Bits32: return KEY_WOW64_32KEY;
    }
    return 0;
}

// The native API's counted string: a key or value name may hold a NUL, which
// the Win32 functions, taking NUL-ended names, cannot pass.
struct CountedName {
    USHORT length;  // in bytes
    USHORT maximumLength;
    const WCHAR* buffer;
};

struct KeyObject {
    ULONG length;
    HANDLE rootDirectory;
    CountedName* objectName;
    ULONG attributes;
    void* securityDescriptor;
    void* securityQualityOfService;
};

constexpr ULONG kObjCaseInsensitive = 0x40;
constexpr LONG kStatusBufferOverflow = static_cast<LONG>(0x80000005);
constexpr LONG kStatusBufferTooSmall = static_cast<LONG>(0xC0000023);
constexpr ULONG kKeyValuePartialInformation = 2;

struct PartialValue {
    ULONG titleIndex;
    ULONG type;
    ULONG dataLength;
    UCHAR data[1];
};

// The NT family's wide-character registry: names exactly as the system
// holds them. The 9x family has ANSI names only (and no ntdll to speak of),
// so there it is not used; its functions are looked up at run time, as some
// of them are mere stubs there.
struct WideRegistry {
    LONG(WINAPI* openKey)(HKEY, LPCWSTR, DWORD, REGSAM, PHKEY) = nullptr;
    LONG(WINAPI* enumKey)(HKEY, DWORD, LPWSTR, LPDWORD, LPDWORD, LPWSTR, LPDWORD, PFILETIME) = nullptr;
    LONG(WINAPI* enumValue)(HKEY, DWORD, LPWSTR, LPDWORD, LPDWORD, LPDWORD, LPBYTE, LPDWORD) = nullptr;
    LONG(WINAPI* queryValue)(HKEY, LPCWSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD) = nullptr;
    LONG(WINAPI* queryInfo)(HKEY, LPWSTR, LPDWORD, LPDWORD, LPDWORD, LPDWORD, LPDWORD, LPDWORD, LPDWORD, LPDWORD,
                            LPDWORD, PFILETIME) = nullptr;
    LONG(WINAPI* ntOpenKey)(PHANDLE, ACCESS_MASK, KeyObject*) = nullptr;
    LONG(WINAPI* ntQueryValueKey)(HANDLE, CountedName*, ULONG, void*, ULONG, PULONG) = nullptr;
    LONG(WINAPI* ntDeleteKey)(HANDLE) = nullptr;
    bool usable = false;
};

const WideRegistry& wideRegistry() {
    static const WideRegistry api = [] {
        WideRegistry w;
        if (GetVersion() & 0x80000000u) return w;  // the 9x family
        using Open = decltype(w.openKey);
        using EnumKey = decltype(w.enumKey);
        using EnumValue = decltype(w.enumValue);
        using Query = decltype(w.queryValue);
        using Info = decltype(w.queryInfo);
        w.openKey = ExportOf<Open>("advapi32.dll", "RegOpenKeyExW");
        w.enumKey = ExportOf<EnumKey>("advapi32.dll", "RegEnumKeyExW");
        w.enumValue = ExportOf<EnumValue>("advapi32.dll", "RegEnumValueW");
        w.queryValue = ExportOf<Query>("advapi32.dll", "RegQueryValueExW");
        w.queryInfo = ExportOf<Info>("advapi32.dll", "RegQueryInfoKeyW");
        w.ntOpenKey = ExportOf<decltype(w.ntOpenKey)>("ntdll.dll", "NtOpenKey");
        w.ntQueryValueKey = ExportOf<decltype(w.ntQueryValueKey)>("ntdll.dll", "NtQueryValueKey");
        w.ntDeleteKey = ExportOf<decltype(w.ntDeleteKey)>("ntdll.dll", "NtDeleteKey");
        w.usable = w.openKey && w.enumKey && w.enumValue && w.queryValue && w.queryInfo && w.ntOpenKey &&
                   w.ntQueryValueKey && w.ntDeleteKey;
        return w;
    }();
    return api;
}

bool wide() { return wideRegistry().usable; }

// An exact name is the UTF-16 code units' bytes on the NT family, the code
// page's bytes on the 9x family.
std::wstring wideOf(const std::string& exact) {
    std::wstring w(exact.size() / sizeof(WCHAR), L'\0');
    if (!w.empty()) std::memcpy(w.data(), exact.data(), w.size() * sizeof(WCHAR));
    return w;
}

std::string exactOf(const WCHAR* name, std::size_t length) {
    return std::string(reinterpret_cast<const char*>(name), length * sizeof(WCHAR));
}

// A text the system cannot put in the code page keeps its length, as question marks.
std::string narrow(const WCHAR* s, std::size_t length, bool noLookAlikes) {
    if (length == 0) return {};
    std::string out = WideToAnsi(std::wstring_view(s, length), noLookAlikes);
    return out.empty() ? std::string(length, '?') : out;
}

// A name as the program shows it: no look-alike letters (U+0100 is not "A",
// which would pass for another key), "?" for what the code page lacks and
// for a NUL, which would cut the shown name short.
std::string shownName(const WCHAR* s, std::size_t length) {
    std::string out = narrow(s, length, true);
    for (char& c : out)
        if (c == '\0') c = '?';
    return out;
}

bool holdsNul(const std::wstring& name) { return name.find(L'\0') != std::wstring::npos; }

class Win32Key : public RegistryKey {
public:
    Win32Key(HKEY key, REGSAM view) : key_(key), view_(view) {}
    ~Win32Key() override { RegCloseKey(key_); }
    Win32Key(const Win32Key&) = delete;
    Win32Key& operator=(const Win32Key&) = delete;

    std::vector<RegistryName> subkeys() override {
        std::vector<RegistryName> names;
        enumerateSubkeys(key_, names);
        return names;
    }

    std::vector<RegistryName> valueNames() override {
        std::vector<RegistryName> names;
        if (wide()) {
            DWORD maxValue = 0;
            if (wideRegistry().queryInfo(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         &maxValue, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                return names;
            enumerate<WCHAR>(maxValue, [this](DWORD i, WCHAR* name, DWORD* len) {
                return wideRegistry().enumValue(key_, i, name, len, nullptr, nullptr, nullptr, nullptr);
            }, [&](const WCHAR* name, DWORD len) { names.push_back({shownName(name, len), exactOf(name, len)}); });
        } else {
            DWORD maxValue = 0;
            if (RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &maxValue,
                                 nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                return names;
            enumerate<char>(maxValue, [this](DWORD i, char* name, DWORD* len) {
                return RegEnumValueA(key_, i, name, len, nullptr, nullptr, nullptr, nullptr);
            }, [&](const char* name, DWORD len) { names.push_back({std::string(name, len), std::string(name, len)}); });
        }
        return names;
    }

    std::optional<RegistryValue> value(std::string_view name) override {
        if (wide()) return queryWide(AnsiToWide(name));
        return queryAnsi(std::string(name));
    }

    std::optional<RegistryValue> value(const RegistryName& name) override {
        if (wide()) return queryWide(wideOf(name.exact));
        return queryAnsi(name.exact);
    }

    std::unique_ptr<RegistryKey> open(std::string_view path, RegistryAccess access) override {
        const std::string p = withoutLeadingSlash(path);
        HKEY key = nullptr;
        const LONG rc = wide() ? wideRegistry().openKey(key_, AnsiToWide(p).c_str(), 0, accessMask(access) | view_, &key)
                               : RegOpenKeyExA(key_, p.c_str(), 0, accessMask(access) | view_, &key);
        if (rc != ERROR_SUCCESS) return nullptr;
        return std::make_unique<Win32Key>(key, view_);
    }

    std::unique_ptr<RegistryKey> open(const RegistryName& name, RegistryAccess access) override {
        HKEY key = openChild(key_, name.exact, accessMask(access) | view_);
        if (!key) return nullptr;
        return std::make_unique<Win32Key>(key, view_);
    }

    bool deleteTree(const RegistryName& name) override {
        // Every key of the tree opened for deletion first, by its exact
        // name: a key that cannot be leaves the whole tree as it was.
        std::vector<Doomed> doomed;
        const bool all = collect(key_, name.exact, doomed);
        bool ok = all;
        for (Doomed& d : doomed) {  // children before their parents
            if (ok) ok = removeKey(d);
            RegCloseKey(d.key);
        }
        return ok;
    }

private:
    // A key to delete: its handle, and for the 9x family, which deletes by
    // name, its parent and name.
    struct Doomed {
        HKEY key;
        HKEY parent;
        std::string exact;
    };

    // The key and, depth first, everything below it, appended children first.
    bool collect(HKEY parent, const std::string& exact, std::vector<Doomed>& doomed) {
        HKEY key = openChild(parent, exact, DELETE | KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | view_);
        if (!key) return false;
        std::vector<RegistryName> children;
        bool ok = enumerateSubkeys(key, children);
        for (const RegistryName& child : children) {
            if (!ok) break;
            ok = collect(key, child.exact, doomed);
        }
        doomed.push_back({key, parent, exact});
        return ok;
    }

    bool removeKey(Doomed& d) {
        // By the handle: exactly the key that was opened, in its view.
        if (wide()) return wideRegistry().ntDeleteKey(d.key) >= 0;
        RegCloseKey(d.key);
        d.key = nullptr;
        return RegDeleteKeyA(d.parent, d.exact.c_str()) == ERROR_SUCCESS;
    }

    HKEY openChild(HKEY parent, const std::string& exact, REGSAM sam) {
        HKEY key = nullptr;
        if (!wide()) return RegOpenKeyExA(parent, exact.c_str(), 0, sam, &key) == ERROR_SUCCESS ? key : nullptr;
        const std::wstring name = wideOf(exact);
        if (!holdsNul(name))
            return wideRegistry().openKey(parent, name.c_str(), 0, sam, &key) == ERROR_SUCCESS ? key : nullptr;
        if (name.size() * sizeof(WCHAR) > 0xFFFF) return nullptr;
        CountedName counted{static_cast<USHORT>(name.size() * sizeof(WCHAR)),
                            static_cast<USHORT>(name.size() * sizeof(WCHAR)), name.data()};
        KeyObject object{sizeof(KeyObject), parent, &counted, kObjCaseInsensitive, nullptr, nullptr};
        HANDLE handle = nullptr;
        if (wideRegistry().ntOpenKey(&handle, sam, &object) < 0) return nullptr;
        return static_cast<HKEY>(handle);
    }

    // False when the enumeration failed before its end.
    bool enumerateSubkeys(HKEY key, std::vector<RegistryName>& names) {
        if (wide()) {
            DWORD maxKey = 0;
            if (wideRegistry().queryInfo(key, nullptr, nullptr, nullptr, nullptr, &maxKey, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) != ERROR_SUCCESS)
                return false;
            return enumerate<WCHAR>(maxKey, [key](DWORD i, WCHAR* name, DWORD* len) {
                return wideRegistry().enumKey(key, i, name, len, nullptr, nullptr, nullptr, nullptr);
            }, [&](const WCHAR* name, DWORD len) { names.push_back({shownName(name, len), exactOf(name, len)}); });
        }
        DWORD maxKey = 0;
        if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, &maxKey, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr) != ERROR_SUCCESS)
            return false;
        return enumerate<char>(maxKey, [key](DWORD i, char* name, DWORD* len) {
            return RegEnumKeyExA(key, i, name, len, nullptr, nullptr, nullptr, nullptr);
        }, [&](const char* name, DWORD len) { names.push_back({std::string(name, len), std::string(name, len)}); });
    }

    // Names in registry order. The buffer holds the longest name the key
    // reported, and a key name's limit of 255 at least; a name added
    // meanwhile that is longer gets a larger buffer and is asked for again.
    template <class Char, class EnumFn, class AddFn>
    static bool enumerate(DWORD longest, EnumFn enumAt, AddFn add) {
        std::vector<Char> buffer(std::max<DWORD>(longest, 255) + 2);
        for (DWORD i = 0;;) {
            DWORD len = static_cast<DWORD>(buffer.size());
            const LONG rc = enumAt(i, buffer.data(), &len);
            if (rc == ERROR_MORE_DATA && buffer.size() < 0x10000) {
                buffer.resize(buffer.size() * 2 + 256);
                continue;
            }
            if (rc == ERROR_NO_MORE_ITEMS) return true;
            if (rc != ERROR_SUCCESS) return false;
            add(buffer.data(), len);
            ++i;
        }
    }

    // One call when the value fits the buffer kept from the last read, which
    // most do; a larger value is asked for again at its size.
    std::optional<RegistryValue> queryWide(const std::wstring& name) {
        if (buffer_.size() < kFirstBuffer) buffer_.resize(kFirstBuffer);
        DWORD type = 0;
        DWORD size = 0;
        bool found = false;
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (holdsNul(name)) {
                found = queryCounted(name, type, size);
            } else {
                size = static_cast<DWORD>(buffer_.size());
                const LONG rc = wideRegistry().queryValue(key_, name.c_str(), nullptr, &type, buffer_.data(), &size);
                found = rc == ERROR_SUCCESS;
                if (rc == ERROR_MORE_DATA) {
                    buffer_.resize(size + sizeof(WCHAR));  // grown again between the calls: ask again
                    continue;
                }
            }
            break;
        }
        if (!found) return std::nullopt;
        RegistryValue v;
        v.type = static_cast<RegistryType>(type);
        if (v.type == RegistryType::String || v.type == RegistryType::ExpandString ||
            v.type == RegistryType::MultiString) {
            // As RegQueryValueExA gives text: in the code page, a stray odd byte dropped.
            const std::string text = narrow(reinterpret_cast<const WCHAR*>(buffer_.data()), size / sizeof(WCHAR), false);
            v.data.assign(text.begin(), text.end());
        } else {
            v.data.assign(buffer_.begin(), buffer_.begin() + size);
        }
        return v;
    }

    // A value whose name holds a NUL, through the native call that takes a
    // counted name. Leaves the data at the start of buffer_.
    bool queryCounted(const std::wstring& name, DWORD& type, DWORD& size) {
        if (name.size() * sizeof(WCHAR) > 0xFFFF) return false;
        CountedName counted{static_cast<USHORT>(name.size() * sizeof(WCHAR)),
                            static_cast<USHORT>(name.size() * sizeof(WCHAR)), name.data()};
        for (int attempt = 0; attempt < 4; ++attempt) {
            ULONG needed = 0;
            const LONG status = wideRegistry().ntQueryValueKey(key_, &counted, kKeyValuePartialInformation,
                                                               buffer_.data(), static_cast<ULONG>(buffer_.size()),
                                                               &needed);
            if (status == kStatusBufferOverflow || status == kStatusBufferTooSmall) {
                buffer_.resize(needed + sizeof(WCHAR));
                continue;
            }
            if (status < 0) return false;
            PartialValue header;
            std::memcpy(&header, buffer_.data(), offsetof(PartialValue, data));
            const std::size_t at = offsetof(PartialValue, data);
            if (header.dataLength > buffer_.size() - at) return false;
            std::memmove(buffer_.data(), buffer_.data() + at, header.dataLength);
            type = header.type;
            size = header.dataLength;
            return true;
        }
        return false;
    }

    std::optional<RegistryValue> queryAnsi(const std::string& name) {
        if (buffer_.size() < kFirstBuffer) buffer_.resize(kFirstBuffer);
        DWORD type = 0, size = 0;
        LONG rc = ERROR_MORE_DATA;
        for (int attempt = 0; attempt < 4 && rc == ERROR_MORE_DATA; ++attempt) {
            size = static_cast<DWORD>(buffer_.size());
            rc = RegQueryValueExA(key_, name.c_str(), nullptr, &type, buffer_.data(), &size);
            if (rc == ERROR_MORE_DATA) buffer_.resize(size + 1);
        }
        if (rc != ERROR_SUCCESS) return std::nullopt;
        RegistryValue v;
        v.type = static_cast<RegistryType>(type);
        v.data.assign(buffer_.begin(), buffer_.begin() + size);
        return v;
    }

    static constexpr std::size_t kFirstBuffer = 1024;
    HKEY key_;
    REGSAM view_;  // passed on to every key opened below this one
    std::vector<BYTE> buffer_;
};

}  // namespace

std::vector<RegistryView> Win32Registry::views() {
#ifdef _WIN64
    return {RegistryView::Bits64, RegistryView::Bits32};
#else
    // A 32-bit program on a 64-bit system; the function is XP SP2's.
    static const bool onWow64 = [] {
        const auto isWow64 = ExportOf<BOOL(WINAPI*)(HANDLE, PBOOL)>("kernel32.dll", "IsWow64Process");
        BOOL wow = FALSE;
        return isWow64 && isWow64(GetCurrentProcess(), &wow) && wow;
    }();
    if (onWow64) return {RegistryView::Bits64, RegistryView::Bits32};
    return {RegistryView::Own};
#endif
}

std::unique_ptr<RegistryKey> Win32Registry::open(RootKey root, std::string_view path, RegistryAccess access,
                                                 RegistryView view) {
    const REGSAM sam = accessMask(access) | viewFlag(view);
    HKEY key = nullptr;
    const std::string p = withoutLeadingSlash(path);
    const LONG rc = wide() ? wideRegistry().openKey(rootHandle(root), AnsiToWide(p).c_str(), 0, sam, &key)
                           : RegOpenKeyExA(rootHandle(root), p.c_str(), 0, sam, &key);
    if (rc != ERROR_SUCCESS) return nullptr;
    return std::make_unique<Win32Key>(key, viewFlag(view));
}

}  // namespace halvix::platform::win32
