/*
 * Fills the status bar's texts on each tick, in three groups that each have a try block of their
 * own, so one failing source leaves the other groups running. Within a group the new strings are
 * complete before a panel changes. The ticker keeps the CPU sampler and the language between
 * ticks; the caller holds the panels.
 */
#include "app/status_panels.h"

#include <exception>

#include "common/error.h"
#include "common/text.h"

namespace halvix::app {

namespace {
// Windows virtual-key codes, used as indexes into the keyboard state.
constexpr int kVkNumLock = 144;
constexpr int kVkCapital = 20;
constexpr int kVkScroll = 145;

// What each panel says before its figure, in each language.
struct StatusWords {
    const char* date;
    const char* time;
    const char* cpu;
    const char* numLock;
    const char* capsLock;
    const char* scrollLock;
    const char* on;
    const char* off;
    const char* firstRefreshHint;
};

const StatusWords kEnglish{"Date: ", "Time: ", "CPU Usage: ", "Num Lock: ", "Caps Lock: ", "Scroll Lock: ", "On", "Off",
                           "Press F5 to gather this PC's specification."};
const StatusWords kFrench{"Date : ",     "Heure : ",      "CPU : ",
                          "Verr. num : ", "Verr. maj : ", "Arrêt défil : ",
                          "oui",         "non",          "Appuyez sur F5 pour recueillir la configuration du PC."};

const StatusWords& wordsOf(Language language) { return language == Language::French ? kFrench : kEnglish; }
}  // namespace

const char* FirstRefreshHint(Language language) { return wordsOf(language).firstRefreshHint; }

StatusPanels InitialStatusPanels() {
    return {"Date: ", "Time:", "CPU Usage:", "Num Lock: ", "Caps Lock:", "Scroll Lock:"};
}

// A key that is toggled on and still held down has the byte 129, which reads as off until the key
// is released.
bool LockIsOn(unsigned char stateByte) { return stateByte == 1; }

void StatusTicker::Tick(StatusPanels& panels) {
    try {
        const platform::LocalTime now = platform_.system.localTime();
        const StatusWords& w = wordsOf(language_);
        // Both texts are made before either panel is touched: should longTime throw, the old date
        // stays with the old time.
        std::string date = w.date + platform_.locale.shortDate(now);
        std::string time = w.time + platform_.locale.longTime(now);
        panels[0] = std::move(date);
        panels[1] = std::move(time);
    } catch (const std::exception&) {
    }
    try {
        // Without a figure the panel keeps its last text.
        if (const auto figure = sampler_.TakeSample())
            panels[2] = wordsOf(language_).cpu + text::FormatDecimal("%.1f", *figure, platform_.locale.decimalSeparator()) + " %";
    } catch (const std::exception&) {
    }
    try {
        const auto state = platform_.display.keyboardState();
        // Turns a missing state into the group's failure path, so the three lock panels stay as
        // they were.
        if (!state) throw Error("keyboard state");
        const StatusWords& w = wordsOf(language_);
        const auto onOff = [&](int vk) { return LockIsOn((*state)[vk]) ? w.on : w.off; };
        std::string num = std::string(w.numLock) + onOff(kVkNumLock);
        std::string caps = std::string(w.capsLock) + onOff(kVkCapital);
        std::string scroll = std::string(w.scrollLock) + onOff(kVkScroll);
        panels[3] = std::move(num);
        panels[4] = std::move(caps);
        panels[5] = std::move(scroll);
    } catch (const std::exception&) {
    }
}

}  // namespace halvix::app
