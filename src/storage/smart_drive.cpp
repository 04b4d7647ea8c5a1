/*
 * Reads the identify, attribute and threshold sectors of a drive through the Windows SMART driver
 * requests. ReadDriveSectors opens a device, asks the driver which drives are present, and settles
 * on the first that answers an identify command. That drive number is then used for both SMART
 * reads. A failure returns what has been gathered so far, so callers must check each optional part
 * of the result.
 */
#include "storage/smart_drive.h"

#include <algorithm>

#include "storage/ata_commands.h"

namespace halvix::storage {

namespace {

using platform::OpenRequest;

// The drive number matters only on NT, where it is part of the path; the 9x driver has one name
// for every drive.
std::unique_ptr<platform::Device> openDrive(platform::Devices& devices, bool nt, unsigned number) {
    if (nt)
        return devices.open(OpenRequest{PhysicalDrivePath(number),
                                        platform::access::kGenericRead | platform::access::kGenericWrite,
                                        platform::share::kRead | platform::share::kWrite,
                                        platform::disposition::kOpenExisting});
    // The 9x driver opens only this way: no access, no sharing, create-new.
    return devices.open(
        OpenRequest{"\\\\.\\SMARTVSD", platform::access::kNone, platform::share::kNone, platform::disposition::kCreateNew});
}

// One DFP_RECEIVE_DRIVE_DATA: the sector when the request and the driver succeed.
std::optional<Sector> receiveSector(platform::Device& device, const AtaRegisters& registers, unsigned drive) {
    Bytes out(kDriveDataOutSize, 0);
    const Bytes in = SendCmdIn(registers, static_cast<std::uint8_t>(drive), kSectorSize);
    if (!device.ioControl(kDfpReceiveDriveData, in, out, static_cast<std::uint32_t>(kDriveDataOutSize))) return {};
    // The size comes first, so the error check and the copy below work on a full-sized reply.
    if (out.size() < kDriveDataOutSize || DriverReportedError(out)) return {};
    Sector s;
    // The sector follows the driver's output header, which is skipped.
    std::copy_n(out.begin() + kSendCmdOutHeaderSize, kSectorSize, s.begin());
    return s;
}

}  // namespace

std::string PhysicalDrivePath(unsigned number) { return "\\\\.\\PhysicalDrive" + std::to_string(number); }

DriveSectors ReadDriveSectors(platform::Devices& devices, bool nt, unsigned number) {
    DriveSectors result;
    const auto device = openDrive(devices, nt, number);
    if (!device) return result;
    Bytes version(kGetVersionSize, 0);
    if (!device->ioControl(kDfpGetVersion, {}, version, static_cast<std::uint32_t>(kGetVersionSize))) return result;
    const IdeDeviceMap map = DeviceMapOf(version);
    // Tries up to four drives and stops at the first identify sector received.
    for (unsigned d = 0; d < 4 && !result.identify; ++d) {
        if (!map.present(d)) continue;
        // Packet devices get no SMART enable command, and the flag also goes into the choice of
        // identify registers below.
        const bool packet = map.packet(d);
        if (!packet) {
            // Its outcome is seen in the reads that follow.
            Bytes ignored(kSendCmdOutHeaderSize, 0);
            device->ioControl(kDfpSendDriveCommand, SendCmdIn(SmartRegisters(d, kSmartEnableOperations), static_cast<std::uint8_t>(d), 0),
                              ignored, static_cast<std::uint32_t>(kSendCmdOutHeaderSize));
        }
        result.identify = receiveSector(*device, IdentifyRegisters(d, packet), d);
        // Set after failed attempts too, so the number means something only when identify holds a
        // sector.
        result.device = d;
    }
    if (!result.identify) return result;
    auto values = receiveSector(*device, SmartRegisters(result.device, kSmartReadAttributes), result.device);
    if (!values) return result;
    auto thresholds = receiveSector(*device, SmartRegisters(result.device, kSmartReadThresholds), result.device);
    if (!thresholds) return result;
    // Stored only once both reads have succeeded, so a result never has attribute values without
    // their thresholds.
    result.attributes = values;
    result.thresholds = thresholds;
    return result;
}

}  // namespace halvix::storage
