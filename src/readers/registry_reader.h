// The one registry reader: opens keys for reading and applies the registry
// class's type rules to values (a missing value reads as empty text; a value
// that is not text raises "Invalid data type for '<name>'").
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace halvix {

class RegKey {
public:
    RegKey() = default;
    explicit RegKey(std::unique_ptr<platform::RegistryKey> key) : key_(std::move(key)) {}

    static RegKey open(platform::Registry& registry, platform::RootKey root, std::string_view path,
                       platform::RegistryView view = platform::RegistryView::Own);

    explicit operator bool() const { return key_ != nullptr; }

    // The names as shown. A name read back by its shown text can reach
    // another key or value (two names may show alike): lists that open or
    // delete what they list take subkeys() and values(), with exact names.
    std::vector<std::string> subkeyNames() const;
    std::vector<std::string> valueNames() const;
    std::vector<platform::RegistryName> subkeys() const;
    std::vector<platform::RegistryName> values() const;

    // A key below this one, by a relative path or by an enumerated name;
    // empty when it does not open.
    RegKey subkey(std::string_view path) const;
    RegKey subkey(const platform::RegistryName& name) const;
    // The subkey's whole tree, or nothing (see RegistryKey::deleteTree).
    bool deleteTree(const platform::RegistryName& name) const;

    bool hasValue(std::string_view name) const;
    std::optional<platform::RegistryValue> raw(std::string_view name) const;

    // REG_SZ and REG_EXPAND_SZ up to the first NUL; missing gives "";
    // any other type throws halvix::Error.
    std::string readString(std::string_view name) const;
    std::string readString(const platform::RegistryName& name) const;
    // The same in one read, but nullopt when the value does not exist.
    std::optional<std::string> readStringIfPresent(std::string_view name) const;
    // The same, but a value of any other type reads as "" too: for lists
    // that must not end at one odd value.
    std::string readTextOrEmpty(std::string_view name) const;
    std::string readTextOrEmpty(const platform::RegistryName& name) const;
    // The text of a REG_SZ or REG_EXPAND_SZ value; nullopt when the value is
    // missing or of another type, for readers that treat both alike.
    std::optional<std::string> readTextIfString(std::string_view name) const;
    // REG_DWORD; nullopt when missing; any other type throws halvix::Error.
    std::optional<std::uint32_t> readInteger(std::string_view name) const;
    // The value's bytes when it exists and holds at most maxBytes.
    std::optional<std::vector<std::uint8_t>> readRawFitting(std::string_view name, std::size_t maxBytes) const;

private:
    std::unique_ptr<platform::RegistryKey> key_;
};

std::string InvalidDataTypeMessage(std::string_view valueName);

}  // namespace halvix
