// The desktop utilities: monitor power, MCI command strings, the system beep
// setting, the task bar window and the mixer's controls.
#pragma once

#include <cstdint>
#include <string_view>

namespace halvix::platform {

// A window handle as the window code hands it to the seam (an HWND's value).
using WindowRef = std::uintptr_t;
using MixerHandle = std::uintptr_t;

constexpr std::uint32_t kMixerNoError = 0;  // MMSYSERR_NOERROR

class Desktop {
public:
    virtual ~Desktop() = default;
    // SendMessageA(window, WM_SYSCOMMAND, SC_MONITORPOWER, value); not looked at.
    virtual void monitorPower(WindowRef window, std::intptr_t value) = 0;
    // mciSendStringA without a return buffer, `notify` as the notification window.
    virtual std::uint32_t mciCommand(std::string_view command, WindowRef notify) = 0;
    // SystemParametersInfoA(SPI_SETBEEP, on, nullptr, SPIF_UPDATEINIFILE).
    virtual bool setBeep(bool on) = 0;
    // Shows (SW_SHOW) or hides (SW_HIDE) the top-level window of class
    // "Shell_TrayWnd"; false when there is none.
    virtual bool showTaskBar(bool show) = 0;

    // The mixer, one call each; the results are MMRESULT codes. How many
    // mixers there are is Multimedia's question.
    virtual std::uint32_t mixerOpen(std::uint32_t device, MixerHandle& mixer) = 0;
    // mixerGetLineInfoA by component type; the line's identifier.
    virtual std::uint32_t mixerLineByComponentType(MixerHandle mixer, std::uint32_t componentType,
                                                   std::uint32_t& lineId) = 0;
    // mixerGetLineControlsA, one control of the line by its type; the control's identifier.
    virtual std::uint32_t mixerControlByType(MixerHandle mixer, std::uint32_t lineId, std::uint32_t controlType,
                                             std::uint32_t& controlId) = 0;
    // mixerSetControlDetails: one channel, one Boolean detail.
    virtual std::uint32_t mixerSetBoolean(MixerHandle mixer, std::uint32_t controlId, bool value) = 0;
    virtual void mixerClose(MixerHandle mixer) = 0;
};

constexpr std::uint32_t kComponentTypeSrcMicrophone = 0x1003;  // MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE
constexpr std::uint32_t kControlTypeMute = 0x20010002;         // MIXERCONTROL_CONTROLTYPE_MUTE

}  // namespace halvix::platform
