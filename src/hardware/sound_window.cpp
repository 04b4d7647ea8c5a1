#include "hardware/sound_window.h"

#include <string>

#include "common/config.h"
#include "ui/button.h"
#include "ui/group_box.h"
#include "ui/row_sheet_view.h"

namespace halvix::hardware {

namespace {

namespace cmd = sound_cmd;

const ui::RowSheetLayout kLayout{44, 28, 116, 226, 22, 8, 130, 10};
const ui::RowSheetRow kRows[] = {
    {"Desc6", "Info6", "Sound card"}, {"Edit6", "Info5", "Mixer Devices"}, {"Edit8", "info4", "Version"}};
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

void TfrmSound::CreateComponents() {
    buildMenuBar({{"File1", "File", ui::kNoCommand, nullptr, {{"Exit1", "Exit", cmd::Exit1, "F12"}}}});
    // The window is white: its controls sit on a white area that fills it.
    auto* area = addScrollBox("ClientArea", ui::kWhite);
    const HWND p = area->hwnd();
    ui::addRowSheet(*this, p, kRows, kLayout);
    findAs<ui::Control>("Info6")->setText(view_.soundCard);
    findAs<ui::Control>("Info5")->setText(view_.mixers);
    findAs<ui::Control>("info4")->setText(view_.version);

    ui::Button::make(*this, p, "BitBtn1", "Sound Test", {8, 136, 170, 30}, cmd::BitBtn1, kButtonFont);
    ui::Button::make(*this, p, "BitBtn2", "Play WAV File", {186, 136, 170, 30}, cmd::BitBtn2, kButtonFont);
    ui::GroupBox::make(*this, p, "GroupBox1", "Tone", {8, 176, 348, 96}, kButtonFont, ui::kBlack, ui::kWhite);
    addEdit(p, "Edit3", 20, 200, 100, 22, ui::kRowLabelFont, ui::kSkyBlue, false)->setText("Frequency");
    addEdit(p, "Edit1", 124, 200, 120, 22, ui::kRowValueFont, ui::kWhite, false)->setText("1000");
    addEdit(p, "Edit4", 20, 234, 100, 22, ui::kRowLabelFont, ui::kSkyBlue, false)->setText("Duration");
    addEdit(p, "Edit2", 124, 234, 120, 22, ui::kRowValueFont, ui::kWhite, false)->setText("1000");
    // Typing and pasting stop at a length that holds any valid value.
    for (const char* field : {"Edit1", "Edit2"}) {
        const HWND h = findAs<ui::Control>(field)->hwnd();
        SendMessageA(h, EM_LIMITTEXT, kToneFieldLength, 0);
        editProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&toneFieldProcedure)));
    }
    ui::Button::make(*this, p, "SpeedButton1", "Test", {272, 198, 65, 53}, cmd::SpeedButton1, kButtonFont);
    ui::Button::make(*this, p, "BitBtn3", "Show sound settings", {8, 286, 170, 30}, cmd::BitBtn3, kButtonFont);
    ui::Button::make(*this, p, "BitBtn4", "Mixer settings", {186, 286, 170, 30}, cmd::BitBtn4, kButtonFont);
    addLinkLabel(p, "Label3", config::kHomePageUrl, kLayout.labelLeft, 336, ui::kLinkLabelFont, cmd::Label3);
    area->updateRange();
}

void TfrmSound::onCommand(ui::CommandId command) {
    switch (command) {
        case cmd::Exit1: return Exit1Click();
        case cmd::BitBtn1: return BitBtn1Click();
        case cmd::BitBtn2: return BitBtn2Click();
        case cmd::SpeedButton1: return SpeedButton1Click();
        case cmd::BitBtn3: return BitBtn3Click();
        case cmd::BitBtn4: return BitBtn4Click();
        case cmd::Label3: return Label3Click();
        default: return;
    }
}

void TfrmSound::BitBtn1Click() { platform_.multimedia.messageBeep(0); }

void TfrmSound::BitBtn2Click() {
    // A file that cannot be played fails silently.
    if (OpenDialog1.execute(hwnd())) platform_.multimedia.playSoundFileAsync(OpenDialog1.fileName);
}

void TfrmSound::SpeedButton1Click() {
    const Tone tone = ParseTone(textOf("Edit1"), textOf("Edit2"));
    platform_.multimedia.beep(tone.frequency, tone.milliseconds);
}

void TfrmSound::BitBtn3Click() { platform_.shell.run(kSoundSettingsCommand, platform::kShowNormal); }

void TfrmSound::BitBtn4Click() { platform_.shell.run(kMixerCommand, platform::kShowNormal); }

void TfrmSound::Label3Click() { platform::openInBrowser(platform_.shell, config::kHomePageUrl); }

}  // namespace halvix::hardware
