#include "hardware/window_commands.h"

namespace halvix::hardware {

namespace {

// One row per command: identifier, name, the components that send it (the
// menu item first: it shows the short-cut), short-cut, caption; what it runs.

using Cpu = CpuWindowHandlers;
const Command<Cpu> kCpuCommands[] = {
    PrintPictureCommand<Cpu>("Print1", "Print"),
    CloseCommand<Cpu>({"Exit1"}, "Exit", "F12"),
    RefreshCommand<Cpu>(),
    {{cpu_cmd::MeasureClock, "MeasureClock", {"CPUSpeed1"}, nullptr, "CPU Speed"}, &Cpu::MeasureClock},
    {{cpu_cmd::ShowCpuMeter, "ShowCpuMeter", {"BitBtn1"}, nullptr, "Show CPU Meter"}, &Cpu::ShowCpuMeter},
    HomePageCommand<Cpu>(),
};

const Command<DetailHandlers> kMetersCommands[] = {
    {{detail_cmd::Refresh, "Refresh", {"Refresh1"}, nullptr, "Refresh"}},  // no action
};

const Command<DetailHandlers> kMemoryCommands[] = {
    PrintPictureCommand<DetailHandlers>("Print1", "Quick Print"),
    CloseCommand<DetailHandlers>({"Close1"}, "Close"),
    RefreshCommand<DetailHandlers>(),
    HomePageCommand<DetailHandlers>(),
};

using Display = DisplayWindowHandlers;
const Command<Display> kDisplayCommands[] = {
    PrintPictureCommand<Display>("Print1", "Print"),
    CloseCommand<Display>({"Close1"}, "Close"),
    RefreshCommand<Display>(),
    HomePageCommand<Display>(),
    {{display_cmd::ShowAdapter, "ShowAdapter", {"cbDisplay"}}, &Display::ShowAdapter},
};

using Sound = SoundWindowHandlers;
const Command<Sound> kSoundCommands[] = {
    CloseCommand<Sound>({"Exit1"}, "Exit", "F12"),
    {{sound_cmd::PlayDefaultBeep, "PlayDefaultBeep", {"BitBtn1"}, nullptr, "Sound Test"}, &Sound::PlayDefaultBeep},
    {{sound_cmd::PlayWavFile, "PlayWavFile", {"BitBtn2"}, nullptr, "Play WAV File"}, &Sound::PlayWavFile},
    {{sound_cmd::PlayTone, "PlayTone", {"SpeedButton1"}, nullptr, "Test"}, &Sound::PlayTone},
    {{sound_cmd::OpenSoundSettings, "OpenSoundSettings", {"BitBtn3"}, nullptr, "Show sound settings"},
     &Sound::OpenSoundSettings},
    {{sound_cmd::OpenMixer, "OpenMixer", {"BitBtn4"}, nullptr, "Mixer settings"}, &Sound::OpenMixer},
    HomePageCommand<Sound>(),
};

using Disk = DiskWindowHandlers;
const Command<Disk> kDiskCommands[] = {
    PrintPictureCommand<Disk>("Print1", "Print"),
    CloseCommand<Disk>({"Exit1"}, "Exit", "F10"),
    RefreshCommand<Disk>(),
    HomePageCommand<Disk>(),
    {{disk_cmd::ShowDrive, "ShowDrive", {"cbDrive"}}, &Disk::ShowSelectedDrive},
    {{disk_cmd::LeaveDriveBox, "LeaveDriveBox", {"cbDrive.OnCloseUp"}}, &Disk::LeaveDriveBox},
};

using Devices = DevicesWindowHandlers;
const Command<Devices> kDevicesCommands[] = {
    {{devices_cmd::PrintList, "PrintList", {"Print1"}, "Ctrl+P", "Print"}, &Devices::PrintList},
    CloseCommand<Devices>({"Exit1"}, "Exit", "F12"),
    RefreshCommand<Devices>("F5"),
};

}  // namespace

std::span<const Command<CpuWindowHandlers>> CpuWindowCommands() { return kCpuCommands; }
std::vector<MenuLayout> CpuWindowMenus() { return FileAndViewMenus({"Print1", "-N1", "Exit1"}, {"Refresh1", "CPUSpeed1"}); }

std::span<const Command<DetailHandlers>> MetersWindowCommands() { return kMetersCommands; }
std::vector<MenuLayout> MetersWindowMenus() { return FileAndViewMenus({}, {"Refresh1"}); }

std::span<const Command<DetailHandlers>> MemoryWindowCommands() { return kMemoryCommands; }
std::vector<MenuLayout> MemoryWindowMenus() { return FileAndViewMenus({"Print1", "-N1", "Close1"}, {"Refresh1"}); }

std::span<const Command<DisplayWindowHandlers>> DisplayWindowCommands() { return kDisplayCommands; }
std::vector<MenuLayout> DisplayWindowMenus() { return FileAndViewMenus({"Print1", "-N1", "Close1"}, {"Refresh1"}); }

std::span<const Command<SoundWindowHandlers>> SoundWindowCommands() { return kSoundCommands; }
std::vector<MenuLayout> SoundWindowMenus() { return {{"File1", {"Exit1"}, "File"}}; }

std::span<const Command<DiskWindowHandlers>> DiskWindowCommands() { return kDiskCommands; }
std::vector<MenuLayout> DiskWindowMenus() { return FileAndViewMenus({"Print1", "-N1", "Exit1"}, {"Refresh1"}); }

std::span<const Command<DevicesWindowHandlers>> DevicesWindowCommands() { return kDevicesCommands; }
std::vector<MenuLayout> DevicesWindowMenus() { return FileAndViewMenus({"Print1", "-N1", "Exit1"}, {"Refresh1"}); }

}  // namespace halvix::hardware
