// Named components and the child-window controls of the forms layer: the
// one way a control's window is made, edits, labels and link labels, their
// fonts and colours, and the messages a container answers for its children.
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
COLORREF InfoBackground();  // the system's tooltip colour
COLORREF ButtonFace();

struct FontStyle {
    const char* face = "MS Sans Serif";
    int pixelHeight = 11;
    bool bold = false;
    bool underline = false;
    bool italic = false;
};
HFONT FontFor(const FontStyle& style);  // cached for the program's life

// Commands carry one identifier each, whichever control or menu sends them.
using CommandId = UINT;
constexpr CommandId kNoCommand = 0;

class Form;

// Where a control sits in its parent's client area.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// What every kind of control asks for its window.
struct ChildWindow {
    ChildWindow(const char* className, DWORD style, DWORD exStyle = 0, std::string text = {})
        : className(className), style(style), exStyle(exStyle), text(std::move(text)) {}
    const char* className;
    DWORD style;  // WS_CHILD | WS_VISIBLE are always added
    DWORD exStyle;
    std::string text;
};

// The control's window as a child of `parent`, with `id` as its identifier.
// Throws halvix::Error naming the control when the system refuses it.
HWND CreateChildWindow(const std::string& name, const ChildWindow& kind, HWND parent, const Place& place, UINT id);

// Registers the window class of a control kind of our own once (arrow cursor, no background brush).
void RegisterControlClass(const char* className, WNDPROC proc);

// Drawn in the colours the program gives, whatever the visual style.
void Unthemed(HWND control);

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
    // Draws the client area on `dc` (a window picture's bitmap) as the
    // control paints it; false: the system's control draws it.
    virtual bool printClient(HDC /*dc*/) { return false; }
    // The command that the notification `code` of WM_COMMAND (with `id` in its
    // low word) runs; kNoCommand: none. A click (a push button, a clicked label,
    // a tool-bar button) runs `id`.
    virtual CommandId commandOf(CommandId id, UINT code) const { return code == BN_CLICKED ? id : kNoCommand; }

private:
    HWND hwnd_;
    COLORREF textColour_ = 0;
    COLORREF background_ = 0;
    HBRUSH brush_ = nullptr;
};

// Makes the control answer WM_PRINTCLIENT (and a WM_PRINT of its client area
// alone) through printClient: owner-drawn controls and edits of the older
// systems leave their picture blank or draw it without the program's colours.
void PrintsItself(Control& control);

// An edit control. It shows a text as text::shownText makes it: control
// characters as blanks and no more than an edit holds (the system's edit
// control slows down with the square of a long text's number runs).
class Edit : public Control {
public:
    using Control::Control;
    // Flat, in black on `background`; a read-only text can still be selected and copied.
    static Edit* make(Form& form, HWND parent, const std::string& name, const Place& place, const FontStyle& font,
                      COLORREF background, bool readOnly = true);
    void setText(const std::string& text) override;
    // A single-line edit's text from its first visible character, in the
    // colours its parent gives; a multi-line edit is left to the system.
    bool printClient(HDC dc) override;
};

// A static text, transparent over its parent's colour. A width of 0 sizes it to its text.
class Label : public Control {
public:
    using Control::Control;
    static Label* make(Form& form, HWND parent, const std::string& name, const std::string& caption, int left,
                       int top, const FontStyle& font, COLORREF textColour = kBlack, int width = 0, int height = 0);
};

extern const FontStyle kLinkLabelFont;  // bold and underlined

// A label that opens a web address; shows the hand cursor while hovered.
class LinkLabel : public Control {
public:
    using Control::Control;
    // Blue, sized to the address; a click sends `command`.
    static LinkLabel* make(Form& form, HWND parent, const std::string& name, const std::string& url, int left,
                           int top, const FontStyle& font, CommandId command);
    std::string url;
};

// What a parent answers for its children, wherever it is: their colours
// (WM_CTLCOLOR*) and owner-drawn items (WM_DRAWITEM, through drawItem).
LRESULT HandleChildMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled);

// The window procedure's part of a container control (panel, scroll box) that
// sits inside a form: its children's colours and drawing, their commands,
// notifications and cursor requests sent on to the form, its background.
// `handled` false: the container's own handling, then DefWindowProc.
LRESULT HandleContainerMessage(Control& container, UINT msg, WPARAM wp, LPARAM lp, bool& handled);

}  // namespace halvix::ui
