// The main window's summary sheet as the screen shows it: while Hide Personal
// Data is checked, the edits show every value through the privacy filter, and
// the real values are kept here, so that the outputs (which filter for
// themselves) read them and unchecking shows them again without a new Refresh.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/row_sheet.h"
#include "privacy/privacy_filter.h"

namespace halvix::app {

class FilteredSheet : public RowSheet {
public:
    // `shown` is the sheet on screen, `rows` its number of rows; what it
    // already holds is taken as the real values.
    FilteredSheet(RowSheet& shown, int rows);

    std::string label(int row) const override { return shown_.label(row); }
    void setLabel(int row, const std::string& text) override { shown_.setLabel(row, text); }
    // The real value, whatever the screen shows.
    std::string value(int row) const override;
    void setValue(int row, const std::string& text) override;

    // With a filter, every row is shown again through it; without, as it is.
    void show(std::optional<privacy::PrivacyFilter> filter);
    bool hiding() const { return filter_.has_value(); }

private:
    std::size_t indexOf(int row) const;  // halvix::Error outside the rows
    void showRow(int row);               // its real value, through the filter while there is one

    RowSheet& shown_;
    std::vector<std::string> values_;
    std::optional<privacy::PrivacyFilter> filter_;
};

}  // namespace halvix::app
