// Devices over Win32.
#pragma once

#include "platform/devices.h"

namespace halvix::platform::win32 {

class Win32Devices : public Devices {
public:
    std::unique_ptr<Device> open(const OpenRequest& request) override;
    std::unique_ptr<OutputFile> createFile(std::string_view path, FileError& error) override;
    std::optional<std::string> readFile(std::string_view path, std::size_t limit, FileError& error) override;
};

}  // namespace halvix::platform::win32
