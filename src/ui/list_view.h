// A report-view list control that shows a table model: its columns, its rows
// in model order, a whole row selected at a time. It follows the model's
// changes until it is destroyed or shown another model.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/table_model.h"
#include "ui/controls.h"

namespace halvix::ui {

class Form;

class ListView {
public:
    struct Style {
        bool gridLines = false;
        bool flatScrollBars = false;
    };
    // A child of `parent` with the control identifier `id`; shown, empty.
    ListView(HWND parent, UINT id, const RECT& bounds, Style style);
    // One for `form`'s components: the form finds its window by `name`; the caller owns the view.
    static std::unique_ptr<ListView> make(Form& form, HWND parent, const std::string& name, const RECT& bounds,
                                          Style style);
    ~ListView();
    ListView(const ListView&) = delete;
    ListView& operator=(const ListView&) = delete;

    HWND hwnd() const { return hwnd_; }
    void setBounds(int left, int top, int width, int height);

    // Shows `model` (not owned; it must outlive this view or be replaced).
    void show(TableModel& model);
    // Reads the whole model again.
    void reload();

    // While held, the model's changes wait for flushRows() or releaseRows():
    // a list that grows row by row on screen costs a scroll-bar repaint per
    // row, so a long fill shows its new rows a batch at a time.
    void holdRows();
    void flushRows();
    void releaseRows();

    // The model index of the selected row; nothing when none is selected.
    std::optional<std::size_t> selectedRow() const;
    // The headings shown in place of the model's captions (another language), by caption.
    PartNames& headings() { return headings_; }
    // The model's columns' headings as shown, in order.
    std::vector<std::string> shownHeadings() const;
    // Each column's width as the header has it now: the user may have dragged it.
    std::vector<int> columnWidths() const;
    void select(std::size_t row);

private:
    void onChange(TableChange change, std::size_t row);
    void loadColumns();
    void showHeadings();
    void insertRow(std::size_t row);
    void detach();
    HWND hwnd_ = nullptr;
    TableModel* model_ = nullptr;
    int listener_ = 0;
    int columnCount_ = 0;  // as the control has them now
    std::size_t shownRows_ = 0;
    bool held_ = false;
    bool needsReload_ = false;
    PartNames headings_{[this] { showHeadings(); }};
};

}  // namespace halvix::ui
