// WMI queries. The layer turns each property value into text (see the Win32
// implementation for the rules per VARIANT type); a null value is nullopt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvix::platform {

struct WmiInstance {
    // In the order the class reports its properties.
    std::vector<std::pair<std::string, std::optional<std::string>>> properties;
};

struct WmiResult {
    std::vector<std::string> propertyNames;  // column order
    std::vector<WmiInstance> instances;      // enumeration order
};

class Wmi {
public:
    virtual ~Wmi() = default;
    // Connects to `nameSpace` on `server` ("" or "." is this computer) and runs
    // the WQL query. nullopt on any failure (no WMI, bad class, connection refused).
    virtual std::optional<WmiResult> query(std::string_view server, std::string_view nameSpace,
                                           std::string_view wql) = 0;
};

}  // namespace halvix::platform
