// A check list: items with check boxes in columns, filled column by column.
// It shows its checks and takes no clicks on them (an owner-drawn list box).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/controls.h"

namespace halvix::ui {

struct CheckItem {
    std::string text;
    bool checked = false;
};

class CheckList : public Control {
public:
    CheckList(Form& owner, std::string name, HWND hwnd)
        : Control(owner, std::move(name), hwnd), names_([this] { setItems(std::vector<CheckItem>(built_)); }) {}
    static CheckList* make(Form& form, HWND parent, const std::string& name, const Place& place, int columns,
                           const FontStyle& font);
    // Texts as text::shownText shows them, each renamed where a part says so.
    void setItems(const std::vector<CheckItem>& items);
    Component* part(const std::string& builtText) override { return names_.part(*this, builtText); }
    std::vector<CheckItem> items() const;
    int count() const;
    std::string item(int index) const;
    bool checked(int index) const;
    bool drawItem(const DRAWITEMSTRUCT& item) override;
    // Every item in view through drawItem.
    bool printClient(HDC dc) override;

private:
    FontStyle font_;
    std::vector<CheckItem> built_;  // as last set
    PartNames names_;
};

}  // namespace halvix::ui
