// Reads IDENTIFY data and the SMART sectors of a physical disk through the
// SMART driver interface: "\\.\PhysicalDrive<n>" on the NT family, the
// "\\.\SMARTVSD" driver on the 9x family (which answers for its IDE devices
// whatever the number).
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"
#include "storage/sector.h"

namespace halvix::storage {

struct DriveSectors {
    std::optional<Sector> identify;  // of the first IDE device that answered IDENTIFY
    unsigned device = 0;             // 0-3: which one
    // Both present, or neither.
    std::optional<Sector> attributes;
    std::optional<Sector> thresholds;
};

std::string PhysicalDrivePath(unsigned number);

// DFP_GET_VERSION gives the IDE devices; devices are tried in order 0 to 3: a
// disk gets SMART ENABLE OPERATIONS, then IDENTIFY DEVICE (IDENTIFY PACKET
// DEVICE for a packet device). The SMART values and thresholds are read from
// the device that identified. A device that cannot be opened or answers
// nothing gives an empty result.
DriveSectors ReadDriveSectors(platform::Devices& devices, bool nt, unsigned number);

}  // namespace halvix::storage
