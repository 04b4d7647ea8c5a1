// Named components and the child-window controls of the forms layer: edits,
// labels and link labels, with their fonts and colours.
#pragma once

#include <windows.h>

#include <string>

namespace halvix::ui {

// Colours as COLORREF values (0x00BBGGRR).
constexpr COLORREF kSkyBlue = RGB(0xA6, 0xCA, 0xF0);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlue = RGB(0x00, 0x00, 0xFF);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kAqua = RGB(0x00, 0xFF, 0xFF);
COLORREF infoBackground();  // the system's tooltip colour
COLORREF buttonFace();

struct FontStyle {
    const char* face = "MS Sans Serif";
    int pixelHeight = 11;
    bool bold = false;
    bool underline = false;
    bool italic = false;
};
HFONT fontFor(const FontStyle& style);  // cached for the program's life

// Commands carry one identifier each, whichever control or menu sends them.
using CommandId = UINT;
constexpr CommandId kNoCommand = 0;

class Form;

// Anything a form can find by name.
class Component {
public:
    Component(Form& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    const std::string& name() const { return name_; }
    Form& owner() const { return owner_; }
    // Caption or text; each kind decides what that is.
    virtual std::string text() const { return {}; }
    virtual void setText(const std::string& /*text*/) {}

private:
    Form& owner_;
    std::string name_;
};

// A child window control. Its colours' brush lives and dies with it.
class Control : public Component {
public:
    Control(Form& owner, std::string name, HWND hwnd);
    ~Control() override;
    HWND hwnd() const { return hwnd_; }
    std::string text() const override;
    void setText(const std::string& text) override;
    void setBounds(int left, int top, int width, int height);
    RECT bounds() const;  // in the parent's client coordinates
    void setFont(const FontStyle& style);
    void setColours(COLORREF text, COLORREF background);
    void show(bool visible);
    bool hasColours() const { return brush_ != nullptr; }
    COLORREF textColour() const { return textColour_; }
    HBRUSH backgroundBrush() const { return brush_; }
    COLORREF backgroundColour() const { return background_; }

    // The control that `hwnd` is, when the forms layer made it.
    static Control* of(HWND hwnd);

    // An owner-drawn control draws its item here; false: not drawn.
    virtual bool drawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }

private:
    HWND hwnd_;
    COLORREF textColour_ = 0;
    COLORREF background_ = 0;
    HBRUSH brush_ = nullptr;
};

// An edit control. It shows a text as text::shownText makes it: control
// characters as blanks and no more than an edit holds (the system's edit
// control slows down with the square of a long text's number runs).
class Edit : public Control {
public:
    using Control::Control;
    void setText(const std::string& text) override;
};

// A label that opens a web address; shows the hand cursor while hovered.
class LinkLabel : public Control {
public:
    using Control::Control;
    std::string url;
};

// WM_CTLCOLOR* for a control with its own colours, wherever its parent is.
LRESULT handleControlColour(UINT msg, WPARAM wp, LPARAM lp, bool& handled);
// WM_DRAWITEM for an owner-drawn control, wherever its parent is.
LRESULT handleOwnerDraw(UINT msg, WPARAM wp, LPARAM lp, bool& handled);

}  // namespace halvix::ui
