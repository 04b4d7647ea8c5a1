// The main window's status bar: six panels rewritten once a second in three
// independent groups (date and time; CPU load; lock keys).
#pragma once

#include <array>
#include <string>

#include "common/language.h"
#include "platform/platform.h"
#include "readers/cpu_load_sampler.h"

namespace halvix::app {

using StatusPanels = std::array<std::string, 6>;

StatusPanels InitialStatusPanels();

// The panel beside them until the first Refresh: what to do on a first start.
const char* FirstRefreshHint(Language language);

class StatusTicker {
public:
    explicit StatusTicker(platform::Platform& platform) : platform_(platform), sampler_(platform.system) {}
    // An error in a group leaves that group's panels as they were.
    void Tick(StatusPanels& panels);
    // The words of the panels from the next tick on.
    void setLanguage(Language language) { language_ = language; }

private:
    platform::Platform& platform_;
    readers::CpuLoadSampler sampler_;
    Language language_ = Language::English;
};

// "On" only when the key's state byte is exactly 1 (toggled on, not held down).
bool LockIsOn(unsigned char stateByte);

}  // namespace halvix::app
