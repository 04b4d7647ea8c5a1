#include "hardware/sound_window.h"

#include "common/config.h"
#include "ui/detail_controls.h"

namespace halvix::hardware {

namespace {

namespace cmd = sound_cmd;

constexpr int kLabelLeft = 8, kLabelWidth = 116, kValueLeft = 130, kValueWidth = 226;
const ui::FontStyle kButtonFont{"MS Sans Serif", 13, true};

}  // namespace

void TfrmSound::CreateComponents() {
    buildMenuBar({{"File1", "File", ui::kNoCommand, nullptr, {{"Exit1", "Exit", cmd::Exit1, "F12"}}}});
    // The window is white: its controls sit on a white area that fills it.
    auto* area = addScrollBox("ClientArea", ui::kWhite);
    RECT client{};
    GetClientRect(hwnd(), &client);
    area->setBounds(0, 0, client.right, client.bottom);
    const HWND p = area->hwnd();
    addLabel(p, "Label1", "Item", kLabelLeft, 10, ui::kRowHeadingFont);
    addLabel(p, "Label2", "Details", kValueLeft, 10, ui::kRowHeadingFont);
    ui::addRowPair(*this, p, "Desc6", "Sound card", "Info6", 44, kLabelLeft, kLabelWidth, kValueLeft, kValueWidth);
    ui::addRowPair(*this, p, "Edit6", "Mixer Devices", "Info5", 72, kLabelLeft, kLabelWidth, kValueLeft, kValueWidth);
    ui::addRowPair(*this, p, "Edit8", "Version", "info4", 100, kLabelLeft, kLabelWidth, kValueLeft, kValueWidth);
    findAs<ui::Control>("Info6")->setText(view_.soundCard);
    findAs<ui::Control>("Info5")->setText(view_.mixers);
    findAs<ui::Control>("info4")->setText(view_.version);

    ui::addButton(*this, p, "BitBtn1", "Sound Test", 8, 136, 170, 30, cmd::BitBtn1, kButtonFont);
    ui::addButton(*this, p, "BitBtn2", "Play WAV File", 186, 136, 170, 30, cmd::BitBtn2, kButtonFont);
    HWND group = CreateWindowExA(0, "BUTTON", "Tone", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 8, 176, 348, 96, p,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nextId())), GetModuleHandleA(nullptr),
                                 nullptr);
    auto box = std::make_unique<ui::Control>(*this, "GroupBox1", group);
    box->setFont(kButtonFont);
    ui::unthemed(group);  // the themed frame paints its inside grey
    box->setColours(ui::kBlack, ui::kWhite);
    add(std::move(box));
    addEdit(p, "Edit3", 20, 200, 100, 22, ui::kRowLabelFont, ui::kSkyBlue, false)->setText("Frequency");
    addEdit(p, "Edit1", 124, 200, 120, 22, ui::kRowValueFont, ui::kWhite, false)->setText("1000");
    addEdit(p, "Edit4", 20, 234, 100, 22, ui::kRowLabelFont, ui::kSkyBlue, false)->setText("Duration");
    addEdit(p, "Edit2", 124, 234, 120, 22, ui::kRowValueFont, ui::kWhite, false)->setText("1000");
    // Typing and pasting stop at a length that holds any valid value.
    for (const char* field : {"Edit1", "Edit2"})
        SendMessageA(findAs<ui::Control>(field)->hwnd(), EM_LIMITTEXT, kToneFieldLength, 0);
    ui::addButton(*this, p, "SpeedButton1", "Test", 272, 198, 65, 53, cmd::SpeedButton1, kButtonFont);
    ui::addButton(*this, p, "BitBtn3", "Show sound settings", 8, 286, 170, 30, cmd::BitBtn3, kButtonFont);
    ui::addButton(*this, p, "BitBtn4", "Mixer settings", 186, 286, 170, 30, cmd::BitBtn4, kButtonFont);
    addLinkLabel(p, "Label3", config::kHomePageUrl, kLabelLeft, 336, ui::kLinkLabelFont, cmd::Label3);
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
