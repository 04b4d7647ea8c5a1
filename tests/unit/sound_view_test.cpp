// The sound window's rows and the tone's fields.
#include <gtest/gtest.h>

#include "common/error.h"
#include "fakes/fake_platform.h"
#include "hardware/sound_view.h"

namespace halvix::hardware {
namespace {

TEST(ReadSoundView, TheFirstDeviceItsDriverVersionAndTheMixers) {
    struct Case {
        std::vector<std::optional<std::string>> devices;
        std::vector<std::optional<std::uint16_t>> versions;
        std::uint32_t mixers;
        SoundView view;
    } cases[] = {
        {{"SB Live! Wave Device", "Modem"}, {0x050A, 0x0100}, 1, {"SB Live! Wave Device", "1", "Version : 5.10"}},
        {{}, {}, 0, {"Not detected", "0", "Version : 0.0"}},            // no sound hardware
        {{std::nullopt}, {std::nullopt}, 256, {"", "0", "Version : 0.0"}},  // queries fail; 256 keeps its low 8 bits
        {{"ESS"}, {0x030A}, 257, {"ESS", "1", "Version : 3.10"}},
    };
    for (const Case& c : cases) {
        fakes::FakeMultimedia m;
        m.waveOut = c.devices;
        m.driverVersions = c.versions;
        m.mixers = c.mixers;
        const SoundView v = ReadSoundView(m);
        EXPECT_EQ(v.soundCard, c.view.soundCard);
        EXPECT_EQ(v.mixers, c.view.mixers);
        EXPECT_EQ(v.version, c.view.version);
    }
}

TEST(ParseTone, IntegersWithinTheRangesTheToneTakes) {
    struct Good {
        const char* frequency;
        const char* duration;
        Tone tone;
    } good[] = {
        {"440", "250", {440, 250}},
        {"37", "1", {37, 1}},
        {"32767", "10000", {32767, 10000}},
        {"+1000", "0000001000", {1000, 1000}},
    };
    for (const Good& g : good) {
        const Tone t = ParseTone(g.frequency, g.duration);
        EXPECT_EQ(t.frequency, g.tone.frequency) << g.frequency;
        EXPECT_EQ(t.milliseconds, g.tone.milliseconds) << g.duration;
    }
}

// A valid integer out of range was called "not a valid integer value"; a
// negative frequency went to the tone call unchecked; a 100,000-character
// entry went whole into the message box, which hung drawing it.
TEST(ParseTone, EachFaultNamesItsEntryAndTheRange) {
    const std::string thirtyTwo(32, '7');
    const std::string huge(100000, '9');
    struct Bad {
        std::string frequency;
        std::string duration;
        std::string message;
    } bad[] = {
        {"", "1000", "'' is not a valid integer value"},
        {"44O", "1000", "'44O' is not a valid integer value"},
        {"440", "2.5", "'2.5' is not a valid integer value"},
        {"440", "-", "'-' is not a valid integer value"},
        {"99999999999", "1000", "'99999999999' is not a valid integer value"},
        {"440", "0", "'0' is not a valid duration: enter 1 to 10000 ms"},
        {"440", "-1", "'-1' is not a valid duration: enter 1 to 10000 ms"},
        {"440", "10001", "'10001' is not a valid duration: enter 1 to 10000 ms"},
        {"440", "86400000", "'86400000' is not a valid duration: enter 1 to 10000 ms"},  // a day would freeze the window
        {"-5", "1000", "'-5' is not a valid frequency: enter 37 to 32767 Hz"},
        {"36", "1000", "'36' is not a valid frequency: enter 37 to 32767 Hz"},
        {"32768", "1000", "'32768' is not a valid frequency: enter 37 to 32767 Hz"},
        {"0", "0", "'0' is not a valid frequency: enter 37 to 32767 Hz"},  // the frequency first
        {thirtyTwo, "1000", "'" + thirtyTwo + "' is not a valid integer value"},
        {thirtyTwo + "8", "1000", "'" + thirtyTwo + "...' is not a valid integer value"},
        {huge, "1000", "'" + std::string(32, '9') + "...' is not a valid integer value"},
        {"440", "1" + std::string(99999, '0'), "'1" + std::string(31, '0') + "...' is not a valid integer value"},
        {std::string(35, '0') + "36", "1000", "'" + std::string(32, '0') + "...' is not a valid frequency: enter 37 to 32767 Hz"},
    };
    for (const Bad& b : bad) {
        try {
            ParseTone(b.frequency, b.duration);
            ADD_FAILURE() << b.frequency.substr(0, 40) << " " << b.duration.substr(0, 40);
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), b.message);
        }
    }
}

}  // namespace
}  // namespace halvix::hardware
