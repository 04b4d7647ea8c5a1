// The registry as the logic sees it: keys opened under a root with the access
// that the operation needs, values as raw typed bytes. Type rules (what counts
// as text, what raises) live in the portable RegistryReader, not here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvix::platform {

enum class RootKey { LocalMachine, CurrentUser, ClassesRoot, Users, CurrentConfig };

// Read is KEY_READ; Delete is what removing a key tree needs. Nothing in the
// program writes values, so there is no write access.
enum class RegistryAccess { Read, Delete };

// The system's value type codes (REG_SZ = 1, ...), kept numeric so that a type
// the program does not know still round-trips.
enum class RegistryType : std::uint32_t {
    None = 0,
    String = 1,
    ExpandString = 2,
    Binary = 3,
    Dword = 4,
    DwordBigEndian = 5,
    Link = 6,
    MultiString = 7,
    ResourceList = 8,
    Qword = 11,
};

// Text types (String, ExpandString, MultiString) hold their text in the ANSI
// code page, NULs included, as the system's ANSI functions give it; every other
// type holds exactly the bytes the system stores.
struct RegistryValue {
    RegistryType type = RegistryType::None;
    std::vector<std::uint8_t> data;
};

// Where a 64-bit system keeps two registries under HKLM\Software (one for
// 64-bit programs, one for 32-bit ones), which of them a key is opened in.
// Own is the program's own, the only one where the system has one.
enum class RegistryView { Own, Bits64, Bits32 };

// A key or value name as enumerated. `text` is what the program shows: the
// name in the ANSI code page, "?" for a character it lacks or one that cannot
// be shown (a NUL). `exact` is the name as the system holds it, opaque to
// portable code: two names that show alike differ there, and opening or
// deleting by it reaches that key and no other.
struct RegistryName {
    std::string text;
    std::string exact;
    bool operator==(const RegistryName&) const = default;
};

class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    // In the order the registry enumerates them.
    virtual std::vector<RegistryName> subkeys() = 0;
    virtual std::vector<RegistryName> valueNames() = 0;
    // nullopt when the value does not exist. The empty name is the default
    // value. By a name in the code page (the program's own fixed names), or
    // by one that valueNames gave.
    virtual std::optional<RegistryValue> value(std::string_view name) = 0;
    virtual std::optional<RegistryValue> value(const RegistryName& name) = 0;
    // A key below this one, in the same view: by a relative path of names in
    // the code page ("0000"), or by a name that subkeys gave. nullptr when it
    // does not exist or access is refused. Never creates.
    virtual std::unique_ptr<RegistryKey> open(std::string_view path, RegistryAccess access = RegistryAccess::Read) = 0;
    virtual std::unique_ptr<RegistryKey> open(const RegistryName& name,
                                              RegistryAccess access = RegistryAccess::Read) = 0;
    // Removes the subkey `name` and every key below it, or nothing at all:
    // false, with nothing removed, when some key of the tree cannot be opened
    // for deletion; false also when the system fails part way.
    virtual bool deleteTree(const RegistryName& name) = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // {Bits64, Bits32} on a 64-bit system, {Own} on any other.
    virtual std::vector<RegistryView> views() = 0;
    // nullptr when the key does not exist or access is refused. Never creates.
    // A path that begins with "\" is taken from the root, as is any other path.
    virtual std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path,
                                              RegistryAccess access = RegistryAccess::Read,
                                              RegistryView view = RegistryView::Own) = 0;
};

}  // namespace halvix::platform
