#include "hardware/sound_view.h"

#include <cstdio>
#include <limits>
#include <string>

#include "common/error.h"

namespace halvix::hardware {

SoundView ReadSoundView(platform::Multimedia& multimedia) {
    SoundView v;
    const bool hasDevice = multimedia.waveOutDeviceCount() > 0;
    v.soundCard = hasDevice ? multimedia.waveOutProductName(0).value_or("") : "Not detected";
    v.mixers = std::to_string(multimedia.mixerDeviceCount() & 0xFF);
    const std::uint16_t version = hasDevice ? multimedia.waveOutDriverVersion(0).value_or(0) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "Version : %d.%d", version >> 8, version & 0xFF);
    v.version = text;
    return v;
}

std::string QuotedEntry(std::string_view text) {
    std::string out(1, '\'');
    out.append(text.substr(0, kQuotedEntryLength));
    if (text.size() > kQuotedEntryLength) out.append("...");
    out.push_back('\'');
    return out;
}

int ParseInteger(std::string_view text) {
    const auto invalid = [&] { return Error(QuotedEntry(text) + " is not a valid integer value"); };
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) throw invalid();
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') throw invalid();
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) throw invalid();
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) throw invalid();
    return static_cast<int>(value);
}

namespace {

// The entry as an integer from `lowest` to `highest`.
std::uint32_t parseInRange(std::string_view text, std::uint32_t lowest, std::uint32_t highest, const char* what,
                           const char* unit) {
    const int value = ParseInteger(text);
    if (value < static_cast<int>(lowest) || value > static_cast<int>(highest))
        throw Error(QuotedEntry(text) + " is not a valid " + what + ": enter " + std::to_string(lowest) + " to " +
                    std::to_string(highest) + " " + unit);
    return static_cast<std::uint32_t>(value);
}

}  // namespace

Tone ParseTone(std::string_view frequency, std::string_view duration) {
    Tone t;
    t.frequency = parseInRange(frequency, kLowestFrequency, kHighestFrequency, "frequency", "Hz");
    t.milliseconds = parseInRange(duration, kShortestTone, kLongestTone, "duration", "ms");
    return t;
}

const std::array<SheetRow, kSoundRowCount> kSoundRows = {{
    {"Desc6", "Info6", "Sound card"},
    {"Edit6", "Info5", "Mixer Devices"},
    {"Edit8", "info4", "Version"},
}};

void ShowSoundRows(const SoundView& view, RowSheet& sheet) {
    SetRowValues(sheet, 1, {&view.soundCard, &view.mixers, &view.version});
}

}  // namespace halvix::hardware
