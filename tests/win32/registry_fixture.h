// Registry keys with exact names for the tests over the system's registry,
// which `reg import` cannot make: names as UTF-16 code units (U+4E00, a NUL),
// in a chosen view, each removed again when the object goes, whether or not
// the test deleted it meanwhile.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace halvix::wintest {

// The native API's counted name: the Win32 functions take NUL-ended names,
// so a name holding a NUL is made and reached only through it.
struct NtName {
    USHORT length;
    USHORT maximumLength;
    const WCHAR* buffer;
};

struct NtObject {
    ULONG length;
    HANDLE rootDirectory;
    NtName* objectName;
    ULONG attributes;
    void* securityDescriptor;
    void* securityQualityOfService;
};

using NtCreateKeyFn = LONG(WINAPI*)(PHANDLE, ACCESS_MASK, NtObject*, ULONG, void*, ULONG, PULONG);
using NtOpenKeyFn = LONG(WINAPI*)(PHANDLE, ACCESS_MASK, NtObject*);
using NtDeleteKeyFn = LONG(WINAPI*)(HANDLE);

template <class Fn>
Fn ntdll(const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), name)));
}

// KEY_WOW64_64KEY or KEY_WOW64_32KEY, or 0 for the program's own view.
class ExactKeys {
public:
    explicit ExactKeys(REGSAM view = 0) : view_(view) {}
    ~ExactKeys() {
        // Deepest first; a key the test deleted already fails quietly.
        static const auto del = ntdll<NtDeleteKeyFn>("NtDeleteKey");
        for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
            if (it->remove) del(it->key);
            RegCloseKey(it->key);
        }
    }
    ExactKeys(const ExactKeys&) = delete;
    ExactKeys& operator=(const ExactKeys&) = delete;

    // A path of plain names under a root; removed at the end only when this made it.
    HKEY base(HKEY root, const wchar_t* path) {
        HKEY key = nullptr;
        DWORD disposition = 0;
        if (RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS | view_, nullptr, &key, &disposition) !=
            ERROR_SUCCESS)
            return nullptr;
        created_.push_back({key, disposition == REG_CREATED_NEW_KEY});
        return key;
    }

    // parent\name, any code units in the name; nullptr when it fails.
    HKEY create(HKEY parent, const std::wstring& name) {
        static const auto ntCreate = ntdll<NtCreateKeyFn>("NtCreateKey");
        NtName counted{static_cast<USHORT>(name.size() * sizeof(WCHAR)), static_cast<USHORT>(name.size() * sizeof(WCHAR)),
                       name.data()};
        NtObject object{sizeof(NtObject), parent, &counted, 0x40 /* case-insensitive */, nullptr, nullptr};
        HANDLE key = nullptr;
        ULONG disposition = 0;
        if (!ntCreate || ntCreate(&key, KEY_ALL_ACCESS | view_, &object, 0, nullptr, 0, &disposition) < 0) return nullptr;
        created_.push_back({static_cast<HKEY>(key), true});
        return static_cast<HKEY>(key);
    }

    static bool setString(HKEY key, const wchar_t* name, const std::wstring& value) {
        return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                              static_cast<DWORD>((value.size() + 1) * sizeof(WCHAR))) == ERROR_SUCCESS;
    }

    // Whether parent\name is there, by its exact name.
    static bool exists(HKEY parent, const std::wstring& name) {
        static const auto ntOpen = ntdll<NtOpenKeyFn>("NtOpenKey");
        NtName counted{static_cast<USHORT>(name.size() * sizeof(WCHAR)), static_cast<USHORT>(name.size() * sizeof(WCHAR)),
                       name.data()};
        NtObject object{sizeof(NtObject), parent, &counted, 0x40, nullptr, nullptr};
        HANDLE key = nullptr;
        if (ntOpen(&key, KEY_READ, &object) < 0) return false;
        RegCloseKey(static_cast<HKEY>(key));
        return true;
    }

private:
    struct Made {
        HKEY key;
        bool remove;
    };
    REGSAM view_;
    std::vector<Made> created_;
};

}  // namespace halvix::wintest
