// The system's conversion of an ANSI code page text to UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace halvix::platform::win32 {

// Through UTF-16; a byte the code page does not define comes back as the
// system converts it (its default character).
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace halvix::platform::win32
