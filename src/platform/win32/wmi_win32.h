// Wmi over Win32.
#pragma once

#include "platform/wmi.h"

struct tagVARIANT;

namespace halvix::platform::win32 {

class Win32Wmi : public Wmi {
public:
    // Connects anew for each query: the connection costs well under a
    // millisecond once WMI is loaded, so there is nothing to keep.
    std::optional<WmiResult> query(std::string_view server, std::string_view nameSpace,
                                   std::string_view wql) override;
};

// A property value as text (the rules are beside the definition); nullopt for null.
// `cimType` is the property's CIM type as Get reports it.
std::optional<std::string> WmiValueText(const tagVARIANT& value, long cimType);

}  // namespace halvix::platform::win32
