// Registry over Win32: on the NT family through the wide-character functions,
// so that every name is the system's own; on the 9x family through the ANSI
// ones, its only names.
#pragma once

#include "platform/registry.h"

namespace halvix::platform::win32 {

class Win32Registry : public Registry {
public:
    std::vector<RegistryView> views() override;
    std::unique_ptr<RegistryKey> open(RootKey root, std::string_view path, RegistryAccess access = RegistryAccess::Read,
                                      RegistryView view = RegistryView::Own) override;
};

}  // namespace halvix::platform::win32
