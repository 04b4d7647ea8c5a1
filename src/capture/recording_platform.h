// A platform that forwards every question to another one (the system's) and
// writes each question with its answer into a CaptureLog. It only asks: what
// would start a program, change a setting or make a sound is not passed on
// while capturing (it does nothing and reports failure).
#pragma once

#include <memory>

#include "capture/capture_log.h"
#include "platform/platform.h"

namespace halvix::capture {

class RecordingPlatform {
public:
    RecordingPlatform(platform::Platform& real, CaptureLog& log);
    ~RecordingPlatform();
    RecordingPlatform(const RecordingPlatform&) = delete;
    RecordingPlatform& operator=(const RecordingPlatform&) = delete;

    platform::Platform& platform();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace halvix::capture
