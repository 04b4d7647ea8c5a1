// Which physical disk holds a volume: IOCTL_STORAGE_GET_DEVICE_NUMBER on the
// volume "\\.\X:" (the NT family from Windows 2000 on).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/devices.h"

namespace halvix::storage {

constexpr std::uint32_t kIoctlStorageGetDeviceNumber = 0x2D1080;
constexpr std::uint32_t kStorageDeviceNumberSize = 12;  // STORAGE_DEVICE_NUMBER
constexpr std::uint32_t kFileDeviceDisk = 7;

struct StorageDeviceNumber {
    std::uint32_t deviceType = 0;
    std::uint32_t deviceNumber = 0;
    std::uint32_t partitionNumber = 0;
};

// The volume is opened without access rights: the query needs none, so it
// works without administrator rights. nullopt when it does not open or the
// request fails (a volume spanning several disks answers no number).
std::optional<StorageDeviceNumber> QueryDeviceNumber(platform::Devices& devices, char letter);

}  // namespace halvix::storage
