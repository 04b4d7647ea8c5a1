#include "platform/win32/desktop_win32.h"

#include <windows.h>
#include <mmsystem.h>

#include <string>

namespace halvix::platform::win32 {

namespace {
HWND toHwnd(WindowRef w) { return reinterpret_cast<HWND>(w); }
HMIXEROBJ toMixer(MixerHandle m) { return reinterpret_cast<HMIXEROBJ>(m); }
}  // namespace

void Win32Desktop::monitorPower(WindowRef window, std::intptr_t value) {
    SendMessageA(toHwnd(window), WM_SYSCOMMAND, SC_MONITORPOWER, static_cast<LPARAM>(value));
}

std::uint32_t Win32Desktop::mciCommand(std::string_view command, WindowRef notify) {
    return mciSendStringA(std::string(command).c_str(), nullptr, 0, toHwnd(notify));
}

bool Win32Desktop::setBeep(bool on) {
    return SystemParametersInfoA(SPI_SETBEEP, on ? 1 : 0, nullptr, SPIF_UPDATEINIFILE) != FALSE;
}

bool Win32Desktop::showTaskBar(bool show) {
    HWND tray = FindWindowA("Shell_TrayWnd", nullptr);
    if (!tray) return false;
    ShowWindow(tray, show ? SW_SHOW : SW_HIDE);
    return true;
}

std::uint32_t Win32Desktop::mixerOpen(std::uint32_t device, MixerHandle& mixer) {
    HMIXER h = nullptr;
    const MMRESULT r = ::mixerOpen(&h, device, 0, 0, 0);
    mixer = reinterpret_cast<MixerHandle>(h);
    return r;
}

// The handle comes from mixerOpen: MIXER_OBJECTF_HMIXER, or it is read as a device number.
std::uint32_t Win32Desktop::mixerLineByComponentType(MixerHandle mixer, std::uint32_t componentType,
                                                     std::uint32_t& lineId) {
    MIXERLINEA line{};
    line.cbStruct = sizeof line;
    line.dwComponentType = componentType;
    const MMRESULT r =
        mixerGetLineInfoA(toMixer(mixer), &line, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_COMPONENTTYPE);
    lineId = line.dwLineID;
    return r;
}

std::uint32_t Win32Desktop::mixerControlByType(MixerHandle mixer, std::uint32_t lineId, std::uint32_t controlType,
                                               std::uint32_t& controlId) {
    MIXERCONTROLA control{};
    control.cbStruct = sizeof control;
    MIXERLINECONTROLSA controls{};
    controls.cbStruct = sizeof controls;
    controls.dwLineID = lineId;
    controls.dwControlType = controlType;
    controls.cControls = 1;
    controls.cbmxctrl = sizeof control;
    controls.pamxctrl = &control;
    const MMRESULT r =
        mixerGetLineControlsA(toMixer(mixer), &controls, MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE);
    controlId = control.dwControlID;
    return r;
}

std::uint32_t Win32Desktop::mixerSetBoolean(MixerHandle mixer, std::uint32_t controlId, bool value) {
    MIXERCONTROLDETAILS_BOOLEAN detail{};
    detail.fValue = value ? 1 : 0;
    MIXERCONTROLDETAILS details{};
    details.cbStruct = sizeof details;
    details.dwControlID = controlId;
    details.cChannels = 1;  // one value for all channels alike
    details.cMultipleItems = 0;
    details.cbDetails = sizeof detail;
    details.paDetails = &detail;
    return mixerSetControlDetails(toMixer(mixer), &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE);
}

void Win32Desktop::mixerClose(MixerHandle mixer) { ::mixerClose(reinterpret_cast<HMIXER>(mixer)); }

}  // namespace halvix::platform::win32
