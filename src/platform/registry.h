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

struct RegistryValue {
    RegistryType type = RegistryType::None;
    std::vector<std::uint8_t> data;  // exactly the bytes the system stores
};

class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    // In the order the registry enumerates them.
    virtual std::vector<std::string> subkeyNames() = 0;
    virtual std::vector<std::string> valueNames() = 0;
    // nullopt when the value does not exist. The empty name is the default value.
    virtual std::optional<RegistryValue> value(std::string_view name) = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // nullptr when the key does not exist or access is refused. Never creates.
    // A path that begins with "\" is taken from the root, as is any other path.
    virtual std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path,
                                              RegistryAccess access = RegistryAccess::Read) = 0;
    // Removes the key and every key below it, depth first. False on any failure.
    virtual bool deleteTree(RootKey root, std::string_view path) = 0;
};

}  // namespace halvix::platform
