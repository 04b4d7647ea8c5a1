// A platform that answers every question from a capture. A question that the
// capture does not hold gets the answer of a thing that is not there: no key,
// no value, no device, a failed query, zero counts; nothing is made up. What
// would start a program or change a setting does nothing and reports failure.
#pragma once

#include <memory>

#include "capture/capture_log.h"
#include "platform/platform.h"

namespace halvix::capture {

class ReplayingPlatform {
public:
    // Throws halvix::Error when `document` is not a capture this program reads.
    explicit ReplayingPlatform(Json document);
    ~ReplayingPlatform();
    ReplayingPlatform(const ReplayingPlatform&) = delete;
    ReplayingPlatform& operator=(const ReplayingPlatform&) = delete;

    platform::Platform& platform();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace halvix::capture
