/*
 * Fills the six status bar texts, first with fixed labels and then, on each tick, with current
 * figures. A tick handles its three groups in turn, each in its own try block, so a failure in one
 * does not stop the next.
 */
#include "app/status_panels.h"

#include <exception>

#include "common/error.h"
#include "common/text.h"

namespace halvix::app {

namespace {
constexpr int kVkNumLock = 144;
constexpr int kVkCapital = 20;
constexpr int kVkScroll = 145;
}  // namespace

// The order fixes the indexes that Tick writes: 0 date, 1 time, 2 CPU, 3 to 5 the lock keys.
StatusPanels InitialStatusPanels() {
    return {"Date: ", "Time:", "CPU Usage:", "Num Lock: ", "Caps Lock:", "Scroll Lock:"};
}

bool LockIsOn(unsigned char stateByte) { return stateByte == 1; }

void StatusTicker::Tick(StatusPanels& panels) {
    try {
        // Both texts are built before either panel changes, so a failure in longTime cannot leave
        // a new date beside an old time.
        const platform::LocalTime now = platform_.system.localTime();
        std::string date = "Date: " + platform_.locale.shortDate(now);
        std::string time = "Time: " + platform_.locale.longTime(now);
        panels[0] = std::move(date);
        panels[1] = std::move(time);
    } catch (const std::exception&) {
    }
    try {
        if (const auto figure = sampler_.TakeSample())
            panels[2] = "CPU Usage: " + text::formatDecimal("%.1f", *figure, platform_.locale.decimalSeparator()) + " %";
    } catch (const std::exception&) {
    }
    try {
        const auto state = platform_.display.keyboardState();
        // Thrown to reach the catch below, which leaves panels 3 to 5 alone.
        if (!state) throw Error("keyboard state");
        const auto onOff = [&](int vk) { return LockIsOn((*state)[vk]) ? "On" : "Off"; };
        std::string num = std::string("Num Lock: ") + onOff(kVkNumLock);
        std::string caps = std::string("Caps Lock: ") + onOff(kVkCapital);
        std::string scroll = std::string("Scroll Lock: ") + onOff(kVkScroll);
        panels[3] = std::move(num);
        panels[4] = std::move(caps);
        panels[5] = std::move(scroll);
    } catch (const std::exception&) {
    }
}

}  // namespace halvix::app
