// What the sound window shows and the tests it runs: the first wave-out
// device, the mixer count and the driver version, read once at creation; the
// tone's frequency and duration as typed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/row_sheet.h"
#include "platform/platform.h"

namespace halvix::hardware {

constexpr const char* kSoundSettingsCommand = "rundll32.exe shell32.dll, Control_RunDLL Mmsys.cpl";
constexpr const char* kMixerCommand = "sndvol32.exe";
constexpr const char* kWavFilter = "WAV Sound File|*.WAV";
constexpr std::uint32_t kShortestTone = 1;      // ms
constexpr std::uint32_t kLongestTone = 10000;  // ms: a blocking tone of days would freeze the window
// Hz: what the tone call accepts on the NT family; it refuses anything else.
constexpr std::uint32_t kLowestFrequency = 37;
constexpr std::uint32_t kHighestFrequency = 32767;
// Characters each tone field takes: room for any valid value with a sign and
// a few leading zeros.
constexpr int kToneFieldLength = 10;
// How much of an invalid entry a message quotes.
constexpr std::size_t kQuotedEntryLength = 32;

struct SoundView {
    std::string soundCard;  // device 0's name, or "Not detected"
    std::string mixers;     // the low 8 bits of the count
    std::string version;    // "Version : 3.10" of device 0's driver, "Version : 0.0" without one
};
SoundView ReadSoundView(platform::Multimedia& multimedia);
// The window's rows, from 1.
constexpr int kSoundRowCount = 3;
extern const std::array<SheetRow, kSoundRowCount> kSoundRows;
void ShowSoundRows(const SoundView& view, RowSheet& sheet);

// An entry as a message quotes it: in single quotes, at most its first
// kQuotedEntryLength characters, then "..." when there were more. Another
// program can put any length of text into a field; a message box of that
// length hangs in its drawing.
std::string QuotedEntry(std::string_view text);

// A decimal integer as typed (an optional sign, then digits); anything else
// throws halvix::Error "'<text>' is not a valid integer value".
int ParseInteger(std::string_view text);

struct Tone {
    std::uint32_t frequency = 0;
    std::uint32_t milliseconds = 0;
};
// Both as integers, the frequency from kLowestFrequency to kHighestFrequency
// and the duration from kShortestTone to kLongestTone; otherwise
// halvix::Error names the entry and, for a number out of range, the range.
Tone ParseTone(std::string_view frequency, std::string_view duration);

}  // namespace halvix::hardware
