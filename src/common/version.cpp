#include "common/version.h"

#ifndef HALVIX_VERSION
#error "HALVIX_VERSION is set by CMakeLists.txt from the VERSION file"
#endif

namespace halvix::version {

namespace {
#if defined(_WIN32) && defined(__x86_64__)
constexpr const char* kBuild = "x64";
#elif defined(_WIN32)
constexpr const char* kBuild = "x86";
#else
constexpr const char* kBuild = "native";
#endif
}  // namespace

const char* ProgramVersion() { return HALVIX_VERSION; }

std::string Generator() { return std::string("Halvix ") + ProgramVersion() + " (" + kBuild + ")"; }

std::string AboutText(std::string_view version) {
    const std::size_t second = version.find('.', version.find('.') + 1);
    return "Version " + std::string(version.substr(0, second));
}

}  // namespace halvix::version
