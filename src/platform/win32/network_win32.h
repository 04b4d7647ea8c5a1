// Network over Win32.
#pragma once

#include <string>

#include "platform/network.h"

namespace halvix::platform::win32 {

// The default printer's name from the [windows] "device" entry
// ("name,driver,port"), which every named system keeps; empty when none.
std::string DefaultPrinterName();

class Win32Network : public Network {
public:
    std::optional<std::vector<NetworkAdapter>> adapters() override;
    std::optional<std::vector<std::string>> hostAddresses() override;
    std::uint8_t netbiosEnum(std::vector<std::uint8_t>& lanas) override;
    std::uint8_t netbiosReset(std::uint8_t lana) override;
    std::uint8_t netbiosAdapterAddress(std::uint8_t lana, std::array<std::uint8_t, 6>& address) override;
    std::optional<std::string> universalName(std::string_view localPath) override;
    std::optional<std::string> defaultPrinter() override;
};

}  // namespace halvix::platform::win32
