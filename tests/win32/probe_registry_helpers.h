// Registry set-up for the in-process probe tests: a key's values replaced for
// the life of the object and put back afterwards, in the view this build reads.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace halvix::wintest {

class ReplacedKeyValues {
public:
    // A key that does not exist is created (volatile under HKLM\HARDWARE,
    // where nothing else can be created) and removed again at the end.
    ReplacedKeyValues(HKEY root, const std::string& path, bool volatileKey = false) : root_(root), path_(path) {
        DWORD disposition = 0;
        ok_ = RegCreateKeyExA(root, path.c_str(), 0, nullptr, volatileKey ? REG_OPTION_VOLATILE : 0,
                              KEY_READ | KEY_WRITE, nullptr, &key_, &disposition) == ERROR_SUCCESS;
        if (!ok_) return;
        created_ = disposition == REG_CREATED_NEW_KEY;
        for (DWORD i = 0;; ++i) {
            char name[512];
            DWORD nameLen = sizeof name, type = 0, size = 0;
            if (RegEnumValueA(key_, i, name, &nameLen, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
            Saved s{std::string(name, nameLen), type, std::vector<BYTE>(size)};
            DWORD got = size;
            RegQueryValueExA(key_, s.name.c_str(), nullptr, &s.type, size ? s.data.data() : nullptr, &got);
            s.data.resize(got);
            saved_.push_back(std::move(s));
        }
        for (const Saved& s : saved_) RegDeleteValueA(key_, s.name.c_str());
    }
    ~ReplacedKeyValues() {
        if (!ok_) return;
        for (const std::string& name : written_) RegDeleteValueA(key_, name.c_str());
        for (const Saved& s : saved_)
            RegSetValueExA(key_, s.name.c_str(), 0, s.type, s.data.empty() ? nullptr : s.data.data(),
                           static_cast<DWORD>(s.data.size()));
        RegCloseKey(key_);
        if (created_) RegDeleteKeyA(root_, path_.c_str());
    }
    ReplacedKeyValues(const ReplacedKeyValues&) = delete;
    ReplacedKeyValues& operator=(const ReplacedKeyValues&) = delete;

    bool ok() const { return ok_; }
    bool setString(const std::string& name, const std::string& value) {
        written_.push_back(name);
        return RegSetValueExA(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                              static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
    }

private:
    struct Saved {
        std::string name;
        DWORD type;
        std::vector<BYTE> data;
    };
    HKEY root_;
    std::string path_;
    HKEY key_ = nullptr;
    bool ok_ = false;
    bool created_ = false;
    std::vector<Saved> saved_;
    std::vector<std::string> written_;
};

// One string value set for the life of the object; what was there before
// (another value or none) is put back afterwards. The key must exist.
class ReplacedValue {
public:
    ReplacedValue(HKEY root, const std::string& path, const std::string& name, const std::string& value)
        : name_(name) {
        if (RegOpenKeyExA(root, path.c_str(), 0, KEY_READ | KEY_WRITE, &key_) != ERROR_SUCCESS) {
            key_ = nullptr;
            return;
        }
        DWORD size = 0;
        if (RegQueryValueExA(key_, name.c_str(), nullptr, &type_, nullptr, &size) == ERROR_SUCCESS) {
            old_.resize(size);
            had_ = RegQueryValueExA(key_, name.c_str(), nullptr, &type_, size ? old_.data() : nullptr, &size) ==
                   ERROR_SUCCESS;
            old_.resize(size);
        }
        ok_ = RegSetValueExA(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
    }
    ~ReplacedValue() {
        if (!key_) return;
        if (had_)
            RegSetValueExA(key_, name_.c_str(), 0, type_, old_.empty() ? nullptr : old_.data(),
                           static_cast<DWORD>(old_.size()));
        else
            RegDeleteValueA(key_, name_.c_str());
        RegCloseKey(key_);
    }
    ReplacedValue(const ReplacedValue&) = delete;
    ReplacedValue& operator=(const ReplacedValue&) = delete;
    bool ok() const { return ok_; }

private:
    std::string name_;
    HKEY key_ = nullptr;
    DWORD type_ = 0;
    std::vector<BYTE> old_;
    bool had_ = false;
    bool ok_ = false;
};

}  // namespace halvix::wintest
