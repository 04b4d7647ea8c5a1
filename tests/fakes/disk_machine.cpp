/*
 * Sets up a FakePlatform as a machine with three drives by filling its lookup tables, then returns
 * the same object for chaining. A: has only a drive type, so space and volume queries for it find
 * nothing.
 */
#include "fakes/disk_machine.h"

#include "fakes/sector_dump.h"

namespace halvix::fakes {

FakePlatform& DiskMachine(FakePlatform& f) {
    using platform::DriveType;
    using platform::VolumeInfo;
    auto& s = f.system;
    s.driveTypes = {{"A:\\", DriveType::Removable}, {"C:\\", DriveType::Fixed}, {"D:\\", DriveType::CdRom}};
    // The free space of C: matches in both tables: 8 * 512 * 2441880 = 10001940480 bytes.
    s.clusterSpace = {{"C:\\", {8, 512, 2441880, 9767519}}, {"D:\\", {1, 2048, 0, 322454}}};
    s.diskSpace = {{"C:\\", {40007729152ull, 10001940480ull, 10001940480ull}}, {"D:\\", {660385792ull, 0, 0}}};
    s.volumes = {{"C:\\", VolumeInfo{"SYSTEM", 0x1A2B3C4D, 255, 0x000700FF, "NTFS"}},
                 {"D:\\", VolumeInfo{"WIN98SE", 0x0000AF12, 221, 0x00080005, "CDFS"}}};
    s.fullPaths = {{"C:", "C:\\WINDOWS"}};
    // IOCTL_STORAGE_GET_DEVICE_NUMBER: C: is partition 1 of disk 0.
    f.devices.devices["\\\\.\\C:"].answer = [](std::uint32_t, const std::vector<std::uint8_t>&,
                                                  std::vector<std::uint8_t>& out, std::vector<std::uint8_t>*) {
        // Replaces the whole output buffer and succeeds, whatever control code was sent.
        out = {7, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
        return true;
    };
    f.devices.devices["\\\\.\\PhysicalDrive0"] = SmartDisk(LoadSmartFixture("healthy_disk.hex"));
    return f;
}

}  // namespace halvix::fakes
