// A small forms layer over Win32: a form owns named components (found by name
// ignoring letter case), carries every command from its menus, tool bar,
// short-cuts and controls to one handler by identifier, and shows any error
// that escapes a handler in the application's error box.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/menus.h"
#include "ui/scroll_box.h"

namespace halvix::ui {

class Timer : public Component {
public:
    Timer(Form& owner, std::string name, UINT id, UINT interval) : Component(owner, std::move(name)), id_(id), interval_(interval) {}
    // Every `interval` milliseconds while enabled.
    static Timer* make(Form& form, const std::string& name, UINT interval, bool enabled);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    UINT id() const { return id_; }
    std::function<void()> onTimer;

private:
    UINT id_;
    UINT interval_;
    bool enabled_ = false;
};

class Form {
public:
    Form(std::string className, std::string caption);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    HWND hwnd() const { return hwnd_; }
    const std::string& className() const { return className_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    // The form whose window `hwnd` is; nullptr for any other window (a message box, say).
    static Form* of(HWND hwnd);

    // Creates the window (hidden) and runs FormCreate.
    void create(int left, int top, int clientWidth, int clientHeight, DWORD style = WS_OVERLAPPEDWINDOW,
                DWORD exStyle = 0, bool sizeIsClient = true);

    // Ignores letter case. Makes the components that wait until first needed.
    Component* find(const std::string& name) const;
    template <class T>
    T* findAs(const std::string& name) const {
        return dynamic_cast<T*>(find(name));
    }
    std::string textOf(const std::string& name) const;
    void setTextOf(const std::string& name, const std::string& text);
    // The menu item, tool button or control that sends `command`.
    Component* byCommand(CommandId command) const;

    void show();        // shows, or brings forward when visible; runs FormShow first
    void showModal();   // runs until the form is closed
    bool modal() const { return modal_; }
    void hide();
    bool visible() const;
    void close();       // as the close box: main form ends the program, others hide
    // Esc closes the windows that the close box only hides; not the main window.
    bool closesOnEscape() const { return hidesOnClose(); }

    // Makes the components of CreateComponents once: when the form is first
    // shown, or when something first looks for one of them.
    void makeComponents() const;

    // The message loop offers every wheel turn to the active form first, as a
    // form's own wheel handler sees it before the focused control. True: handled.
    bool previewMouseWheel(HWND target, int notches) { return FormMouseWheel(target, notches); }

    // Runs a command as its menu item, button or short-cut does.
    void runCommand(CommandId command);
    // From now on `command` does not run, whichever component or short-cut
    // sends it, and its menu items, buttons and tool buttons are greyed (also
    // those made later): a form over a capture acts on no machine.
    void refuseCommand(CommandId command);
    // Sees every command the form runs, before its handler: tests watch the routing with it.
    std::function<void(CommandId)> commandObserver;

    // Takes a component made by its kind's factory (ProgressBar::make, ...).
    template <class T>
    T* adopt(std::unique_ptr<T> component) {
        T* raw = component.get();
        add(std::move(component));
        return raw;
    }

    HMENU buildMenuBar(const std::vector<MenuEntry>& menus);
    HMENU buildPopup(const std::vector<MenuEntry>& items);
    void add(std::unique_ptr<Component> component);

    void setStatusText(const std::string& statusBarName, int panel, const std::string& text);
    std::string statusText(const std::string& statusBarName, int panel) const;

    // Keyboard short-cuts of the menu bar: the message loop translates them.
    HACCEL accelerators() const { return accelerators_; }
    // Identifiers for controls and timers, above every command.
    UINT nextId() { return nextId_++; }

protected:
    // Handlers; the names follow the events.
    virtual void FormCreate() {}
    // The components that can wait until the form is first needed; a start-up
    // that creates every window at once stays quick this way.
    virtual void CreateComponents() {}
    virtual void FormShow() {}
    virtual void FormResize() {}
    // `notches` positive: turned down. `target` is the window the turn was sent to (the focused one).
    virtual bool FormMouseWheel(HWND /*target*/, int /*notches*/) { return false; }
    // One switch per form: the command's handler.
    virtual void onCommand(CommandId /*command*/) {}
    // true: the close box hides the form (detail windows); the main form ends the program.
    virtual bool hidesOnClose() const { return true; }
    // How show() first shows the window (SW_SHOW, SW_SHOWMAXIMIZED).
    virtual int showCommand() const { return SW_SHOW; }
    virtual LRESULT handleMessage(UINT msg, WPARAM wp, LPARAM lp, bool& handled);

    HINSTANCE instance() const;

private:
    static LRESULT CALLBACK windowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT dispatch(UINT msg, WPARAM wp, LPARAM lp);
    void onWmCommand(UINT id, UINT code, HWND control);

    std::string className_;
    std::string caption_;
    HWND hwnd_ = nullptr;
    std::vector<CommandId> refused_;
    void greyRefused() const;
    mutable bool componentsMade_ = false;
    bool modal_ = false;
    bool modalDone_ = false;
    UINT nextId_ = 10000;
    HACCEL accelerators_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::map<std::string, Component*> byName_;   // upper-case name
    std::map<UINT, Component*> byId_;            // commands, timers
};

}  // namespace halvix::ui
