// The sound window: the first wave-out device, the mixers and the driver
// version as they were at start-up, and small sound tests.
#pragma once

#include "hardware/sound_view.h"
#include "hardware/window_commands.h"
#include "platform/platform.h"
#include "ui/command_window.h"
#include "ui/dialogs.h"
#include "ui/row_sheet_view.h"

namespace halvix::hardware {

class SoundWindow : public ui::DetailWindow<SoundWindowHandlers> {
public:
    explicit SoundWindow(platform::Platform& platform)
        : DetailWindow(SoundWindowCommands(), platform.shell, "TfrmSound", "Sound",
                       ui::FormDesign{364, 404, ui::kFixedToolStyle}),
          platform_(platform) {}

    void PlayDefaultBeep() override;       // the default beep
    void PlayWavFile() override;       // a WAV file, played on while the window goes on
    void PlayTone() override;  // the tone; returns when it has ended
    void OpenSoundSettings() override;       // the sound control panel applet
    void OpenMixer() override;       // the volume mixer

    ui::OpenDialog OpenDialog1{kWavFilter};

protected:
    // Reads the devices once: a device added later shows after the next start only.
    void FormCreate() override { view_ = ReadSoundView(platform_.multimedia); }
    void CreateComponents() override;

private:
    platform::Platform& platform_;
    SoundView view_;
    std::unique_ptr<ui::RowSheetView> sheet_;
};

}  // namespace halvix::hardware
