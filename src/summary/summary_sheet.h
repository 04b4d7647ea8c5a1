// The summary sheet as the Refresh and the outputs see it: 29 rows of a label
// and a value. In the program the texts live in the main window's edits; the
// sheet is only the way to reach them.
#pragma once

#include <string>
#include <vector>

namespace halvix::summary {

constexpr int kRowCount = 29;

class SummarySheet {
public:
    virtual ~SummarySheet() = default;
    virtual std::string label(int row) const = 0;
    virtual void setLabel(int row, const std::string& text) = 0;
    virtual std::string value(int row) const = 0;
    // Sets the value and repaints it at once, so that the user sees the sheet fill.
    virtual void setValue(int row, const std::string& text) = 0;
};

// A sheet held in memory, for the unattended mode's tests and the native tests.
class MemorySheet : public SummarySheet {
public:
    MemorySheet();
    std::string label(int row) const override;
    void setLabel(int row, const std::string& text) override;
    std::string value(int row) const override;
    void setValue(int row, const std::string& text) override;
    std::vector<int> setOrder;  // the rows in the order they were set
private:
    std::vector<std::string> labels_;
    std::vector<std::string> values_;
};

struct RowText {
    std::string label;
    std::string value;
};

// The 29 rows in row order, as every output reads them.
std::vector<RowText> readRows(const SummarySheet& sheet);

}  // namespace halvix::summary
