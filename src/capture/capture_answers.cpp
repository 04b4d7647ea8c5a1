/*
 * Turns the records of the platform interface into JSON and rebuilds them from it. Texts pass
 * through a Codec, numbers are written as numbers, and raw bytes become hex. On the way back num
 * and field check that a piece is there before it is used, so a missing one ends in an Error that
 * names it. The field names are the contract between the two directions, and FilterCapture also
 * relies on some of them: a name changed in one place must change in the others.
 */
#include "capture/capture_answers.h"

#include "common/error.h"

namespace halvix::capture {

namespace {

// Reads one numeric field. Without the check a missing field would surface as the JSON library's
// own exception instead of halvix::Error. Any JSON number passes and get<T>() then converts it, so
// the value is expected to fit T, as one written by ToJson does.
template <typename T>
T num(const Json& j, const char* field) {
    if (!j.is_object() || !j.contains(field) || !j.at(field).is_number())
        throw Error(std::string("Capture: an answer lacks its number \"") + field + "\"");
    return j.at(field).get<T>();
}

// Returns a reference into j, so j must outlive its use. Only presence is checked here: a null
// value counts as present, and the caller judges the type.
const Json& field(const Json& j, const char* name) {
    if (!j.is_object() || !j.contains(name)) throw Error(std::string("Capture: an answer lacks \"") + name + "\"");
    return j.at(name);
}

}  // namespace

Json ToJson(const Codec& c, const platform::VersionInfo& v) {
    return {{"major", v.major}, {"minor", v.minor}, {"build", v.build}, {"platformId", v.platformId},
            {"servicePack", c.text(v.servicePack)}};
}

// The braces fill the struct by position, so the calls must follow its field order. Neighbouring
// fields of the same type swapped by mistake would still compile. The same holds for the other
// readers that return a braced list.
platform::VersionInfo VersionOf(const Codec& c, const Json& j) {
    return {num<std::uint32_t>(j, "major"), num<std::uint32_t>(j, "minor"), num<std::uint32_t>(j, "build"),
            num<std::uint32_t>(j, "platformId"), c.textOf(field(j, "servicePack"))};
}

Json ToJson(const platform::MemoryStatus& m) {
    return {{"memoryLoad", m.memoryLoad},
            {"totalPhys", m.totalPhys},
            {"availPhys", m.availPhys},
            {"totalPageFile", m.totalPageFile},
            {"availPageFile", m.availPageFile},
            {"totalVirtual", m.totalVirtual},
            {"availVirtual", m.availVirtual},
            {"totalPhysLegacy", m.totalPhysLegacy},
            {"availPhysLegacy", m.availPhysLegacy},
            {"totalPageFileLegacy", m.totalPageFileLegacy},
            {"availPageFileLegacy", m.availPageFileLegacy},
            {"totalVirtualLegacy", m.totalVirtualLegacy},
            {"availVirtualLegacy", m.availVirtualLegacy}};
}

// Assigns by name, so the order here is free. The Legacy figures are read as 32-bit numbers beside
// their 64-bit counterparts, and each field that ToJson writes must be present: none falls back to
// a default.
platform::MemoryStatus MemoryOf(const Json& j) {
    platform::MemoryStatus m;
    m.memoryLoad = num<std::uint32_t>(j, "memoryLoad");
    m.totalPhys = num<std::uint64_t>(j, "totalPhys");
    m.availPhys = num<std::uint64_t>(j, "availPhys");
    m.totalPageFile = num<std::uint64_t>(j, "totalPageFile");
    m.availPageFile = num<std::uint64_t>(j, "availPageFile");
    m.totalVirtual = num<std::uint64_t>(j, "totalVirtual");
    m.availVirtual = num<std::uint64_t>(j, "availVirtual");
    m.totalPhysLegacy = num<std::uint32_t>(j, "totalPhysLegacy");
    m.availPhysLegacy = num<std::uint32_t>(j, "availPhysLegacy");
    m.totalPageFileLegacy = num<std::uint32_t>(j, "totalPageFileLegacy");
    m.availPageFileLegacy = num<std::uint32_t>(j, "availPageFileLegacy");
    m.totalVirtualLegacy = num<std::uint32_t>(j, "totalVirtualLegacy");
    m.availVirtualLegacy = num<std::uint32_t>(j, "availVirtualLegacy");
    return m;
}

Json ToJson(const platform::SystemInfo& s) {
    return {{"numberOfProcessors", s.numberOfProcessors},
            {"pageSize", s.pageSize},
            {"allocationGranularity", s.allocationGranularity},
            {"minimumApplicationAddress", s.minimumApplicationAddress},
            {"maximumApplicationAddress", s.maximumApplicationAddress}};
}

platform::SystemInfo SystemInfoOf(const Json& j) {
    return {num<std::uint32_t>(j, "numberOfProcessors"), num<std::uint32_t>(j, "pageSize"),
            num<std::uint32_t>(j, "allocationGranularity"), num<std::uint64_t>(j, "minimumApplicationAddress"),
            num<std::uint64_t>(j, "maximumApplicationAddress")};
}

Json ToJson(const platform::PowerStatus& p) { return {{"acLineStatus", p.acLineStatus}, {"batteryFlag", p.batteryFlag}}; }

platform::PowerStatus PowerOf(const Json& j) {
    return {num<std::uint8_t>(j, "acLineStatus"), num<std::uint8_t>(j, "batteryFlag")};
}

Json ToJson(const platform::DiskSpace& d) {
    return {{"totalBytes", d.totalBytes}, {"freeBytesAvailable", d.freeBytesAvailable}, {"totalFreeBytes", d.totalFreeBytes}};
}

platform::DiskSpace DiskSpaceOf(const Json& j) {
    return {num<std::uint64_t>(j, "totalBytes"), num<std::uint64_t>(j, "freeBytesAvailable"),
            num<std::uint64_t>(j, "totalFreeBytes")};
}

// The factors are kept apart and nothing is multiplied: 8 sectors of 512 bytes and 1000 free
// clusters stay three numbers, not 4096000 free bytes.
Json ToJson(const platform::ClusterSpace& d) {
    return {{"sectorsPerCluster", d.sectorsPerCluster},
            {"bytesPerSector", d.bytesPerSector},
            {"freeClusters", d.freeClusters},
            {"totalClusters", d.totalClusters}};
}

platform::ClusterSpace ClusterSpaceOf(const Json& j) {
    return {num<std::uint32_t>(j, "sectorsPerCluster"), num<std::uint32_t>(j, "bytesPerSector"),
            num<std::uint32_t>(j, "freeClusters"), num<std::uint32_t>(j, "totalClusters")};
}

// serialNumber must stay an unsigned number under this key: FilterCapture recognises a volume
// serial by both, and replaces a matching one with 0.
Json ToJson(const Codec& c, const platform::VolumeInfo& v) {
    return {{"label", c.text(v.label)},
            {"serialNumber", v.serialNumber},
            {"maxComponentLength", v.maxComponentLength},
            {"flags", v.flags},
            {"fileSystem", c.text(v.fileSystem)}};
}

platform::VolumeInfo VolumeOf(const Codec& c, const Json& j) {
    return {c.textOf(field(j, "label")), num<std::uint32_t>(j, "serialNumber"), num<std::uint32_t>(j, "maxComponentLength"),
            num<std::uint32_t>(j, "flags"), c.textOf(field(j, "fileSystem"))};
}

Json ToJson(const platform::LocalTime& t) {
    return {{"year", t.year},     {"month", t.month},   {"day", t.day},
            {"hour", t.hour},     {"minute", t.minute}, {"second", t.second},
            {"milliseconds", t.milliseconds}};
}

platform::LocalTime LocalTimeOf(const Json& j) {
    return {num<int>(j, "year"),   num<int>(j, "month"),  num<int>(j, "day"),         num<int>(j, "hour"),
            num<int>(j, "minute"), num<int>(j, "second"), num<int>(j, "milliseconds")};
}

// The hex carries the data; the text is an addition for the three string types. It covers the
// whole data, a closing zero included: the bytes 41 42 00 give the hex "414200" and a text of
// three characters, A, B and a zero.
Json ToJson(const Codec& c, const platform::RegistryValue& v) {
    Json j = {{"type", static_cast<std::uint32_t>(v.type)}, {"hex", Codec::bytes(v.data)}};
    if (v.type == platform::RegistryType::String || v.type == platform::RegistryType::ExpandString ||
        v.type == platform::RegistryType::MultiString)
        j["text"] = c.text(std::string_view(reinterpret_cast<const char*>(v.data.data()), v.data.size()));
    return j;
}

// Rebuilds the value from type and hex alone, so a change to "text" only does not reach the
// replayed value.
platform::RegistryValue RegistryValueOf(const Json& j) {
    return {static_cast<platform::RegistryType>(num<std::uint32_t>(j, "type")), Codec::bytesOf(field(j, "hex"))};
}

Json ToJson(const Codec& c, const platform::RegistryName& n) {
    return {{"text", c.text(n.text)}, {"exact", Codec::bytes(n.exact)}};
}

// The exact name is built from the byte range and not as a C string, so zero bytes survive: the
// hex "4100" comes back as two bytes, an A and a zero.
platform::RegistryName RegistryNameOf(const Codec& c, const Json& j) {
    const auto exact = Codec::bytesOf(field(j, "exact"));
    return {c.textOf(field(j, "text")), std::string(exact.begin(), exact.end())};
}

Json ToJson(const Codec& c, const platform::DisplayDevice& d) {
    return {{"name", c.text(d.name)}, {"description", c.text(d.description)}, {"stateFlags", d.stateFlags}};
}

platform::DisplayDevice DisplayDeviceOf(const Codec& c, const Json& j) {
    return {c.textOf(field(j, "name")), c.textOf(field(j, "description")), num<std::uint32_t>(j, "stateFlags")};
}

// An instance is a list of [name, value] pairs, since a Json object would sort the names and hold
// each only once. A property without a value is written as null, which keeps it apart from an
// empty text.
Json ToJson(const Codec& c, const platform::WmiResult& r) {
    Json instances = Json::array();
    for (const auto& inst : r.instances) {
        Json props = Json::array();
        for (const auto& [name, value] : inst.properties)
            props.push_back(Json::array({c.text(name), value ? c.text(*value) : Json()}));
        instances.push_back(std::move(props));
    }
    return {{"propertyNames", TextList(c, r.propertyNames)}, {"instances", std::move(instances)}};
}

// Checks the shape level by level before using it: instances a list, an instance a list, a
// property a pair. The recorded order is kept, and anything malformed throws, so no half-read
// result is returned.
platform::WmiResult WmiResultOf(const Codec& c, const Json& j) {
    platform::WmiResult r;
    r.propertyNames = TextListOf(c, field(j, "propertyNames"));
    const Json& instances = field(j, "instances");
    if (!instances.is_array()) throw Error("Capture: WMI instances are not a list");
    for (const Json& inst : instances) {
        if (!inst.is_array()) throw Error("Capture: a WMI instance is not a list");
        platform::WmiInstance out;
        for (const Json& p : inst) {
            if (!p.is_array() || p.size() != 2) throw Error("Capture: a WMI property is not a [name, value] pair");
            std::optional<std::string> value;
            // Null leaves the optional empty, while "" gives a value that is an empty text.
            if (!p[1].is_null()) value = c.textOf(p[1]);
            out.properties.emplace_back(c.textOf(p[0]), std::move(value));
        }
        r.instances.push_back(std::move(out));
    }
    return r;
}

Json ToJson(const platform::CpuidResult& r) { return {{"eax", r.eax}, {"ebx", r.ebx}, {"ecx", r.ecx}, {"edx", r.edx}}; }

platform::CpuidResult CpuidOf(const Json& j) {
    return {num<std::uint32_t>(j, "eax"), num<std::uint32_t>(j, "ebx"), num<std::uint32_t>(j, "ecx"),
            num<std::uint32_t>(j, "edx")};
}

// Goes one way only: there is no function beside it that reads a request back. The path passes
// through the codec, so a path that is not ASCII may become an object instead of a string.
Json ToJson(const Codec& c, const platform::OpenRequest& r) {
    return {{"path", c.text(r.path)}, {"access", r.access}, {"share", r.share}, {"disposition", r.disposition}};
}

Json TextList(const Codec& c, const std::vector<std::string>& texts) {
    Json j = Json::array();
    for (const auto& t : texts) j.push_back(c.text(t));
    return j;
}

std::vector<std::string> TextListOf(const Codec& c, const Json& j) {
    if (!j.is_array()) throw Error("Capture: a list of texts is not a list");
    std::vector<std::string> out;
    out.reserve(j.size());
    for (const Json& t : j) out.push_back(c.textOf(t));
    return out;
}

// There is no default label, so a compiler can warn when a new root is left out; "?" is returned
// for a value that no case names. ViewName works the same way.
const char* RootName(platform::RootKey root) {
    switch (root) {
        case platform::RootKey::LocalMachine: return "HKEY_LOCAL_MACHINE";
        case platform::RootKey::CurrentUser: return "HKEY_CURRENT_USER";
        case platform::RootKey::ClassesRoot: return "HKEY_CLASSES_ROOT";
        case platform::RootKey::Users: return "HKEY_USERS";
        case platform::RootKey::CurrentConfig: return "HKEY_CURRENT_CONFIG";
    }
    return "?";
}

const char* ViewName(platform::RegistryView view) {
    switch (view) {
        case platform::RegistryView::Own: return "own";
        case platform::RegistryView::Bits64: return "64-bit";
        case platform::RegistryView::Bits32: return "32-bit";
    }
    return "?";
}

// Read is the only value tested, so another member added to RegistryAccess would be named "delete"
// until it gets its own branch.
const char* AccessName(platform::RegistryAccess access) {
    return access == platform::RegistryAccess::Read ? "read" : "delete";
}

}  // namespace halvix::capture
