// Asks a physical disk what the storage class driver knows of it, whatever
// its bus: the device descriptor, the size and, for an NVMe disk, the health
// log. For disks that do not answer ATA IDENTIFY through the SMART driver.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/devices.h"
#include "storage/nvme_health.h"
#include "storage/storage_property.h"

namespace halvix::storage {

using NvmeLog = std::array<std::uint8_t, kNvmeLogSize>;

struct StorageReplies {
    std::optional<StorageDeviceIdentity> identity;  // absent: the disk answered nothing
    std::optional<std::uint64_t> sizeBytes;
    std::optional<NvmeLog> nvmeLog;  // NVMe disks only
};

// "\\.\PhysicalDrive<n>": read and write access when the user may have it,
// else none (the descriptor needs no access rights; the size and the log
// then fail). The size comes from GET_LENGTH_INFO, else from the geometry.
// The health log is asked with the device's property first, then the
// adapter's: drivers answer one or the other.
StorageReplies ReadStorageReplies(platform::Devices& devices, unsigned number);

}  // namespace halvix::storage
