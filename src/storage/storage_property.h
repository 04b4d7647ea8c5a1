// What a disk on any bus says about itself through the storage class driver
// (Windows 2000 and later): IOCTL_STORAGE_QUERY_PROPERTY with
// StorageDeviceProperty, and its size through IOCTL_DISK_GET_LENGTH_INFO or
// the drive geometry. Records are built and read byte by byte here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "storage/bytes.h"

namespace halvix::storage {

constexpr std::uint32_t kIoctlStorageQueryProperty = 0x2D1400;
constexpr std::uint32_t kIoctlDiskGetLengthInfo = 0x7405C;
constexpr std::uint32_t kIoctlDiskGetDriveGeometry = 0x70000;

// STORAGE_PROPERTY_ID values; the query type is always PropertyStandardQuery (0).
constexpr std::uint32_t kStorageDeviceProperty = 0;
constexpr std::uint32_t kStorageAdapterProtocolSpecificProperty = 49;
constexpr std::uint32_t kStorageDeviceProtocolSpecificProperty = 50;

constexpr std::uint32_t kPropertyQuerySize = 12;        // STORAGE_PROPERTY_QUERY with its 1-byte parameter, padded
constexpr std::uint32_t kDeviceDescriptorReplySize = 1024;  // room for the descriptor and its strings
constexpr std::uint32_t kLengthInfoSize = 8;            // GET_LENGTH_INFORMATION
constexpr std::uint32_t kDiskGeometrySize = 24;         // DISK_GEOMETRY

// STORAGE_BUS_TYPE values the window names.
enum class BusType : std::uint32_t {
    Unknown = 0, Scsi, Atapi, Ata, Ieee1394, Ssa, Fibre, Usb, Raid, IScsi, Sas, Sata, Sd, Mmc, Virtual,
    FileBackedVirtual, Spaces, Nvme, Scm, Ufs,
};
// "USB", "NVMe", ...; "unknown bus" for values past the table.
const char* BusTypeName(std::uint32_t busType);

// A STORAGE_PROPERTY_QUERY for a property, standard query.
Bytes PropertyQuery(std::uint32_t propertyId);

// STORAGE_DEVICE_DESCRIPTOR: each string is NUL-terminated at its offset; an
// offset of 0 means the device gave none.
struct StorageDeviceIdentity {
    std::string vendor, product, revision, serial;  // trimmed
    std::uint32_t busType = 0;
    bool removable = false;
};

// nullopt when the reply is too short for the descriptor's fixed fields. Every
// string offset is checked against the bytes that are really there: the
// smaller of the descriptor's own Size and the reply's length; a string
// outside them, or inside the fixed fields, counts as not given.
std::optional<StorageDeviceIdentity> DecodeDeviceDescriptor(std::span<const std::uint8_t> reply);

// The model as the window shows it: vendor and product with one blank between.
// The vendor is left out when it is empty or names the bus instead of a maker
// (the storage stack reports "ATA" and "NVMe" there).
std::string ModelOf(const StorageDeviceIdentity& identity);

// Bytes from GET_LENGTH_INFORMATION; nullopt for a short reply.
std::optional<std::uint64_t> DecodeLengthInfo(std::span<const std::uint8_t> reply);
// Cylinders x tracks per cylinder x sectors per track x bytes per sector from
// DISK_GEOMETRY; nullopt for a short reply or a product past 64 bits.
std::optional<std::uint64_t> DecodeDiskGeometry(std::span<const std::uint8_t> reply);

}  // namespace halvix::storage
