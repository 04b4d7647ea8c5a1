// The maker's web addresses, shown by the link labels and written into the
// HTML page. Configured here only.
#pragma once

namespace halvix::config {

constexpr const char* kHomePageUrl = "http://www.halvix.example";
constexpr const char* kProductPageUrl = "http://www.halvix.example/halvix";

}  // namespace halvix::config
