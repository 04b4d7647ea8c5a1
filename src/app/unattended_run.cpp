#include "app/unattended_run.h"

#include "app/capture_run.h"
#include "capture/capture_file.h"
#include "common/error.h"

namespace halvix::app {

namespace {

UnattendedResult runOver(platform::Platform& platform, const CommandLine& commandLine) {
    if (commandLine.isUnattended())
        return RunUnattended(platform, commandLine.unattendedFile(), {commandLine.isJson(), commandLine.isPrivate()});
    return app::RunCapture(platform, commandLine.captureFile(), capture::SystemCodec(platform.locale),
                               commandLine.isPrivate());
}

}  // namespace

std::optional<UnattendedResult> RunWithoutWindows(platform::Platform& system, const CommandLine& commandLine) {
    if (!commandLine.isUnattended() && !commandLine.isCapture()) return std::nullopt;
    if (commandLine.replayFile().empty()) return runOver(system, commandLine);
    std::unique_ptr<capture::ReplayingPlatform> replay;
    try {
        replay = capture::OpenCapture(system.devices, commandLine.replayFile());
    } catch (const Error& e) {
        return UnattendedResult{1, {e.what()}};
    }
    return runOver(replay->platform(), commandLine);
}

}  // namespace halvix::app
