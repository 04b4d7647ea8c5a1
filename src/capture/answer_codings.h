// How each kind of answer and argument is written in a capture and read back:
// one coding per kind, each a type with `Value`, `encode` and `decode`, so
// that a question names its coding once and recording and replaying follow
// from it. A record's fields are listed once (Struct, Fields), not once for
// writing and again for reading.
//
// decode throws halvix::Error saying what is wrong; the caller adds which
// question it was.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "capture/capture_codec.h"
#include "common/error.h"
#include "platform/platform.h"

namespace halvix::capture::coding {

// A field name as a template argument.
template <std::size_t N>
struct Name {
    char text[N];
    constexpr Name(const char (&s)[N]) { std::copy_n(s, N, text); }
};

// A whole number that fits T; a capture from a stranger may hold anything.
template <typename T>
struct Number {
    using Value = T;
    static Json encode(const Codec&, T v) { return v; }
    static T decode(const Codec&, const Json& j) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (std::cmp_less_equal(v, std::numeric_limits<T>::max())) return static_cast<T>(v);
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (std::in_range<T>(v)) return static_cast<T>(v);
        } else {
            throw Error("a number is " + std::string(j.type_name()) + " instead");
        }
        throw Error("the number " + j.dump() + " is out of range");
    }
};

struct Flag {
    using Value = bool;
    static Json encode(const Codec&, bool v) { return v; }
    static bool decode(const Codec&, const Json& j) {
        if (!j.is_boolean()) throw Error("true or false is " + std::string(j.type_name()) + " instead");
        return j.get<bool>();
    }
};

// An enumeration written as its number.
template <typename E>
struct Enum {
    using Value = E;
    using Underlying = std::underlying_type_t<E>;
    static Json encode(const Codec&, E v) { return static_cast<Underlying>(v); }
    static E decode(const Codec& c, const Json& j) { return static_cast<E>(Number<Underlying>::decode(c, j)); }
};

// A text of the system's code page.
struct Text {
    using Value = std::string;
    static Json encode(const Codec& c, std::string_view v) { return c.text(v); }
    static std::string decode(const Codec& c, const Json& j) { return c.textOf(j); }
};

// One character of the code page, as a text.
struct Char {
    using Value = char;
    static Json encode(const Codec& c, char v) { return c.text(std::string(1, v)); }
    static char decode(const Codec& c, const Json& j) {
        const std::string s = c.textOf(j);
        if (s.size() != 1) throw Error("a character is a text of " + std::to_string(s.size()) + " bytes");
        return s[0];
    }
};

// A text that is UTF-8 already (the system's own conversion).
struct Utf8 {
    using Value = std::string;
    static Json encode(const Codec&, const std::string& v) { return v; }
    static std::string decode(const Codec&, const Json& j) {
        if (!j.is_string()) throw Error("a text is " + std::string(j.type_name()) + " instead");
        return j.get<std::string>();
    }
};

struct Bytes {
    using Value = std::vector<std::uint8_t>;
    static Json encode(const Codec&, const Value& v) { return Codec::bytes(v); }
    static Value decode(const Codec&, const Json& j) { return Codec::bytesOf(j); }
};

// Bytes kept in a std::string (a registry name as the system holds it).
struct ByteString {
    using Value = std::string;
    static Json encode(const Codec&, const std::string& v) { return Codec::bytes(v); }
    static std::string decode(const Codec&, const Json& j) {
        const auto b = Codec::bytesOf(j);
        return {b.begin(), b.end()};
    }
};

template <std::size_t N>
struct FixedBytes {
    using Value = std::array<std::uint8_t, N>;
    static Json encode(const Codec&, const Value& v) { return Codec::bytes(std::span(v)); }
    static Value decode(const Codec&, const Json& j) {
        const auto b = Codec::bytesOf(j);
        if (b.size() != N) throw Error(std::to_string(b.size()) + " bytes where " + std::to_string(N) + " belong");
        Value out{};
        std::copy(b.begin(), b.end(), out.begin());
        return out;
    }
};

// null for nothing.
template <typename C>
struct Maybe {
    using Value = std::optional<typename C::Value>;
    static Json encode(const Codec& c, const Value& v) { return v ? C::encode(c, *v) : Json(); }
    static Value decode(const Codec& c, const Json& j) {
        if (j.is_null()) return std::nullopt;
        return C::decode(c, j);
    }
};

template <typename C>
struct ListOf {
    using Value = std::vector<typename C::Value>;
    static Json encode(const Codec& c, const Value& v) {
        Json j = Json::array();
        for (const auto& e : v) j.push_back(C::encode(c, e));
        return j;
    }
    static Value decode(const Codec& c, const Json& j) {
        if (!j.is_array()) throw Error("a list is " + std::string(j.type_name()) + " instead");
        Value out;
        out.reserve(j.size());
        for (const Json& e : j) out.push_back(C::decode(c, e));
        return out;
    }
};

using Texts = ListOf<Text>;

// The coding a record's member takes unless it names one.
template <typename T>
struct DefaultCoding {
    using type = Number<T>;
};
template <>
struct DefaultCoding<std::string> {
    using type = Text;
};

inline const Json& MemberOf(const Json& j, const char* name) {
    if (!j.is_object()) throw Error("a record is " + std::string(j.type_name()) + " instead");
    const auto it = j.find(name);
    if (it == j.end()) throw Error(std::string("a record lacks \"") + name + "\"");
    return *it;
}

template <typename C>
typename C::Value DecodeMember(const Codec& c, const Json& j, const char* name) {
    try {
        return C::decode(c, MemberOf(j, name));
    } catch (const Error& e) {
        throw Error(std::string("\"") + name + "\": " + e.what());
    }
}

// One member of a struct: its name in the capture and where it sits.
template <Name N, auto Where, typename C = void>
struct Member {
    template <typename T>
    using MemberType = std::remove_cvref_t<decltype(std::declval<T&>().*Where)>;
    template <typename T>
    using Coding = std::conditional_t<std::is_void_v<C>, typename DefaultCoding<MemberType<T>>::type, C>;

    template <typename T>
    static void encode(const Codec& c, const T& v, Json& j) {
        j[N.text] = Coding<T>::encode(c, v.*Where);
    }
    template <typename T>
    static void decode(const Codec& c, const Json& j, T& v) {
        v.*Where = DecodeMember<Coding<T>>(c, j, N.text);
    }
};

// A struct as an object of its members.
template <typename T, typename... Members>
struct Struct {
    using Value = T;
    static Json encode(const Codec& c, const T& v) {
        Json j = Json::object();
        (Members::encode(c, v, j), ...);
        return j;
    }
    static T decode(const Codec& c, const Json& j) {
        T v{};
        (Members::decode(c, j, v), ...);
        return v;
    }
};

// An answer of several parts (a result code and what came back beside it).
template <Name N, typename C>
struct Field {
    using Coding = C;
    static constexpr const char* name = N.text;
};

template <typename... F>
struct Fields {
    using Value = std::tuple<typename F::Coding::Value...>;
    static Json encode(const Codec& c, const Value& v) {
        Json j = Json::object();
        std::apply([&](const auto&... parts) { ((j[F::name] = F::Coding::encode(c, parts)), ...); }, v);
        return j;
    }
    static Value decode(const Codec& c, const Json& j) {
        return Value{DecodeMember<typename F::Coding>(c, j, F::name)...};
    }
};

// ---- The records of the platform seam ----

using Version = Struct<platform::VersionInfo, Member<"major", &platform::VersionInfo::major>,
                       Member<"minor", &platform::VersionInfo::minor>, Member<"build", &platform::VersionInfo::build>,
                       Member<"platformId", &platform::VersionInfo::platformId>,
                       Member<"servicePack", &platform::VersionInfo::servicePack>>;

using Memory = Struct<platform::MemoryStatus, Member<"memoryLoad", &platform::MemoryStatus::memoryLoad>,
                      Member<"totalPhys", &platform::MemoryStatus::totalPhys>,
                      Member<"availPhys", &platform::MemoryStatus::availPhys>,
                      Member<"totalPageFile", &platform::MemoryStatus::totalPageFile>,
                      Member<"availPageFile", &platform::MemoryStatus::availPageFile>,
                      Member<"totalVirtual", &platform::MemoryStatus::totalVirtual>,
                      Member<"availVirtual", &platform::MemoryStatus::availVirtual>,
                      Member<"totalPhysLegacy", &platform::MemoryStatus::totalPhysLegacy>,
                      Member<"availPhysLegacy", &platform::MemoryStatus::availPhysLegacy>,
                      Member<"totalPageFileLegacy", &platform::MemoryStatus::totalPageFileLegacy>,
                      Member<"availPageFileLegacy", &platform::MemoryStatus::availPageFileLegacy>,
                      Member<"totalVirtualLegacy", &platform::MemoryStatus::totalVirtualLegacy>,
                      Member<"availVirtualLegacy", &platform::MemoryStatus::availVirtualLegacy>>;

using SystemInfo = Struct<platform::SystemInfo, Member<"numberOfProcessors", &platform::SystemInfo::numberOfProcessors>,
                          Member<"pageSize", &platform::SystemInfo::pageSize>,
                          Member<"allocationGranularity", &platform::SystemInfo::allocationGranularity>,
                          Member<"minimumApplicationAddress", &platform::SystemInfo::minimumApplicationAddress>,
                          Member<"maximumApplicationAddress", &platform::SystemInfo::maximumApplicationAddress>>;

using Power = Struct<platform::PowerStatus, Member<"acLineStatus", &platform::PowerStatus::acLineStatus>,
                     Member<"batteryFlag", &platform::PowerStatus::batteryFlag>>;

using DiskSpace = Struct<platform::DiskSpace, Member<"totalBytes", &platform::DiskSpace::totalBytes>,
                         Member<"freeBytesAvailable", &platform::DiskSpace::freeBytesAvailable>,
                         Member<"totalFreeBytes", &platform::DiskSpace::totalFreeBytes>>;

using ClusterSpace = Struct<platform::ClusterSpace, Member<"sectorsPerCluster", &platform::ClusterSpace::sectorsPerCluster>,
                            Member<"bytesPerSector", &platform::ClusterSpace::bytesPerSector>,
                            Member<"freeClusters", &platform::ClusterSpace::freeClusters>,
                            Member<"totalClusters", &platform::ClusterSpace::totalClusters>>;

using Volume = Struct<platform::VolumeInfo, Member<"label", &platform::VolumeInfo::label>,
                      Member<"serialNumber", &platform::VolumeInfo::serialNumber>,
                      Member<"maxComponentLength", &platform::VolumeInfo::maxComponentLength>,
                      Member<"flags", &platform::VolumeInfo::flags>,
                      Member<"fileSystem", &platform::VolumeInfo::fileSystem>>;

using LocalTime = Struct<platform::LocalTime, Member<"year", &platform::LocalTime::year>,
                         Member<"month", &platform::LocalTime::month>, Member<"day", &platform::LocalTime::day>,
                         Member<"hour", &platform::LocalTime::hour>, Member<"minute", &platform::LocalTime::minute>,
                         Member<"second", &platform::LocalTime::second>,
                         Member<"milliseconds", &platform::LocalTime::milliseconds>>;

using DisplayDevice = Struct<platform::DisplayDevice, Member<"name", &platform::DisplayDevice::name>,
                             Member<"description", &platform::DisplayDevice::description>,
                             Member<"stateFlags", &platform::DisplayDevice::stateFlags>>;

using Cpuid = Struct<platform::CpuidResult, Member<"eax", &platform::CpuidResult::eax>,
                     Member<"ebx", &platform::CpuidResult::ebx>, Member<"ecx", &platform::CpuidResult::ecx>,
                     Member<"edx", &platform::CpuidResult::edx>>;

using NetworkAdapter = Struct<platform::NetworkAdapter, Member<"description", &platform::NetworkAdapter::description>>;

using OpenRequest = Struct<platform::OpenRequest, Member<"path", &platform::OpenRequest::path>,
                           Member<"access", &platform::OpenRequest::access>, Member<"share", &platform::OpenRequest::share>,
                           Member<"disposition", &platform::OpenRequest::disposition>>;

// {"text", "exact": hex}: the exact name is the system's own bytes.
using RegistryName = Struct<platform::RegistryName, Member<"text", &platform::RegistryName::text>,
                            Member<"exact", &platform::RegistryName::exact, ByteString>>;

// {"type": n, "hex": bytes, "text": UTF-8 (text types only, for a reader)}.
struct RegistryValue {
    using Value = platform::RegistryValue;
    static Json encode(const Codec& c, const Value& v);
    static Value decode(const Codec& c, const Json& j);
};

// One instance: a list of [name, value or null] pairs in the class's order.
struct WmiInstance {
    using Value = platform::WmiInstance;
    static Json encode(const Codec& c, const Value& v);
    static Value decode(const Codec& c, const Json& j);
};

using WmiResult = Struct<platform::WmiResult, Member<"propertyNames", &platform::WmiResult::propertyNames, Texts>,
                         Member<"instances", &platform::WmiResult::instances, ListOf<WmiInstance>>>;

// The registry views by name; a name this program does not know is left out,
// and a system without any is one with its own view only.
struct RegistryViews {
    using Value = std::vector<platform::RegistryView>;
    static Json encode(const Codec& c, const Value& v);
    static Value decode(const Codec& c, const Json& j);
};

// The names that arguments use.
const char* RootName(platform::RootKey root);
const char* ViewName(platform::RegistryView view);
const char* AccessName(platform::RegistryAccess access);
const char* FolderName(platform::ShellFolder folder);

}  // namespace halvix::capture::coding
