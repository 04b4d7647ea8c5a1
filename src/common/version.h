// The program's version, from the VERSION file at the top of the tree (the build
// passes it in): the release archive's name, the version resource, the About box and
// the "generator" of the JSON report and the capture all show this one.
#pragma once

#include <string>
#include <string_view>

namespace halvix::version {

// "2.06.0": major, two-digit minor, release.
const char* ProgramVersion();

// "Halvix 2.06.0 (x86)": the program and the build (x86, x64, or native for the
// Linux tools) that wrote a document.
std::string Generator();

// "Version 2.06" for "2.06.0": the About box shows major and minor only.
std::string AboutText(std::string_view version);

}  // namespace halvix::version
