#include "storage/storage_property.h"

#include <algorithm>
#include <cstring>

#include "common/text.h"

namespace halvix::storage {

namespace {

// STORAGE_DEVICE_DESCRIPTOR: Version, Size, DeviceType, DeviceTypeModifier,
// RemovableMedia, CommandQueueing, then the four string offsets, BusType and
// RawPropertiesLength; the raw properties start at 36.
constexpr std::size_t kDescriptorSizeField = 4;
constexpr std::size_t kRemovableMedia = 10;
constexpr std::size_t kVendorOffset = 12;
constexpr std::size_t kProductOffset = 16;
constexpr std::size_t kRevisionOffset = 20;
constexpr std::size_t kSerialOffset = 24;
constexpr std::size_t kBusType = 28;
constexpr std::size_t kFixedFields = 36;

constexpr const char* kBusNames[] = {
    "unknown bus", "SCSI", "ATAPI", "ATA", "IEEE 1394", "SSA", "Fibre Channel", "USB", "RAID", "iSCSI", "SAS",
    "SATA", "SD", "MMC", "Virtual", "File-backed virtual", "Storage Spaces", "NVMe", "SCM", "UFS",
};

std::string stringAt(std::span<const std::uint8_t> reply, std::size_t limit, std::size_t offsetField) {
    const std::uint32_t at = get32(reply.data() + offsetField);
    if (at < kFixedFields || at >= limit) return {};
    return text::Trim(text::FromFixedField(reply.data() + at, limit - at));
}

bool namesTheBus(const std::string& vendor) {
    return vendor.empty() || text::EqualsIgnoreCase(vendor, "ATA") || text::EqualsIgnoreCase(vendor, "NVMe");
}

}  // namespace

const char* BusTypeName(std::uint32_t busType) {
    return busType < std::size(kBusNames) ? kBusNames[busType] : kBusNames[0];
}

Bytes PropertyQuery(std::uint32_t propertyId) {
    Bytes b(kPropertyQuerySize, 0);
    Put32(b, 0, propertyId);
    return b;
}

std::optional<StorageDeviceIdentity> DecodeDeviceDescriptor(std::span<const std::uint8_t> reply) {
    if (reply.size() < kFixedFields) return std::nullopt;
    const std::size_t limit = std::min<std::size_t>(get32(reply.data() + kDescriptorSizeField), reply.size());
    if (limit < kFixedFields) return std::nullopt;
    StorageDeviceIdentity d;
    d.vendor = stringAt(reply, limit, kVendorOffset);
    d.product = stringAt(reply, limit, kProductOffset);
    d.revision = stringAt(reply, limit, kRevisionOffset);
    d.serial = stringAt(reply, limit, kSerialOffset);
    d.busType = get32(reply.data() + kBusType);
    d.removable = reply[kRemovableMedia] != 0;
    return d;
}

std::string ModelOf(const StorageDeviceIdentity& identity) {
    if (namesTheBus(identity.vendor)) return identity.product;
    if (identity.product.empty()) return identity.vendor;
    return identity.vendor + " " + identity.product;
}

std::optional<std::uint64_t> DecodeLengthInfo(std::span<const std::uint8_t> reply) {
    if (reply.size() < kLengthInfoSize) return std::nullopt;
    return getLittleEndian(reply.data(), 8);
}

std::optional<std::uint64_t> DecodeDiskGeometry(std::span<const std::uint8_t> reply) {
    // Cylinders (8), MediaType (4), TracksPerCylinder, SectorsPerTrack, BytesPerSector.
    if (reply.size() < kDiskGeometrySize) return std::nullopt;
    std::uint64_t size = getLittleEndian(reply.data(), 8);
    for (const std::size_t at : {12u, 16u, 20u}) {
        const std::uint32_t factor = get32(reply.data() + at);
        if (factor != 0 && size > UINT64_MAX / factor) return std::nullopt;
        size *= factor;
    }
    return size;
}

}  // namespace halvix::storage
