// A platform that forwards every question to another one (the system's) and
// writes each question with its answer into a CaptureLog. It only asks: what
// would start a program, change a setting or make a sound is not passed on
// while capturing (it does nothing and reports failure).
#pragma once

#include "capture/captured_platform.h"

namespace halvix::capture {

class RecordingPlatform : public CapturedPlatform {
public:
    RecordingPlatform(platform::Platform& real, CaptureLog& log) : CapturedPlatform(real, log) {}
};

}  // namespace halvix::capture
