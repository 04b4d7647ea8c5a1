// How a window or an output shows the values it gathered. The privacy filter,
// which sits above the windows, is handed down as one of these: a filter
// serves one showing (placeholders numbered from 1 in the order shown), and
// a maker makes a fresh one for each. No maker: values show as gathered.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace halvix {

using ValueFilter = std::function<std::string(std::string_view value)>;
using ValueFilterMaker = std::function<ValueFilter()>;

}  // namespace halvix
