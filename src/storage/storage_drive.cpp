#include "storage/storage_drive.h"

#include <algorithm>

#include "storage/smart_drive.h"

namespace halvix::storage {

namespace {

using platform::OpenRequest;

std::unique_ptr<platform::Device> openDisk(platform::Devices& devices, unsigned number) {
    OpenRequest request{PhysicalDrivePath(number), platform::access::kGenericRead | platform::access::kGenericWrite,
                        platform::share::kRead | platform::share::kWrite, platform::disposition::kOpenExisting};
    if (auto device = devices.open(request)) return device;
    request.access = platform::access::kNone;
    return devices.open(request);
}

std::optional<Bytes> ask(platform::Device& device, std::uint32_t code, const Bytes& in, std::uint32_t outSize) {
    Bytes out(outSize, 0);
    if (!device.ioControl(code, in, out, outSize)) return std::nullopt;
    return out;
}

std::optional<std::uint64_t> sizeOf(platform::Device& device) {
    if (const auto reply = ask(device, kIoctlDiskGetLengthInfo, {}, kLengthInfoSize))
        if (const auto size = DecodeLengthInfo(*reply)) return size;
    if (const auto reply = ask(device, kIoctlDiskGetDriveGeometry, {}, kDiskGeometrySize)) return DecodeDiskGeometry(*reply);
    return std::nullopt;
}

std::optional<NvmeLog> healthLogOf(platform::Device& device) {
    for (const std::uint32_t property : {kStorageDeviceProtocolSpecificProperty, kStorageAdapterProtocolSpecificProperty}) {
        const auto reply = ask(device, kIoctlStorageQueryProperty, NvmeHealthLogQuery(property), kNvmeLogQuerySize);
        if (!reply) continue;
        if (const auto log = NvmeLogOfReply(*reply)) {
            NvmeLog copy;
            std::copy(log->begin(), log->end(), copy.begin());
            return copy;
        }
    }
    return std::nullopt;
}

}  // namespace

StorageReplies ReadStorageReplies(platform::Devices& devices, unsigned number) {
    StorageReplies result;
    const auto device = openDisk(devices, number);
    if (!device) return result;
    const auto descriptor =
        ask(*device, kIoctlStorageQueryProperty, PropertyQuery(kStorageDeviceProperty), kDeviceDescriptorReplySize);
    if (!descriptor) return result;
    result.identity = DecodeDeviceDescriptor(*descriptor);
    if (!result.identity) return result;
    result.sizeBytes = sizeOf(*device);
    if (result.identity->busType == static_cast<std::uint32_t>(BusType::Nvme)) result.nvmeLog = healthLogOf(*device);
    return result;
}

}  // namespace halvix::storage
