/*
 * Converts registry values, WMI instances and registry views to and from JSON, where a plain
 * member list would not do, and gives the names that arguments are written with. The encode and
 * decode of a type must change together, since decode reads what encode wrote.
 */
#include "capture/answer_codings.h"

namespace halvix::capture::coding {

Json RegistryValue::encode(const Codec& c, const Value& v) {
    Json j = {{"type", static_cast<std::uint32_t>(v.type)}, {"hex", Codec::bytes(v.data)}};
    // The text covers all the bytes, so terminators and the separators of a MultiString go through
    // the codec as well.
    if (v.type == platform::RegistryType::String || v.type == platform::RegistryType::ExpandString ||
        v.type == platform::RegistryType::MultiString)
        j["text"] = c.text(std::string_view(reinterpret_cast<const char*>(v.data.data()), v.data.size()));
    return j;
}

// Reads "type" and "hex" only, so editing "text" in a capture changes nothing on replay.
RegistryValue::Value RegistryValue::decode(const Codec& c, const Json& j) {
    return {static_cast<platform::RegistryType>(DecodeMember<Number<std::uint32_t>>(c, j, "type")),
            DecodeMember<Bytes>(c, j, "hex")};
}

Json WmiInstance::encode(const Codec& c, const Value& v) {
    Json props = Json::array();
    // A property without a value becomes null, which keeps it apart from an empty text. Pairs in a
    // list, unlike object members, keep their order and any repeated names.
    for (const auto& [name, value] : v.properties) props.push_back(Json::array({c.text(name), value ? c.text(*value) : Json()}));
    return props;
}

WmiInstance::Value WmiInstance::decode(const Codec& c, const Json& j) {
    if (!j.is_array()) throw Error("a WMI instance is not a list");
    Value out;
    for (const Json& p : j) {
        if (!p.is_array() || p.size() != 2) throw Error("a WMI property is not a [name, value] pair");
        out.properties.emplace_back(c.textOf(p[0]), Maybe<Text>::decode(c, p[1]));
    }
    return out;
}

Json RegistryViews::encode(const Codec&, const Value& v) {
    Json j = Json::array();
    for (const auto view : v) j.push_back(ViewName(view));
    return j;
}

RegistryViews::Value RegistryViews::decode(const Codec&, const Json& j) {
    if (!j.is_array()) throw Error("the registry views are not a list");
    Value out;
    // The views keep the order of the list. An entry that is not a string equals no name and is
    // skipped too.
    for (const Json& name : j)
        for (const auto view : {platform::RegistryView::Own, platform::RegistryView::Bits64, platform::RegistryView::Bits32})
            if (name == ViewName(view)) out.push_back(view);
    if (out.empty()) out.push_back(platform::RegistryView::Own);
    return out;
}

const char* RootName(platform::RootKey root) {
    switch (root) {
        case platform::RootKey::LocalMachine: return "HKEY_LOCAL_MACHINE";
        case platform::RootKey::CurrentUser: return "HKEY_CURRENT_USER";
        case platform::RootKey::ClassesRoot: return "HKEY_CLASSES_ROOT";
        case platform::RootKey::Users: return "HKEY_USERS";
        case platform::RootKey::CurrentConfig: return "HKEY_CURRENT_CONFIG";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

// RegistryViews::decode compares with these names, so changing one makes it drop that view from
// captures already written.
const char* ViewName(platform::RegistryView view) {
    switch (view) {
        case platform::RegistryView::Own: return "own";
        case platform::RegistryView::Bits64: return "64-bit";
        case platform::RegistryView::Bits32: return "32-bit";
    }
    return "?";
}

// Every access other than Read is written as "delete".
const char* AccessName(platform::RegistryAccess access) {
    return access == platform::RegistryAccess::Read ? "read" : "delete";
}

const char* FolderName(platform::ShellFolder folder) {
    return folder == platform::ShellFolder::CommonStartup ? "commonStartup" : "startup";
}

}  // namespace halvix::capture::coding
