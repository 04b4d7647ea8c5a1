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

// Hide Personal Data as a window sees it. Looking for the identifiers reads
// the disks and the network, so it is done once and again only after a
// window gathered, whose values may hold new ones (a drive plugged in, an
// address changed). Both makers are empty while the values show as gathered.
struct ValueHiding {
    ValueFilterMaker again;           // a showing of values already filtered once (the item checked, a re-sort)
    ValueFilterMaker afterGathering;  // a showing of values just gathered: the identifiers looked for first
    explicit operator bool() const { return static_cast<bool>(again); }
};

}  // namespace halvix
