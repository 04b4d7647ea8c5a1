#include "common/row_sheet.h"

namespace halvix {

void SetRowValues(RowSheet& sheet, int first, std::initializer_list<const std::string*> values) {
    int row = first;
    for (const std::string* v : values) {
        if (v) sheet.setValue(row, *v);
        ++row;
    }
}

MemoryRowSheet::MemoryRowSheet(std::vector<std::string> captions)
    : labels_(std::move(captions)), values_(labels_.size()) {}

std::string MemoryRowSheet::label(int row) const { return labels_.at(row - 1); }
void MemoryRowSheet::setLabel(int row, const std::string& text) { labels_.at(row - 1) = text; }
std::string MemoryRowSheet::value(int row) const { return values_.at(row - 1); }
void MemoryRowSheet::setValue(int row, const std::string& text) {
    values_.at(row - 1) = text;
    setOrder.push_back(row);
}

}  // namespace halvix
