#include "hardware/window/sound_window.h"

#include <string>

#include "common/config.h"
#include "ui/button.h"
#include "ui/group_box.h"
#include "ui/row_sheet_view.h"

namespace halvix::hardware {

namespace {

const ui::RowSheetLayout kLayout{44, 28, 116, 226, 22, 8, 130, 10};
const ui::FontStyle kButtonFont{"MS Sans Serif", 13, true};

// The system's edit procedure under the tone fields.
WNDPROC editProcedure = nullptr;

// The length limit stops typing and pasting only; another program can set a
// field's text by message, and the system's edit takes seconds over a long
// run of digits (a minute for 100,000). A field keeps what typing would keep.
LRESULT CALLBACK toneFieldProcedure(HWND field, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_SETTEXT && lp) {
        const char* text = reinterpret_cast<const char*>(lp);
        int length = 0;  // read no further than one past the limit
        while (length <= kToneFieldLength && text[length]) ++length;
        if (length > kToneFieldLength) {
            const std::string kept(text, kToneFieldLength);
            return CallWindowProcA(editProcedure, field, msg, wp, reinterpret_cast<LPARAM>(kept.c_str()));
        }
    }
    return CallWindowProcA(editProcedure, field, msg, wp, lp);
}

}  // namespace

void SoundWindow::CreateComponents() {
    buildMenus(SoundWindowMenus());
    // The window is white: its controls sit on a white area that fills it.
    auto* area = ui::ScrollBox::make(*this, "ClientArea", ui::kWhite);
    const HWND p = area->hwnd();
    // Each button's caption and command come from the table.
    auto button = [&](const char* name, const ui::Place& bounds) {
        ui::Button::make(*this, p, name, captionOf(name), bounds, commandOf(name), kButtonFont);
    };
    sheet_ = std::make_unique<ui::RowSheetView>(*this, p, ui::rowSheetRows(kSoundRows), kLayout);
    ShowSoundRows(view_, *sheet_);

    button("BitBtn1", {8, 136, 170, 30});
    button("BitBtn2", {186, 136, 170, 30});
    ui::GroupBox::make(*this, p, "GroupBox1", "Tone", {8, 176, 348, 96}, kButtonFont, ui::kBlack, ui::kWhite);
    ui::Edit::make(*this, p, "Edit3", {20, 200, 100, 22}, ui::kRowLabelFont, ui::kSkyBlue, false)->setText("Frequency");
    ui::Edit::make(*this, p, "Edit1", {124, 200, 120, 22}, ui::kRowValueFont, ui::kWhite, false)->setText("1000");
    ui::Edit::make(*this, p, "Edit4", {20, 234, 100, 22}, ui::kRowLabelFont, ui::kSkyBlue, false)->setText("Duration");
    ui::Edit::make(*this, p, "Edit2", {124, 234, 120, 22}, ui::kRowValueFont, ui::kWhite, false)->setText("1000");
    // Typing and pasting stop at a length that holds any valid value.
    for (const char* field : {"Edit1", "Edit2"}) {
        const HWND h = findAs<ui::Control>(field)->hwnd();
        SendMessageA(h, EM_LIMITTEXT, kToneFieldLength, 0);
        editProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&toneFieldProcedure)));
    }
    button("SpeedButton1", {272, 198, 65, 53});
    button("BitBtn3", {8, 286, 170, 30});
    button("BitBtn4", {186, 286, 170, 30});
    ui::LinkLabel::make(*this, p, "Label3", config::kHomePageUrl, kLayout.labelLeft, 336, ui::kLinkLabelFont, commandOf("Label3"));
    area->updateRange();
}

void SoundWindow::PlayDefaultBeep() { platform_.multimedia.messageBeep(0); }

void SoundWindow::PlayWavFile() {
    // A file that cannot be played fails silently.
    if (OpenDialog1.execute(hwnd())) platform_.multimedia.playSoundFileAsync(OpenDialog1.fileName);
}

void SoundWindow::PlayTone() {
    const Tone tone = ParseTone(textOf("Edit1"), textOf("Edit2"));
    platform_.multimedia.beep(tone.frequency, tone.milliseconds);
}

void SoundWindow::OpenSoundSettings() { platform_.shell.run(kSoundSettingsCommand, platform::kShowNormal); }

void SoundWindow::OpenMixer() { platform_.shell.run(kMixerCommand, platform::kShowNormal); }

}  // namespace halvix::hardware
