// The system's conversions between its ANSI code page, UTF-16 and UTF-8: the
// one place the Win32 side turns texts from one to the other.
#pragma once

#include <string>
#include <string_view>

namespace halvix::platform::win32 {

// A text of the ANSI code page as UTF-16; empty when the system refuses it.
std::wstring AnsiToWide(std::string_view ansi);

// A UTF-16 text in the ANSI code page; a character it lacks becomes the system's
// default character. `noLookAlikes` keeps a letter from turning into a similar
// one (U+0100 into "A"), where the system knows how (not Windows NT 4). Empty
// when the system refuses it.
std::string WideToAnsi(std::wstring_view wide, bool noLookAlikes = false);

// Through UTF-16; a byte the code page does not define comes back as the
// system converts it (its default character).
std::string AnsiToUtf8(std::string_view ansi);

}  // namespace halvix::platform::win32
