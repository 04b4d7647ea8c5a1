#include "readers/registry_reader.h"

#include "common/error.h"
#include "common/text.h"

namespace halvix {

using platform::RegistryName;
using platform::RegistryType;
using platform::RegistryValue;

namespace {

bool isText(const RegistryValue& value) {
    return value.type == RegistryType::String || value.type == RegistryType::ExpandString;
}

// Up to the first NUL. A text value may hold no bytes at all, not even its NUL.
std::string textOf(const RegistryValue& value) { return text::FromFixedField(value.data.data(), value.data.size()); }

// Each value is read once: the type and the text come from the same read.
std::string stringOf(const std::optional<RegistryValue>& value, std::string_view name) {
    if (!value) return {};
    if (!isText(*value)) throw Error(InvalidDataTypeMessage(name));
    return textOf(*value);
}

std::string textOrEmptyOf(const std::optional<RegistryValue>& value) {
    return value && isText(*value) ? textOf(*value) : std::string();
}

std::vector<std::string> textsOf(const std::vector<RegistryName>& names) {
    std::vector<std::string> texts;
    texts.reserve(names.size());
    for (const RegistryName& n : names) texts.push_back(n.text);
    return texts;
}

}  // namespace

std::string InvalidDataTypeMessage(std::string_view valueName) {
    return "Invalid data type for '" + std::string(valueName) + "'";
}

RegKey RegKey::open(platform::Registry& registry, platform::RootKey root, std::string_view path,
                    platform::RegistryView view) {
    return RegKey(registry.open(root, path, platform::RegistryAccess::Read, view));
}

std::vector<std::string> RegKey::subkeyNames() const { return textsOf(subkeys()); }

std::vector<std::string> RegKey::valueNames() const { return textsOf(values()); }

std::vector<RegistryName> RegKey::subkeys() const { return key_ ? key_->subkeys() : std::vector<RegistryName>{}; }

std::vector<RegistryName> RegKey::values() const { return key_ ? key_->valueNames() : std::vector<RegistryName>{}; }

RegKey RegKey::subkey(std::string_view path) const {
    return key_ ? RegKey(key_->open(path, platform::RegistryAccess::Read)) : RegKey();
}

RegKey RegKey::subkey(const RegistryName& name) const {
    return key_ ? RegKey(key_->open(name, platform::RegistryAccess::Read)) : RegKey();
}

bool RegKey::deleteTree(const RegistryName& name) const { return key_ && key_->deleteTree(name); }

std::optional<RegistryValue> RegKey::raw(std::string_view name) const {
    if (!key_) return std::nullopt;
    return key_->value(name);
}

bool RegKey::hasValue(std::string_view name) const { return raw(name).has_value(); }

std::string RegKey::readString(std::string_view name) const { return stringOf(raw(name), name); }

std::string RegKey::readString(const RegistryName& name) const {
    return key_ ? stringOf(key_->value(name), name.text) : std::string();
}

std::optional<std::string> RegKey::readStringIfPresent(std::string_view name) const {
    const auto value = raw(name);
    if (!value) return std::nullopt;
    return stringOf(value, name);
}

std::string RegKey::readTextOrEmpty(std::string_view name) const { return textOrEmptyOf(raw(name)); }

std::string RegKey::readTextOrEmpty(const RegistryName& name) const {
    return key_ ? textOrEmptyOf(key_->value(name)) : std::string();
}

std::optional<std::string> RegKey::readTextIfString(std::string_view name) const {
    const auto value = raw(name);
    if (!value || (value->type != RegistryType::String && value->type != RegistryType::ExpandString))
        return std::nullopt;
    return stringOf(value, name);
}

std::optional<std::uint32_t> RegKey::readInteger(std::string_view name) const {
    const auto value = raw(name);
    if (!value) return std::nullopt;
    if (value->type != RegistryType::Dword || value->data.size() < 4) throw Error(InvalidDataTypeMessage(name));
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
