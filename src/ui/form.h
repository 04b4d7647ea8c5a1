// A small forms layer over Win32: a form owns named components (found by name
// ignoring letter case), dispatches window messages to virtual handlers and
// shows any error that escapes a handler in the application's error box.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

class Form;

// Anything a form can find by name.
class Component {
public:
    Component(Form& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    virtual ~Component() = default;
    const std::string& name() const { return name_; }
    Form& owner() const { return owner_; }
    // Caption or text; each kind decides what that is.
    virtual std::string text() const { return {}; }
    virtual void setText(const std::string& /*text*/) {}

private:
    Form& owner_;
    std::string name_;
};

// A child window control.
class Control : public Component {
public:
    Control(Form& owner, std::string name, HWND hwnd);
    HWND hwnd() const { return hwnd_; }
    std::string text() const override;
    void setText(const std::string& text) override;
    void setBounds(int left, int top, int width, int height);
    RECT bounds() const;  // in the parent's client coordinates
    void setFont(const FontStyle& style);
    void setColours(COLORREF text, COLORREF background);
    void show(bool visible);
    bool hasColours() const { return hasColours_; }
    COLORREF textColour() const { return textColour_; }
    HBRUSH backgroundBrush() const { return brush_; }
    COLORREF backgroundColour() const { return background_; }

    std::function<void()> onClick;  // STN_CLICKED / BN_CLICKED

private:
    HWND hwnd_;
    bool hasColours_ = false;
    COLORREF textColour_ = 0;
    COLORREF background_ = 0;
    HBRUSH brush_ = nullptr;
};

// A label that opens a web address; shows the hand cursor while hovered.
class LinkLabel : public Control {
public:
    using Control::Control;
    std::string url;
};

// A white area that scrolls its children vertically, a page at a time.
class ScrollBox : public Control {
public:
    using Control::Control;
    // SB_PAGEUP, SB_PAGEDOWN, SB_LINEUP, ... as a WM_VSCROLL would.
    void scroll(int request);
    int position() const { return position_; }
    void updateRange();  // after children were added or the box resized
    void setScrollBarStyle(COLORREF colour);
    std::function<void()> onMouseDown;          // on the background, any button
    std::function<void(int notches)> onWheel;   // positive: down
    HMENU contextMenu = nullptr;

private:
    int position_ = 0;
    friend LRESULT CALLBACK scrollBoxProc(HWND, UINT, WPARAM, LPARAM);
};

class MenuItem : public Component {
public:
    MenuItem(Form& owner, std::string name, HMENU parent, UINT id, bool isPopup, HMENU popup);
    std::string text() const override { return caption_; }
    void setText(const std::string& caption) override;
    bool checked() const;
    void setChecked(bool on);
    UINT id() const { return id_; }
    HMENU popup() const { return popup_; }
    std::function<void()> onClick;

private:
    HMENU parent_;
    UINT id_;
    bool isPopup_;
    HMENU popup_;
    std::string caption_;
    std::string shortcut_;
    friend class Form;
};

class ToolButton : public Component {
public:
    ToolButton(Form& owner, std::string name, HWND toolbar, UINT id) : Component(owner, std::move(name)), toolbar_(toolbar), id_(id) {}
    std::string text() const override { return caption_; }
    void setText(const std::string& caption) override;
    UINT id() const { return id_; }
    std::function<void()> onClick;
    HMENU dropDown = nullptr;  // shown by the arrow of a drop-down button
    std::string hint;

private:
    HWND toolbar_;
    UINT id_;
    std::string caption_;
    friend class Form;
};

class Timer : public Component {
public:
    Timer(Form& owner, std::string name, UINT id, UINT interval) : Component(owner, std::move(name)), id_(id), interval_(interval) {}
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    UINT id() const { return id_; }
    std::function<void()> onTimer;

private:
    UINT id_;
    UINT interval_;
    bool enabled_ = false;
};

// Describes a menu: name, caption (with "&"), short-cut text ("F5", "Ctrl+P"),
// and children for a sub-menu. A caption of "-" is a separator.
struct MenuEntry {
    const char* name;
    const char* caption;
    const char* shortcut = nullptr;
    std::vector<MenuEntry> children = {};
};

class Form {
public:
    Form(std::string className, std::string caption);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    HWND hwnd() const { return hwnd_; }
    const std::string& className() const { return className_; }

    // Creates the window (hidden) and runs FormCreate.
    void create(int left, int top, int clientWidth, int clientHeight, DWORD style = WS_OVERLAPPEDWINDOW,
                DWORD exStyle = 0, bool sizeIsClient = true);

    Component* find(const std::string& name) const;  // ignores letter case
    template <class T>
    T* findAs(const std::string& name) const {
        return dynamic_cast<T*>(find(name));
    }
    std::string textOf(const std::string& name) const;

    void show();        // shows, or brings forward when visible; runs FormShow first
    void showModal();   // runs until the form is closed
    void hide();
    bool visible() const;
    void close();       // as the close box: main form ends the program, others hide

    // Component factories. `parent` is the form or a scroll box's window.
    Control* addEdit(HWND parent, const std::string& name, int left, int top, int width, int height,
                     const FontStyle& font, COLORREF background, bool readOnly = true);
    Control* addLabel(HWND parent, const std::string& name, const std::string& caption, int left, int top,
                      const FontStyle& font, COLORREF textColour = kBlack, int width = 0, int height = 0);
    LinkLabel* addLinkLabel(HWND parent, const std::string& name, const std::string& url, int left, int top,
                            const FontStyle& font);
    ScrollBox* addScrollBox(const std::string& name, COLORREF background);
    Control* addStatusBar(const std::string& name, const std::vector<int>& panelWidths, COLORREF background);
    Timer* addTimer(const std::string& name, UINT interval, bool enabled);
    HMENU buildMenuBar(const std::vector<MenuEntry>& menus);
    HMENU buildPopup(const std::string& name, const std::vector<MenuEntry>& items);
    void add(std::unique_ptr<Component> component);

    void setStatusText(const std::string& statusBarName, int panel, const std::string& text);
    std::string statusText(const std::string& statusBarName, int panel) const;

    // Keyboard short-cuts of the menu bar: the message loop translates them.
    HACCEL accelerators() const { return accelerators_; }
    UINT nextId() { return nextId_++; }


protected:
    // Handlers; the names follow the events.
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormResize() {}
    // true: the close box hides the form (detail windows); the main form ends the program.
    virtual bool hidesOnClose() const { return true; }
    // How show() first shows the window (SW_SHOW, SW_SHOWMAXIMIZED).
    virtual int showCommand() const { return SW_SHOW; }
    virtual LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled);

    HINSTANCE instance() const;

private:
    static LRESULT CALLBACK windowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT dispatch(UINT msg, WPARAM wp, LPARAM lp);
    void onCommand(UINT id, UINT code, HWND control);
    void onNotify(NMHDR* header);
    void appendMenu(HMENU parent, const MenuEntry& entry, std::vector<ACCEL>& accels);
    template <class T>
    T* addStatic(HWND parent, const std::string& name, const std::string& caption, int left, int top,
                 const FontStyle& font, COLORREF textColour, int width, int height);

    std::string className_;
    std::string caption_;
    HWND hwnd_ = nullptr;
    bool modal_ = false;
    bool modalDone_ = false;
    UINT nextId_ = 1000;
    HACCEL accelerators_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::map<std::string, Component*> byName_;   // upper-case name
    std::map<UINT, Component*> byId_;
    std::map<HWND, Control*> byHwnd_;
    friend LRESULT handleControlColour(HWND, UINT, WPARAM, LPARAM, bool&);
    friend LRESULT CALLBACK scrollBoxProc(HWND, UINT, WPARAM, LPARAM);
};

// WM_CTLCOLOR* for a control with its own colours, wherever its parent is.
LRESULT handleControlColour(HWND parent, UINT msg, WPARAM wp, LPARAM lp, bool& handled);

bool busyCursor();  // the hourglass is on for every window

}  // namespace halvix::ui
