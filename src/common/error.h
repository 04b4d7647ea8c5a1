// The one exception type the program raises itself. Its text is what the
// standard error box shows.
#pragma once

#include <stdexcept>
#include <string>

namespace halvix {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace halvix
