// The one table of the 29 summary rows: component names, captions at start,
// protection group and the rule that fills each row from its probes.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "cpuid/cpu_clock.h"
#include "platform/platform.h"
#include "summary/summary_sheet.h"

namespace halvix::summary {

enum class ProtectionGroup { None, Devices, Wmi };  // rows 8-20 and 21-23

struct RefreshOptions {
    bool noCom = false;  // first argument "/nocom": row 13 left empty
    // Unattended: an error outside the protection groups leaves its row empty
    // and goes here, and the walk goes on. Without it the error ends the Refresh.
    std::function<void(int row, const std::string& error)> onRowError;
};

class RowFiller {
public:
    RowFiller(platform::Platform& platform, SummarySheet& sheet, const RefreshOptions& options, int row)
        : platform(platform), options(options), sheet_(sheet), row_(row) {}
    void set(const std::string& text) { sheet_.setValue(row_, text); }
    std::string value() const { return sheet_.value(row_); }
    platform::Platform& platform;
    const RefreshOptions& options;
    // The clock measurement the Refresh started before the first row, for the
    // speed row to finish; nullptr: the row measures on its own.
    cpuid::ClockMeasurement* clock = nullptr;
private:
    SummarySheet& sheet_;
    int row_;
};

struct SummaryRow {
    int number;
    const char* caption;  // at start-up, in English
    ProtectionGroup group;
    void (*fill)(RowFiller& row);
    // The speed row: its probe waits out a clock measurement that the Refresh
    // starts first, and the rows after it are gathered during that wait.
    bool finishesClock = false;
    // The value is made of the program's own words and figures (a version, a
    // size, a count, "Network Present"), never of a text that could name the
    // machine or its user: the privacy filter leaves it alone.
    bool ownWords = false;
};

extern const std::array<SummaryRow, kRowCount> kSummaryRows;

// "Desc<n>" and "Info<n>"; row 29's value edit is "info29".
std::string LabelComponentName(int row);
std::string ValueComponentName(int row);

// Whether the privacy filter leaves a row's value alone: a row of the program's own words.
bool ShowsOwnWordsOnly(int row);

// Removes the last " | " of a list text.
std::string StripTrailingSeparator(const std::string& text);

}  // namespace halvix::summary
