#include "ui/form.h"

#include <commctrl.h>

#include <stdexcept>

#include "common/text.h"
#include "ui/application.h"
#include "ui/status_bar.h"
#include "ui/tool_bar.h"

namespace halvix::ui {

namespace {

std::string upper(const std::string& s) { return text::ToUpper(s); }

HINSTANCE moduleInstance() { return GetModuleHandleA(nullptr); }

}  // namespace

void Timer::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on)
        SetTimer(owner().hwnd(), id_, interval_, nullptr);
    else
        KillTimer(owner().hwnd(), id_);
}

Form::Form(std::string className, std::string caption) : className_(std::move(className)), caption_(std::move(caption)) {}

Form::~Form() {
    if (hwnd_) {
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    if (accelerators_) DestroyAcceleratorTable(accelerators_);
}

HINSTANCE Form::instance() const { return moduleInstance(); }

Form* Form::of(HWND hwnd) {
    if (!hwnd || GetWindowLongPtrA(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Form::windowProc)) return nullptr;
    return reinterpret_cast<Form*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

void Form::create(int left, int top, int width, int height, DWORD style, DWORD exStyle, bool sizeIsClient) {
    WNDCLASSA wc{};
    if (!GetClassInfoA(moduleInstance(), className_.c_str(), &wc)) {
        wc = WNDCLASSA{};
        wc.lpfnWndProc = windowProc;
        wc.hInstance = moduleInstance();
        wc.hIcon = LoadIconA(moduleInstance(), MAKEINTRESOURCEA(1));
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = className_.c_str();
        RegisterClassA(&wc);
    }
    RECT r{0, 0, width, height};
    if (sizeIsClient) AdjustWindowRectEx(&r, style, FALSE, exStyle);
    hwnd_ = CreateWindowExA(exStyle, className_.c_str(), caption_.c_str(), style, left, top, r.right - r.left,
                            r.bottom - r.top, nullptr, nullptr, moduleInstance(), this);
    if (!hwnd_) throw std::runtime_error("Cannot create window " + className_);
    FormCreate();
}

void Form::makeComponents() const {
    if (componentsMade_ || !hwnd_) return;
    componentsMade_ = true;
    // Making components changes the form, not what it is to its users.
    const_cast<Form*>(this)->CreateComponents();
}

Component* Form::find(const std::string& name) const {
    makeComponents();
    const auto it = byName_.find(upper(name));
    return it == byName_.end() ? nullptr : it->second;
}

Component* Form::byCommand(CommandId command) const {
    const auto it = byId_.find(command);
    return it == byId_.end() ? nullptr : it->second;
}

void Form::setCaption(const std::string& caption) {
    caption_ = caption;
    if (hwnd_) SetWindowTextA(hwnd_, caption_.c_str());
}

std::string Form::textOf(const std::string& name) const {
    Component* c = find(name);
    if (!c) throw std::runtime_error("Component " + name + " not found");
    return c->text();
}

void Form::setTextOf(const std::string& name, const std::string& text) {
    Component* c = find(name);
    if (!c) throw std::runtime_error("Component " + name + " not found");
    c->setText(text);
}

void Form::add(std::unique_ptr<Component> component) {
    byName_[upper(component->name())] = component.get();
    // A command sent by a menu item and a tool button is found as the button:
    // the tool bar looks its buttons up by command for drop-downs and hints.
    if (auto* item = dynamic_cast<MenuItem*>(component.get())) byId_.try_emplace(item->id(), item);
    if (auto* button = dynamic_cast<ToolButton*>(component.get())) byId_[button->id()] = button;
    if (auto* timer = dynamic_cast<Timer*>(component.get())) byId_[timer->id()] = timer;
    if (auto* control = dynamic_cast<Control*>(component.get())) {
        const auto id = static_cast<UINT>(GetDlgCtrlID(control->hwnd()));
        if (id != 0 && !byId_.count(id)) byId_[id] = control;
    }
    components_.push_back(std::move(component));
}

void Form::show() {
    makeComponents();
    if (!IsWindowVisible(hwnd_)) {
        FormShow();
        if (Application::instance().terminated()) return;
        ShowWindow(hwnd_, showCommand());
    }
    SetForegroundWindow(hwnd_);
    BringWindowToTop(hwnd_);
}

void Form::showModal() {
    HWND owner = Application::instance().mainForm() ? Application::instance().mainForm()->hwnd() : nullptr;
    const bool ownerEnabled = owner && owner != hwnd_ && IsWindowEnabled(owner);
    if (ownerEnabled) EnableWindow(owner, FALSE);
    modal_ = true;
    modalDone_ = false;
    show();
    Application::instance().runUntil([this] { return modalDone_; });
    modal_ = false;
    if (ownerEnabled) EnableWindow(owner, TRUE);
    hide();
    if (owner) SetForegroundWindow(owner);
}

void Form::hide() {
    ShowWindow(hwnd_, SW_HIDE);
    if (modal_) modalDone_ = true;
}

bool Form::visible() const { return IsWindowVisible(hwnd_) != FALSE; }

void Form::close() { SendMessageA(hwnd_, WM_CLOSE, 0, 0); }

void Form::runCommand(CommandId command) {
    if (commandObserver) commandObserver(command);
    onCommand(command);
}

void Form::setStatusText(const std::string& statusBarName, int panel, const std::string& text) {
    if (auto* bar = findAs<StatusBar>(statusBarName)) bar->setPanelText(panel, text);
}

std::string Form::statusText(const std::string& statusBarName, int panel) const {
    auto* bar = findAs<StatusBar>(statusBarName);
    return bar ? bar->panelText(panel) : std::string();
}

Timer* Timer::make(Form& form, const std::string& name, UINT interval, bool enabled) {
    Timer* timer = form.adopt(std::make_unique<Timer>(form, name, form.nextId(), interval));
    timer->setEnabled(enabled);
    return timer;
}

HMENU Form::buildMenuBar(const std::vector<MenuEntry>& menus) {
    HMENU bar = CreateMenu();
    MenuBuilder builder(*this);
    for (const auto& m : menus) builder.append(bar, m);
    SetMenu(hwnd_, bar);
    const auto& accels = builder.accelerators();
    if (!accels.empty()) {
        if (accelerators_) DestroyAcceleratorTable(accelerators_);
        std::vector<ACCEL> table(accels);
        accelerators_ = CreateAcceleratorTableA(table.data(), static_cast<int>(table.size()));
    }
    return bar;
}

HMENU Form::buildPopup(const std::vector<MenuEntry>& items) {
    HMENU popup = CreatePopupMenu();
    MenuBuilder builder(*this);  // pop-ups show no short-cuts of their own
    for (const auto& item : items) builder.append(popup, item);
    return popup;
}

LRESULT CALLBACK Form::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lp);
        auto* form = static_cast<Form*>(create->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!form) return DefWindowProcA(hwnd, msg, wp, lp);
    // Errors are caught once, here, and shown in the standard error box.
    return GuardedResult([&] { return form->dispatch(msg, wp, lp); });
}

LRESULT Form::handleMessage(UINT /*msg*/, WPARAM /*wp*/, LPARAM /*lp*/, bool& handled) {
    handled = false;
    return 0;
}

LRESULT Form::dispatch(UINT msg, WPARAM wp, LPARAM lp) {
    bool handled = false;
    LRESULT result = handleMessage(msg, wp, lp, handled);
    if (handled) return result;
    result = HandleChildMessage(msg, wp, lp, handled);
    if (handled) return result;
    switch (msg) {
        case WM_COMMAND: onWmCommand(LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp)); return 0;
        case WM_NOTIFY:
            if (auto* header = reinterpret_cast<NMHDR*>(lp); header && HandleToolBarNotify(*this, header)) return 0;
            break;
        case WM_TIMER:
            if (auto* timer = dynamic_cast<Timer*>(byCommand(static_cast<UINT>(wp))); timer && timer->onTimer)
                timer->onTimer();
            return 0;
        case WM_SIZE: FormResize(); return 0;
        case WM_SETCURSOR: {
            if (dynamic_cast<LinkLabel*>(Control::of(reinterpret_cast<HWND>(wp)))) {
                SetCursor(LoadCursor(nullptr, IDC_HAND));
                return TRUE;
            }
            if (BusyCursorShown()) {
                SetCursor(LoadCursor(nullptr, IDC_WAIT));
                return TRUE;
            }
            break;
        }
        case WM_CLOSE:
            if (hidesOnClose()) {
                hide();
            } else {
                Application::instance().terminate();
            }
            return 0;
        default: break;
    }
    return DefWindowProcA(hwnd_, msg, wp, lp);
}

// Menus (code 0, no control), short-cuts (code 1), tool-bar buttons and
// clicked labels (code 0 with the control) all name the command in the low
// word; a control of ours says which of its notifications run which command
// (a drop-down list's selection change). Other notifications from controls
// (an edit's focus, say) are not commands.
void Form::onWmCommand(UINT id, UINT code, HWND control) {
    if (!control) {
        if (code <= 1) runCommand(id);
        return;
    }
    if (const Control* c = Control::of(control)) {
        if (const CommandId command = c->commandOf(id, code); command != kNoCommand) runCommand(command);
        return;
    }
    if (code == BN_CLICKED) runCommand(id);
}

}  // namespace halvix::ui
