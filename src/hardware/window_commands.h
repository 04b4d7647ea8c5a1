// The hardware windows' commands, one table per window (the shared rows from
// common/detail_commands.h, then the window's own), and their menu bars.
#pragma once

#include <span>
#include <vector>

#include "common/detail_commands.h"

namespace halvix::hardware {

// CPU window.
namespace cpu_cmd {
enum : CommandNumber { MeasureClock = detail_cmd::kFirstOwn, ShowCpuMeter };
}
class CpuWindowHandlers : public DetailHandlers {
public:
    virtual void MeasureClock() = 0;
    virtual void ShowCpuMeter() = 0;
};
std::span<const Command<CpuWindowHandlers>> CpuWindowCommands();
std::vector<MenuLayout> CpuWindowMenus();

// Meters window: its View > Refresh does nothing.
std::span<const Command<DetailHandlers>> MetersWindowCommands();
std::vector<MenuLayout> MetersWindowMenus();

// Memory window.
std::span<const Command<DetailHandlers>> MemoryWindowCommands();
std::vector<MenuLayout> MemoryWindowMenus();

// Display window: picking an adapter shows its rows.
namespace display_cmd {
enum : CommandNumber { ShowAdapter = detail_cmd::kFirstOwn };
}
class DisplayWindowHandlers : public DetailHandlers {
public:
    virtual void ShowAdapter() = 0;
};
std::span<const Command<DisplayWindowHandlers>> DisplayWindowCommands();
std::vector<MenuLayout> DisplayWindowMenus();

// Sound window: its buttons.
namespace sound_cmd {
enum : CommandNumber { PlayDefaultBeep = detail_cmd::kFirstOwn, PlayWavFile, PlayTone, OpenSoundSettings, OpenMixer };
}
class SoundWindowHandlers : public DetailHandlers {
public:
    virtual void PlayDefaultBeep() = 0;
    virtual void PlayWavFile() = 0;
    virtual void PlayTone() = 0;
    virtual void OpenSoundSettings() = 0;
    virtual void OpenMixer() = 0;
};
std::span<const Command<SoundWindowHandlers>> SoundWindowCommands();
std::vector<MenuLayout> SoundWindowMenus();

// Disk window: the drive box sends a pick and, when its list closes, the
// move of the focus out of it.
namespace disk_cmd {
enum : CommandNumber { ShowDrive = detail_cmd::kFirstOwn, LeaveDriveBox };
}
class DiskWindowHandlers : public DetailHandlers {
public:
    virtual void ShowSelectedDrive() = 0;
    virtual void LeaveDriveBox() = 0;
};
std::span<const Command<DiskWindowHandlers>> DiskWindowCommands();
std::vector<MenuLayout> DiskWindowMenus();

// Devices window: Print is the list printout.
namespace devices_cmd {
enum : CommandNumber { PrintList = detail_cmd::kFirstOwn };
}
class DevicesWindowHandlers : public DetailHandlers {
public:
    virtual void PrintList() = 0;
};
std::span<const Command<DevicesWindowHandlers>> DevicesWindowCommands();
std::vector<MenuLayout> DevicesWindowMenus();

}  // namespace halvix::hardware
