// The platform seam through a capture. Each question the program asks the
// system is declared once here (its interface, call, arguments and the coding
// of its answer); the same declaration records it (asks the system, writes
// the answer) or replays it (reads the answer back). What would start a
// program, change a setting or make a sound is never passed on: it does
// nothing and reports failure.
#pragma once

#include <memory>

#include "capture/capture_log.h"
#include "platform/platform.h"

namespace halvix::capture {

class CapturedPlatform {
public:
    // Recording: every question goes to `system` and its answer into `log`.
    CapturedPlatform(platform::Platform& system, CaptureLog& log);
    // Replaying: every answer comes from `index`; one it lacks is that of a
    // thing that is not there. The user's own files are `files` (those of the
    // machine the program runs on); without them none can be written or read.
    explicit CapturedPlatform(CaptureIndex& index, platform::Devices* files = nullptr);
    ~CapturedPlatform();
    CapturedPlatform(const CapturedPlatform&) = delete;
    CapturedPlatform& operator=(const CapturedPlatform&) = delete;

    platform::Platform& platform();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace halvix::capture
