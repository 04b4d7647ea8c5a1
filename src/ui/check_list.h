// Controls of the live displays: black panels that hold other controls,
// paint boxes painted from an off-screen bitmap, progress bars in a colour of
// their own, and an owner-drawn check list in columns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/drop_down_list.h"  // addButton
#include "ui/form.h"
#include "ui/gdi_surface.h"

namespace halvix::ui {

// A plain area in one colour; its children's colours and notifications are
// handled as the scroll box handles them.
class Panel : public Control {
public:
    using Control::Control;
    static Panel* add(Form& form, HWND parent, const std::string& name, int left, int top, int width, int height,
                      COLORREF background);
};

// Draws into a bitmap of its own size and paints from it, so a covered box
// shows its picture again. Black at first.
class PaintBox : public Control {
public:
    PaintBox(Form& owner, std::string name, HWND hwnd, int width, int height);
    static PaintBox* add(Form& form, HWND parent, const std::string& name, int left, int top, int width, int height);
    // The picture to draw on; the box repaints from it at its next paint.
    BitmapSurface& surface();
    // The picture as drawn so far, without asking for a repaint.
    const BitmapSurface& picture() const { return *bitmap_; }
    void paint(HDC dc) const;

private:
    std::unique_ptr<BitmapSurface> bitmap_;
};

class ProgressBar : public Control {
public:
    using Control::Control;
    // Range 0 to 100.
    static ProgressBar* add(Form& form, HWND parent, const std::string& name, int left, int top, int width,
                            int height, bool vertical, bool smooth);
    // PBM_SETBARCOLOR, which visual styles ignore: the bar is drawn unthemed.
    void setBarColours(COLORREF bar, COLORREF background);
    // Held within the range, as the control holds it.
    void setPosition(int position);
    int position() const;
};

// A list box of check items, filled column by column; it shows its checks
// and takes no clicks on them.
class CheckListBox : public Control {
public:
    using Control::Control;
    static CheckListBox* add(Form& form, HWND parent, const std::string& name, int left, int top, int width,
                             int height, int columns, const FontStyle& font);
    void clear();
    void addItem(const std::string& caption, bool checked);
    int count() const;
    std::string item(int index) const;
    bool checked(int index) const;
    bool drawItem(const DRAWITEMSTRUCT& item) override;

private:
    FontStyle font_;
};

}  // namespace halvix::ui
