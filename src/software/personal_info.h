// The personal information window's facts: names, network addresses, product
// ID, drive serial, administrator rights and uptime, and the Refresh that
// fills the window's eight rows from them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/row_sheet.h"
#include "platform/platform.h"

namespace halvix::software {

// Each returns empty text when its source fails.
std::string ReadComputerName(platform::Platform& platform);
std::string ReadUserName(platform::Platform& platform);
// Every host address followed by " | ".
std::string ReadIpAddresses(platform::Platform& platform);
// The first adapter address that NetBIOS reports, "XX-XX-XX-XX-XX-XX".
std::string ReadMacAddress(platform::Platform& platform);
std::string ReadProductId(platform::Platform& platform);
// Membership of the built-in Administrators group (S-1-5-32-544) in the
// token's group list; attributes are not looked at.
bool IsAdministrator(platform::Platform& platform);

// Splits seconds into centuries, years (365.5 days), months (31 days), weeks,
// days, hours and minutes. `clock` gives "hh:mm:ss" ("yy.mm.dd hh:mm:ss" with
// `full`); otherwise words, all units with `full`, else from the largest unit
// that is not zero.
std::string FormatUptime(std::int64_t seconds, bool wholeSeconds, bool full, bool clock,
                         char decimalSeparator = '.');

// The uptime row's text for a tick count in milliseconds.
std::string UptimeTickText(std::uint32_t tickCount);

constexpr const char* kAdministratorText = "You have Administrator Privileges";
constexpr const char* kNotAdministratorText = "You Do NOT have Administrator Privileges";

// The window's rows, top to bottom.
struct PersonalRow {
    int row;
    const char* labelName;  // component names of the caption and value edits
    const char* valueName;
    const char* caption;
    // What the system gave about the machine or its user, which Hide Personal
    // Data hides; the administrator and uptime rows are the program's own words.
    bool gathered = false;
};
constexpr int kPersonalRowCount = 8;
extern const std::array<PersonalRow, kPersonalRowCount> kPersonalRows;
constexpr int kUptimeRow = 8;

// The rows as the Refresh sees them; the window holds the texts in its edits.
using PersonalSheet = RowSheet;

// The sheet in memory with the window's captions.
class MemoryPersonalSheet : public MemoryRowSheet {
public:
    MemoryPersonalSheet();
};

// Rows 1 to 7 in order; the uptime row is left to the timer. `setBusy(true)`
// shows the hourglass, `setBusy(false)` the default cursor again.
void RefreshPersonal(platform::Platform& platform, PersonalSheet& sheet,
                     const std::function<void(bool)>& setBusy = {});

// One timer tick: the uptime row from the system's tick count.
void UpdateUptime(platform::Platform& platform, PersonalSheet& sheet);

}  // namespace halvix::software
