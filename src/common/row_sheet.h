// A sheet of numbered rows, each a label and a value, as the Refresh commands
// fill them and the outputs read them. In the program the texts live in a
// window's edits; a sheet is only the way to reach them.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace halvix {

// A row of a label/value window as its portable table gives it: the component
// names of the label and value edits and the label's text at start. No value
// name (nullptr): the window puts a control of its own there.
struct SheetRow {
    const char* labelName;
    const char* valueName;
    const char* caption;
};

class RowSheet {
public:
    virtual ~RowSheet() = default;
    // Rows count from 1.
    virtual std::string label(int row) const = 0;
    virtual void setLabel(int row, const std::string& text) = 0;
    virtual std::string value(int row) const = 0;
    // Sets the value and repaints it at once, so that the user sees the rows fill.
    virtual void setValue(int row, const std::string& text) = 0;
};

// `values` into the rows from `first` on, one each; a nullptr leaves its row
// alone (a row that holds a control of its own).
void SetRowValues(RowSheet& sheet, int first, std::initializer_list<const std::string*> values);

// A sheet held in memory, for tests.
class MemoryRowSheet : public RowSheet {
public:
    explicit MemoryRowSheet(std::vector<std::string> captions);
    std::string label(int row) const override;
    void setLabel(int row, const std::string& text) override;
    std::string value(int row) const override;
    void setValue(int row, const std::string& text) override;
    std::vector<int> setOrder;  // the rows in the order they were set

private:
    std::vector<std::string> labels_;
    std::vector<std::string> values_;
};

// Shows the hourglass for as long as it lives: `setBusy(true)` on the way in,
// `setBusy(false)` on the way out, also when an error leaves early.
class ScopedBusy {
public:
    explicit ScopedBusy(const std::function<void(bool)>& setBusy) : setBusy_(setBusy) {
        if (setBusy_) setBusy_(true);
    }
    ~ScopedBusy() {
        if (setBusy_) setBusy_(false);
    }
    ScopedBusy(const ScopedBusy&) = delete;
    ScopedBusy& operator=(const ScopedBusy&) = delete;

private:
    const std::function<void(bool)>& setBusy_;
};

}  // namespace halvix
