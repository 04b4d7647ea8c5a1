#include "readers/registry_reader.h"

#include <cstring>

#include "common/error.h"

namespace halvix {

using platform::RegistryType;

std::string invalidDataTypeMessage(std::string_view valueName) {
    return "Invalid data type for '" + std::string(valueName) + "'";
}

RegKey RegKey::open(platform::Registry& registry, platform::RootKey root, std::string_view path) {
    return RegKey(registry.open(root, path, platform::RegistryAccess::Read));
}

std::vector<std::string> RegKey::subkeyNames() const {
    return key_ ? key_->subkeyNames() : std::vector<std::string>{};
}

std::vector<std::string> RegKey::valueNames() const {
    return key_ ? key_->valueNames() : std::vector<std::string>{};
}

std::optional<platform::RegistryValue> RegKey::raw(std::string_view name) const {
    if (!key_) return std::nullopt;
    return key_->value(name);
}

bool RegKey::hasValue(std::string_view name) const { return raw(name).has_value(); }

std::string RegKey::readString(std::string_view name) const {
    const auto value = raw(name);
    if (!value) return {};
    if (value->type != RegistryType::String && value->type != RegistryType::ExpandString)
        throw Error(invalidDataTypeMessage(name));
    const auto& d = value->data;
    const void* nul = std::memchr(d.data(), 0, d.size());
    const std::size_t len = nul ? static_cast<const std::uint8_t*>(nul) - d.data() : d.size();
    return std::string(reinterpret_cast<const char*>(d.data()), len);
}

std::string RegKey::readTextOrEmpty(std::string_view name) const {
    const auto value = raw(name);
    if (!value || (value->type != RegistryType::String && value->type != RegistryType::ExpandString)) return {};
    return readString(name);
}

std::optional<std::string> RegKey::readTextIfString(std::string_view name) const {
    const auto value = raw(name);
    if (!value || (value->type != RegistryType::String && value->type != RegistryType::ExpandString))
        return std::nullopt;
    return readString(name);
}

std::optional<std::uint32_t> RegKey::readInteger(std::string_view name) const {
    const auto value = raw(name);
    if (!value) return std::nullopt;
    if (value->type != RegistryType::Dword || value->data.size() < 4) throw Error(invalidDataTypeMessage(name));
    const auto& d = value->data;
    return static_cast<std::uint32_t>(d[0]) | static_cast<std::uint32_t>(d[1]) << 8 |
           static_cast<std::uint32_t>(d[2]) << 16 | static_cast<std::uint32_t>(d[3]) << 24;
}

std::optional<std::vector<std::uint8_t>> RegKey::readRawFitting(std::string_view name, std::size_t maxBytes) const {
    auto value = raw(name);
    if (!value || value->data.size() > maxBytes) return std::nullopt;
    return std::move(value->data);
}

}  // namespace halvix
