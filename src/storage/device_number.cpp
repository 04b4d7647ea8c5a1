/*
 * Finds the disk behind a drive letter: opens the volume, sends one control request and splits the
 * reply into three 32-bit fields, with nullopt for a failure at any step.
 */
#include "storage/device_number.h"

#include <string>

#include "storage/bytes.h"

namespace halvix::storage {

std::optional<StorageDeviceNumber> QueryDeviceNumber(platform::Devices& devices, char letter) {
    const auto volume = devices.open(platform::OpenRequest{std::string("\\\\.\\") + letter + ":", platform::access::kNone,
                                                           platform::share::kRead | platform::share::kWrite,
                                                           platform::disposition::kOpenExisting});
    if (!volume) return std::nullopt;
    Bytes out(kStorageDeviceNumberSize, 0);
    if (!volume->ioControl(kIoctlStorageGetDeviceNumber, {}, out, kStorageDeviceNumberSize)) return std::nullopt;
    // The last field read below ends at byte 12, so a shorter reply must stop here.
    if (out.size() < kStorageDeviceNumberSize) return std::nullopt;
    return StorageDeviceNumber{get32(out.data()), get32(out.data() + 4), get32(out.data() + 8)};
}

}  // namespace halvix::storage
