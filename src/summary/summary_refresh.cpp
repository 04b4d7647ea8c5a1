#include "summary/summary_refresh.h"

#include <exception>
#include <map>
#include <optional>

namespace halvix::summary {

namespace {

// A row gathered before its turn: what its probe set and what it threw, kept
// until the row is set in its turn.
struct EarlyRow {
    std::optional<std::string> value;
    std::exception_ptr error;
};

// Holds one row's value for a probe that runs before the row's turn.
class EarlySheet : public SummarySheet {
public:
    EarlySheet(const SummarySheet& sheet, EarlyRow& row) : sheet_(sheet), row_(row) {}
    std::string label(int row) const override { return sheet_.label(row); }
    void setLabel(int, const std::string&) override {}
    std::string value(int row) const override { return row_.value ? *row_.value : sheet_.value(row); }
    void setValue(int, const std::string& text) override { row_.value = text; }

private:
    const SummarySheet& sheet_;
    EarlyRow& row_;
};

bool startsClock(std::span<const SummaryRow> rows) {
    for (const SummaryRow& row : rows)
        if (row.finishesClock) return true;
    return false;
}

}  // namespace

void RefreshSummary(platform::Platform& platform, SummarySheet& sheet, const RefreshOptions& options,
                    const std::function<void(bool)>& setBusy) {
    RefreshRows(kSummaryRows, platform, sheet, options, setBusy);
}

void RefreshRows(std::span<const SummaryRow> rows, platform::Platform& platform, SummarySheet& sheet,
                 const RefreshOptions& options, const std::function<void(bool)>& setBusy) {
    ScopedBusy busy(setBusy);
    // The clock measurement's first readings before the first row, so that the
    // rows before the speed row, and after it, are gathered while it waits.
    std::optional<cpuid::ClockMeasurement> clock;
    if (startsClock(rows)) {
        try {
            clock.emplace(platform);
            if (!clock->started()) clock.reset();
        } catch (const std::exception&) {
            clock.reset();  // the speed row then measures on its own, and fails soft there
        }
    }

    std::map<std::size_t, EarlyRow> early;  // by index into `rows`
    // Gathers the rows after `from` while the measurement still waits; they are
    // set later, in their turn, as if gathered then.
    const auto gatherEarly = [&](std::size_t from) {
        ProtectionGroup failed = ProtectionGroup::None;
        for (std::size_t i = from + 1; i < rows.size() && clock->remainingMs() > 0; ++i) {
            const SummaryRow& row = rows[i];
            if (row.finishesClock) break;
            if (row.group != ProtectionGroup::None && row.group == failed) continue;  // would be skipped
            EarlyRow& out = early[i];
            EarlySheet holder(sheet, out);
            RowFiller filler(platform, holder, options, row.number);
            try {
                row.fill(filler);
            } catch (...) {
                out.error = std::current_exception();
                if (row.group != ProtectionGroup::None) {
                    failed = row.group;
                } else if (!options.onRowError) {
                    break;  // the walk ends at this row in its turn
                }
            }
        }
    };
    const auto fill = [&](std::size_t i, RowFiller& filler) {
        const auto it = early.find(i);
        if (it == early.end()) return rows[i].fill(filler);
        if (it->second.value) filler.set(*it->second.value);
        if (it->second.error) std::rethrow_exception(it->second.error);
    };

    ProtectionGroup failedGroup = ProtectionGroup::None;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SummaryRow& row = rows[i];
        if (row.group != ProtectionGroup::None && row.group == failedGroup) continue;  // rest of a failed group
        RowFiller filler(platform, sheet, options, row.number);
        if (row.finishesClock && clock) {
            gatherEarly(i);
            filler.clock = &*clock;
        }
        if (row.group == ProtectionGroup::None) {
            if (!options.onRowError) {
                fill(i, filler);
                continue;
            }
            try {
                fill(i, filler);
            } catch (const std::exception& e) {
                filler.set("");
                options.onRowError(row.number, e.what());
            }
            continue;
        }
        try {
            fill(i, filler);
        } catch (const std::exception&) {
            failedGroup = row.group;
        }
    }
}

}  // namespace halvix::summary
