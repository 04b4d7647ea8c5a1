// Hex dumps of IDENTIFY and SMART sectors (tests/fixtures/smart/*.hex) and of
// the storage class driver's replies (tests/fixtures/storage/*.hex), and fake
// disks that answer the requests from them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_platform.h"
#include "storage/sector.h"

namespace halvix::fakes {

// Sections "[name]", each followed by lines of "offset: bytes" in hexadecimal;
// "#" starts a comment; unlisted bytes are 0 and a section is as long as its
// last listed byte (at most maxSection). Throws std::runtime_error on a malformed line.
using HexSections = std::map<std::string, std::vector<std::uint8_t>>;
HexSections ParseHexSections(const std::string& text, std::size_t maxSection);

// Sections "[identify]", "[attributes]", "[thresholds]"; in each, lines of
// "offset: bytes" in hexadecimal; "#" starts a comment; unlisted bytes are 0.
struct SectorDump {
    std::optional<storage::Sector> identify;
    std::optional<storage::Sector> attributes;
    std::optional<storage::Sector> thresholds;
};
SectorDump ParseSectorDump(const std::string& text);  // throws std::runtime_error on a malformed line
SectorDump LoadSectorDump(const std::string& path);
// A fixture under tests/fixtures/smart/ by file name.
SectorDump LoadSmartFixture(const std::string& name);

// A disk behind the SMART driver interface: DFP_GET_VERSION reports
// `deviceMap`; IDENTIFY (DEVICE or PACKET DEVICE), READ DATA and READ
// THRESHOLDS sent to `device` answer the dump's sectors (a missing sector
// fails); SMART ENABLE OPERATIONS succeeds; other devices fail.
FakeDevice SmartDisk(const SectorDump& dump, std::uint8_t deviceMap = 0x01, unsigned device = 0);

// Sections "[descriptor]" (STORAGE_DEVICE_DESCRIPTOR), "[length]"
// (GET_LENGTH_INFORMATION), "[geometry]" (DISK_GEOMETRY), "[health]" (the NVMe
// health log, padded to 512 bytes); each as the disk would return it.
struct StorageDump {
    std::optional<std::vector<std::uint8_t>> descriptor, length, geometry, health;
};
StorageDump ParseStorageDump(const std::string& text);
// A fixture under tests/fixtures/storage/ by file name.
StorageDump LoadStorageFixture(const std::string& name);

// A log wrapped as the protocol-specific query returns it (STORAGE_PROTOCOL_DATA_DESCRIPTOR).
std::vector<std::uint8_t> ProtocolDataReply(const std::vector<std::uint8_t>& log);

// A disk behind the storage class driver only: IOCTL_STORAGE_QUERY_PROPERTY
// answers StorageDeviceProperty with the descriptor and, asked with
// `healthProperty`, NVMe log page 2 with the health log; the length and
// geometry requests answer their sections. Whatever has no section fails, and
// so does every SMART driver request.
FakeDevice StorageDisk(const StorageDump& dump, std::uint32_t healthProperty = 50);

}  // namespace halvix::fakes
