#include "software/hdd_serial.h"

#include <algorithm>
#include <cstring>

#include "common/text.h"

namespace halvix::software {

namespace {

using platform::OpenRequest;

void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// IDEREGS of an IDENTIFY DEVICE for the primary master: features, sector
// count, sector number, cylinder low, cylinder high, drive/head, command, reserved.
constexpr std::uint8_t kIdentifyRegisters[8] = {0, 1, 1, 0, 0, 0xA0, 0xEC, 0};

// SENDCMDINPARAMS at `at`: buffer size, the registers, drive number 0.
void putIdentifyCommand(std::vector<std::uint8_t>& b, std::size_t at) {
    put32(b, at, 512);
    std::memcpy(b.data() + at + 4, kIdentifyRegisters, sizeof kIdentifyRegisters);
    b[at + 12] = 0;
}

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
    std::vector<std::uint8_t> b(kMiniportBufferSize, 0);
    // SRB_IO_CONTROL
    put32(b, 0, 28);
    std::memcpy(b.data() + 4, "SCSIDISK", 8);
    put32(b, 12, 2);
    put32(b, 16, kIoctlScsiMiniportIdentify);
    put32(b, 20, 0);
    put32(b, 24, 544);  // SENDCMDOUTPARAMS with its 512 bytes of data
    putIdentifyCommand(b, 28);
    return b;
}

std::vector<std::uint8_t> SmartIdentifyRequest() {
    std::vector<std::uint8_t> b(32, 0);
    putIdentifyCommand(b, 0);
    return b;
}

PassThroughLayout PassThroughLayoutFor(std::size_t pointerSize) {
    // DataBufferOffset is a ULONG_PTR: 8 bytes and 8-aligned in 64-bit programs,
    // which moves the fields after it and pads the record to 56 bytes.
    const std::size_t record = pointerSize == 8 ? 56 : 44;
    return {record, record, record + 32, record + 32 + kInquiryDataLength};
}

std::vector<std::uint8_t> SerialNumberInquiryRequest(std::size_t pointerSize) {
    const PassThroughLayout layout = PassThroughLayoutFor(pointerSize);
    std::vector<std::uint8_t> b(layout.bufferSize, 0);
    put16(b, 0, static_cast<std::uint16_t>(layout.recordSize));
    b[6] = 6;   // CdbLength
    b[7] = 24;  // SenseInfoLength
    b[8] = 1;   // DataIn: SCSI_IOCTL_DATA_IN
    put32(b, 12, kInquiryDataLength);
    put32(b, 16, 2);  // TimeOutValue, seconds
    std::size_t cdb = 0;
    if (pointerSize == 8) {
        put32(b, 24, static_cast<std::uint32_t>(layout.dataOffset));  // low half of the 64-bit offset
        put32(b, 32, static_cast<std::uint32_t>(layout.senseOffset));
        cdb = 36;
    } else {
        put32(b, 20, static_cast<std::uint32_t>(layout.dataOffset));
        put32(b, 24, static_cast<std::uint32_t>(layout.senseOffset));
        cdb = 28;
    }
    // INQUIRY with EVPD for the unit serial number page, allocation length 192.
    const std::uint8_t inquiry[6] = {0x12, 0x01, 0x80, 0x00, static_cast<std::uint8_t>(kInquiryDataLength), 0x00};
    std::memcpy(b.data() + cdb, inquiry, sizeof inquiry);
    return b;
}

std::string IdentifyString(const std::uint8_t* bytes, std::size_t size) {
    std::string s(reinterpret_cast<const char*>(bytes), size);
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) std::swap(s[i], s[i + 1]);
    return text::trim(s);
}

std::string UnitSerialNumber(const std::uint8_t* page, std::size_t size) {
    if (size < 4 || page[1] != 0x80) return {};
    // The page length byte is the device's word; never read past what came back.
    const std::size_t n = std::min<std::size_t>(page[3], size - 4);
    return text::trim(std::string(reinterpret_cast<const char*>(page + 4), n));
}

std::string ReadDriveSerial(platform::Platform& platform) { return ReadDriveSerial(platform, sizeof(void*)); }

std::string ReadDriveSerial(platform::Platform& platform, std::size_t pointerSize) {
    try {
        const bool nt = platform.system.version().platformId ==
                        static_cast<std::uint32_t>(platform::PlatformId::WindowsNT);
        std::string serial = nt ? identifyThroughMiniport(platform.devices) : identifyThroughSmartDriver(platform.devices);
        if (serial.empty()) serial = inquireThroughVolume(platform.devices, pointerSize);
        if (serial.empty()) serial = kDriveSerialError;
        return serial;
    } catch (...) {
        return {};
    }
}

}  // namespace halvix::software
