#include "hardware/window_commands.h"

namespace halvix::hardware {

namespace {

// One row per command: identifier, name, the components that send it (the
// menu item first: it shows the short-cut), short-cut, caption; what it runs.

using Cpu = CpuWindowHandlers;
const Command<Cpu> kCpuCommands[] = {
    printPictureCommand<Cpu>("Print1", "Print"),
    closeCommand<Cpu>({"Exit1"}, "Exit", "F12"),
    refreshCommand<Cpu>(),
    {{cpu_cmd::MeasureClock, "MeasureClock", {"CPUSpeed1"}, nullptr, "CPU Speed"}, &Cpu::CPUSpeed1Click},
    {{cpu_cmd::ShowCpuMeter, "ShowCpuMeter", {"BitBtn1"}, nullptr, "Show CPU Meter"}, &Cpu::BitBtn1Click},
    homePageCommand<Cpu>(),
};

const Command<DetailHandlers> kMetersCommands[] = {
    {{detail_cmd::Refresh, "Refresh", {"Refresh1"}, nullptr, "Refresh"}},  // no action
};

const Command<DetailHandlers> kMemoryCommands[] = {
    printPictureCommand<DetailHandlers>("Print1", "Quick Print"),
    closeCommand<DetailHandlers>({"Close1"}, "Close"),
    refreshCommand<DetailHandlers>(),
    homePageCommand<DetailHandlers>(),
};

using Display = DisplayWindowHandlers;
const Command<Display> kDisplayCommands[] = {
    printPictureCommand<Display>("Print1", "Print"),
    closeCommand<Display>({"Close1"}, "Close"),
    refreshCommand<Display>(),
    homePageCommand<Display>(),
    {{display_cmd::ShowAdapter, "ShowAdapter", {"cbDisplay"}}, &Display::cbDisplayChange},
};

using Sound = SoundWindowHandlers;
const Command<Sound> kSoundCommands[] = {
    closeCommand<Sound>({"Exit1"}, "Exit", "F12"),
    {{sound_cmd::PlayDefaultBeep, "PlayDefaultBeep", {"BitBtn1"}, nullptr, "Sound Test"}, &Sound::BitBtn1Click},
    {{sound_cmd::PlayWavFile, "PlayWavFile", {"BitBtn2"}, nullptr, "Play WAV File"}, &Sound::BitBtn2Click},
    {{sound_cmd::PlayTone, "PlayTone", {"SpeedButton1"}, nullptr, "Test"}, &Sound::SpeedButton1Click},
    {{sound_cmd::OpenSoundSettings, "OpenSoundSettings", {"BitBtn3"}, nullptr, "Show sound settings"},
     &Sound::BitBtn3Click},
    {{sound_cmd::OpenMixer, "OpenMixer", {"BitBtn4"}, nullptr, "Mixer settings"}, &Sound::BitBtn4Click},
    homePageCommand<Sound>(),
};

using Disk = DiskWindowHandlers;
const Command<Disk> kDiskCommands[] = {
    printPictureCommand<Disk>("Print1", "Print"),
    closeCommand<Disk>({"Exit1"}, "Exit", "F10"),
    refreshCommand<Disk>(),
    homePageCommand<Disk>(),
    {{disk_cmd::ShowDrive, "ShowDrive", {"cbDrive"}}, &Disk::cbDriveChange},
    {{disk_cmd::LeaveDriveBox, "LeaveDriveBox", {"cbDrive.OnCloseUp"}}, &Disk::cbDriveCloseUp},
};

using Devices = DevicesWindowHandlers;
const Command<Devices> kDevicesCommands[] = {
    {{devices_cmd::PrintList, "PrintList", {"Print1"}, "Ctrl+P", "Print"}, &Devices::Print1Click},
    closeCommand<Devices>({"Exit1"}, "Exit", "F12"),
    refreshCommand<Devices>("F5"),
};

}  // namespace

std::span<const Command<CpuWindowHandlers>> CpuWindowCommands() { return kCpuCommands; }
std::vector<MenuLayout> CpuWindowMenus() { return fileAndViewMenus({"Print1", "-N1", "Exit1"}, {"Refresh1", "CPUSpeed1"}); }

std::span<const Command<DetailHandlers>> MetersWindowCommands() { return kMetersCommands; }
std::vector<MenuLayout> MetersWindowMenus() { return fileAndViewMenus({}, {"Refresh1"}); }

std::span<const Command<DetailHandlers>> MemoryWindowCommands() { return kMemoryCommands; }
std::vector<MenuLayout> MemoryWindowMenus() { return fileAndViewMenus({"Print1", "-N1", "Close1"}, {"Refresh1"}); }

std::span<const Command<DisplayWindowHandlers>> DisplayWindowCommands() { return kDisplayCommands; }
std::vector<MenuLayout> DisplayWindowMenus() { return fileAndViewMenus({"Print1", "-N1", "Close1"}, {"Refresh1"}); }

std::span<const Command<SoundWindowHandlers>> SoundWindowCommands() { return kSoundCommands; }
std::vector<MenuLayout> SoundWindowMenus() { return {{"File1", {"Exit1"}, "File"}}; }

std::span<const Command<DiskWindowHandlers>> DiskWindowCommands() { return kDiskCommands; }
std::vector<MenuLayout> DiskWindowMenus() { return fileAndViewMenus({"Print1", "-N1", "Exit1"}, {"Refresh1"}); }

std::span<const Command<DevicesWindowHandlers>> DevicesWindowCommands() { return kDevicesCommands; }
std::vector<MenuLayout> DevicesWindowMenus() { return fileAndViewMenus({"Print1", "-N1", "Exit1"}, {"Refresh1"}); }

}  // namespace halvix::hardware
