#include "ui/tool_bar.h"

#include <map>
#include <memory>
#include <string>

#include "common/text.h"
#include "platform/win32/ansi_text.h"
#include "ui/form.h"
#include "ui/icons.h"

namespace halvix::ui {

void ToolButton::setText(const std::string& caption) {
    caption_ = caption;
    TBBUTTONINFOA info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_TEXT;
    info.pszText = caption_.data();
    SendMessageA(toolbar_, TB_SETBUTTONINFOA, id_, reinterpret_cast<LPARAM>(&info));
}

namespace {

// The tooltip reads the hint each time it shows, so writing it is enough.
class HintPart : public Component {
public:
    HintPart(ToolButton& button) : Component(button.owner(), button.name() + ".Hint"), button_(button) {}
    std::string text() const override { return button_.hint; }
    void setText(const std::string& text) override { button_.hint = text; }

private:
    ToolButton& button_;
};

}  // namespace

Component* ToolButton::part(const std::string& builtText) {
    if (text::ToUpper(builtText) != "HINT") return nullptr;
    if (!hintPart_) hintPart_ = std::make_unique<HintPart>(*this);
    return hintPart_.get();
}

RECT ToolButton::rect() const {
    RECT r{};
    const LRESULT index = SendMessageA(toolbar_, TB_COMMANDTOINDEX, id_, 0);
    SendMessageA(toolbar_, TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r;
}

namespace {

// The tool bar finds its buttons by identifier, so two buttons that send one
// command (Help and Website) carry identifiers of their own; a click on one
// is turned back into its command here.
class ToolBarControl : public Control {
public:
    using Control::Control;
    CommandId commandOf(CommandId id, UINT code) const override {
        const auto it = commands.find(id);
        return Control::commandOf(it == commands.end() ? id : it->second, code);
    }
    std::map<UINT, CommandId> commands;  // a button's own identifier: its command
};

}  // namespace

CoolToolBar::CoolToolBar(Form& form, const CoolToolBarDesign& design, std::span<const ToolButtonEntry> buttons)
    : height_(design.height) {
    RECT client{};
    GetClientRect(form.hwnd(), &client);
    coolBar_ = CreateChildWindow(design.coolBarName,
                                 {REBARCLASSNAMEA,
                                  WS_CLIPSIBLINGS | WS_CLIPCHILDREN | RBS_VARHEIGHT | CCS_NODIVIDER |
                                      CCS_NOPARENTALIGN | CCS_NORESIZE,
                                  WS_EX_TOOLWINDOW},
                                 form.hwnd(), {0, 0, client.right, height_}, 0);
    form.add(std::make_unique<Control>(form, design.coolBarName, coolBar_));
    toolBar_ = CreateChildWindow(design.toolBarName,
                                 {TOOLBARCLASSNAMEA, TBSTYLE_FLAT | TBSTYLE_TRANSPARENT | TBSTYLE_TOOLTIPS |
                                                         CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN},
                                 coolBar_, {}, 0);
    auto toolBarControl = std::make_unique<ToolBarControl>(form, design.toolBarName, toolBar_);
    ToolBarControl& bar = *toolBarControl;
    form.add(std::move(toolBarControl));
    SendMessageA(toolBar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(toolBar_, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    SendMessageA(toolBar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(design.images));

    for (const ToolButtonEntry& entry : buttons) {
        // Separators get an identifier of their own: they send nothing.
        UINT id = entry.caption ? entry.command : form.nextId();
        if (entry.caption && SendMessageA(toolBar_, TB_COMMANDTOINDEX, id, 0) >= 0) {
            id = form.nextId();
            bar.commands[id] = entry.command;
        }
        TBBUTTON b{};
        b.idCommand = static_cast<int>(id);
        b.fsState = TBSTATE_ENABLED;
        if (!entry.caption) {
            b.fsStyle = BTNS_SEP;
            b.iBitmap = 8;
        } else {
            b.iBitmap = entry.image;
            b.fsStyle = static_cast<BYTE>(BTNS_BUTTON | (entry.dropDown ? BTNS_DROPDOWN : 0));
            b.iString = reinterpret_cast<INT_PTR>(entry.caption);
        }
        SendMessageA(toolBar_, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&b));
        auto button = std::make_unique<ToolButton>(form, entry.name, toolBar_, id, entry.caption ? entry.command : id);
        if (entry.caption) button->setText(entry.caption);
        if (entry.hint) button->hint = entry.hint;
        button->dropDown = entry.dropDown;
        form.add(std::move(button));
    }
    SendMessageA(toolBar_, TB_SETBUTTONSIZE, 0, MAKELPARAM(design.buttonSize.cx, design.buttonSize.cy));
    SendMessageA(toolBar_, TB_AUTOSIZE, 0, 0);

    SIZE ideal{};
    SendMessageA(toolBar_, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&ideal));
    constexpr int kBandWidth = 1600;  // wider than any screen it meets; the bitmap tiles beyond
    background_ = CreateCoolBarBackground(kBandWidth, height_);
    REBARBANDINFOA band{};
    band.cbSize = sizeof band;
    band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE | RBBIM_STYLE | RBBIM_BACKGROUND;
    band.fStyle = RBBS_NOGRIPPER | RBBS_FIXEDBMP;
    band.hwndChild = toolBar_;
    band.cxMinChild = static_cast<UINT>(ideal.cx);
    band.cyMinChild = static_cast<UINT>(height_);
    band.cx = kBandWidth;
    band.hbmBack = background_;
    SendMessageA(coolBar_, RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
}

CoolToolBar::~CoolToolBar() {
    if (background_) DeleteObject(background_);
}

void CoolToolBar::setWidth(int width) {
    SetWindowPos(coolBar_, nullptr, 0, 0, width, height_, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool HandleToolBarNotify(Form& form, NMHDR* header) {
    if (header->code == TBN_DROPDOWN) {
        auto* nm = reinterpret_cast<NMTOOLBARA*>(header);
        auto* button = dynamic_cast<ToolButton*>(form.byCommand(static_cast<CommandId>(nm->iItem)));
        if (!button || !button->dropDown) return true;
        RECT r = button->rect();
        MapWindowPoints(header->hwndFrom, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
        // The chosen item's command comes back as WM_COMMAND to the form.
        TrackPopupMenu(button->dropDown, TPM_LEFTALIGN | TPM_TOPALIGN, r.left, r.bottom, 0, form.hwnd(), nullptr);
        return true;
    }
    if (header->code == TTN_GETDISPINFOA || header->code == TTN_GETDISPINFOW) {
        auto* button = dynamic_cast<ToolButton*>(form.byCommand(static_cast<CommandId>(header->idFrom)));
        if (!button || button->hint.empty()) return true;
        if (header->code == TTN_GETDISPINFOA) {
            reinterpret_cast<NMTTDISPINFOA*>(header)->lpszText = button->hint.data();
        } else {
            // The tip reads the text after we return: it must outlive this call.
            static std::wstring wide;
            wide = platform::win32::AnsiToWide(button->hint);
            reinterpret_cast<NMTTDISPINFOW*>(header)->lpszText = wide.data();
        }
        return true;
    }
    return false;
}

}  // namespace halvix::ui
