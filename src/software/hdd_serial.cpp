#include "software/hdd_serial.h"

#include <algorithm>
#include <cstring>

#include "common/text.h"
#include "platform/windows_version.h"

namespace halvix::software {

namespace {

using platform::OpenRequest;
using storage::Bytes;

// Method 1 on the NT family: the SCSI miniport of the first port.
std::string identifyThroughMiniport(platform::Devices& devices) {
    const auto device = devices.open(OpenRequest{"\\\\.\\Scsi0:",
                                                 platform::access::kGenericRead | platform::access::kGenericWrite,
                                                 platform::share::kRead | platform::share::kWrite,
                                                 platform::disposition::kOpenExisting});
    if (!device) return {};
    const std::vector<std::uint8_t> request = MiniportIdentifyRequest();
    std::vector<std::uint8_t> out = request;
    if (!device->ioControl(kIoctlScsiMiniport, request, out, kMiniportBufferSize)) return {};
    if (out.size() < kMiniportSerialOffset + 20) return {};
    return IdentifyString(out.data() + kMiniportSerialOffset, 20);
}

// Method 1 on the 9x family: the SMART driver.
std::string identifyThroughSmartDriver(platform::Devices& devices) {
    // The driver opens only this way: no access, no sharing, create-new.
    const auto device = devices.open(OpenRequest{"\\\\.\\SMARTVSD", platform::access::kNone, platform::share::kNone,
                                                 platform::disposition::kCreateNew});
    if (!device) return {};
    const std::vector<std::uint8_t> request = SmartIdentifyRequest();
    std::vector<std::uint8_t> out(kSmartOutputSize, 0);
    if (!device->ioControl(kDfpReceiveDriveData, request, out, kSmartOutputSize)) return {};
    if (out.size() < kSmartSerialOffset + 20) return {};
    return IdentifyString(out.data() + kSmartSerialOffset, 20);
}

// Method 2: SCSI INQUIRY of the unit serial number page through the volume.
std::string inquireThroughVolume(platform::Devices& devices, std::size_t pointerSize) {
    const auto device = devices.open(OpenRequest{std::string("\\\\.\\") + "C:",
                                                 platform::access::kGenericRead | platform::access::kGenericWrite,
                                                 platform::share::kRead | platform::share::kWrite,
                                                 platform::disposition::kOpenExisting});
    if (!device) return {};
    const PassThroughLayout layout = PassThroughLayoutFor(pointerSize);
    std::vector<std::uint8_t> out = SerialNumberInquiryRequest(pointerSize);
    const std::vector<std::uint8_t> in(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(layout.recordSize));
    if (!device->ioControl(kIoctlScsiPassThrough, in, out, static_cast<std::uint32_t>(layout.bufferSize))) return {};
    if (out.size() <= layout.dataOffset) return {};
    const std::size_t returned = std::min(out.size(), layout.bufferSize) - layout.dataOffset;
    return UnitSerialNumber(out.data() + layout.dataOffset, returned);
}

}  // namespace

std::vector<std::uint8_t> MiniportIdentifyRequest() {
    Bytes b(kMiniportBufferSize, 0);
    // SRB_IO_CONTROL, then SENDCMDINPARAMS; its length covers the whole buffer after it.
    storage::PutSrbIoControl(b, 0, "SCSIDISK", 2, kIoctlScsiMiniportIdentify,
                             kMiniportBufferSize - static_cast<std::uint32_t>(storage::kSrbIoControlSize));
    storage::PutSendCmdIn(b, storage::kSrbIoControlSize, storage::IdentifyRegisters(0, false), 0,
                          storage::kSectorSize);
    return b;
}

std::vector<std::uint8_t> SmartIdentifyRequest() {
    return storage::SendCmdIn(storage::IdentifyRegisters(0, false), 0, storage::kSectorSize);
}

std::string UnitSerialNumber(const std::uint8_t* page, std::size_t size) {
    if (size < 4 || page[1] != 0x80) return {};
    // The page length byte is the device's word; never read past what came back.
    const std::size_t n = std::min<std::size_t>(page[3], size - 4);
    return text::Trim(std::string(reinterpret_cast<const char*>(page + 4), n));
}

std::string ReadDriveSerial(platform::Platform& platform) { return ReadDriveSerial(platform, sizeof(void*)); }

std::string ReadDriveSerial(platform::Platform& platform, std::size_t pointerSize) {
    try {
        const bool nt = platform::ClassifyWindows(platform.system.version()).isNT();
        std::string serial = nt ? identifyThroughMiniport(platform.devices) : identifyThroughSmartDriver(platform.devices);
        if (serial.empty()) serial = inquireThroughVolume(platform.devices, pointerSize);
        if (serial.empty()) serial = kDriveSerialError;
        return serial;
    } catch (...) {
        return {};
    }
}

}  // namespace halvix::software
