// A list window: a report-view list over a table model that fills the window
// between an optional cool bar at the top and a one-panel status bar, with
// an optional context menu on the list.
#pragma once

#include <memory>

#include "common/table_model.h"
#include "ui/detail_form.h"
#include "ui/list_view.h"
#include "ui/tool_bar.h"

namespace halvix::ui {

class ListForm : public DetailForm {
public:
    using DetailForm::DetailForm;
    ~ListForm() override;

    ListView* list() const { return list_.get(); }
    // Shows or hides the cool bar; the list takes its place.
    void showCoolBar(bool visible);
    bool coolBarVisible() const;
    // Writes the status panel again in the chosen language's words.
    void rewordStatus();

protected:
    // Called from CreateComponents: the list named `listName` showing `model`,
    // and the status bar named `statusName` with one panel.
    void makeList(const char* listName, TableModel& model, ListView::Style style, const char* statusName,
                  int panelWidth);
    void setCoolBar(std::unique_ptr<CoolToolBar> bar, int height);
    void setListMenu(HMENU popup) { listMenu_ = popup; }
    // The status panel's English text, shown in the chosen language's words;
    // kept so that a later change of language can write it again.
    void showStatus(const std::string& english);
    void FormResize() override;
    LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled) override;

private:
    void layout();
    std::unique_ptr<ListView> list_;
    std::unique_ptr<CoolToolBar> coolBar_;
    int coolBarHeight_ = 0;
    HWND status_ = nullptr;
    std::string statusName_;
    std::string statusEnglish_;
    HMENU listMenu_ = nullptr;
};

}  // namespace halvix::ui
