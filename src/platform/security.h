// Access tokens.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace halvix::platform {

class Security {
public:
    virtual ~Security() = default;
    // The SIDs of the current thread's token, or the process token when the
    // thread has none, as "S-1-5-32-544" texts in list order; nullopt when no
    // token or no group list can be had.
    virtual std::optional<std::vector<std::string>> tokenGroupSids() = 0;
};

}  // namespace halvix::platform
