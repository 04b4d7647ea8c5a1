// Registry over Win32.
#pragma once

#include "platform/registry.h"

namespace halvix::platform::win32 {

class Win32Registry : public Registry {
public:
    std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path, RegistryAccess access) override;
    bool deleteTree(RootKey root, std::string_view path) override;
};

}  // namespace halvix::platform::win32
