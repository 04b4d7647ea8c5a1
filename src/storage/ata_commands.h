// ATA commands sent through the SMART driver interface (the DFP_* requests,
// also named SMART_GET_VERSION, SMART_SEND_DRIVE_COMMAND and
// SMART_RCV_DRIVE_DATA) and through the SCSI miniport of a port. Records are
// the byte-packed SENDCMDINPARAMS / SENDCMDOUTPARAMS / GETVERSIONINPARAMS.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "storage/bytes.h"

namespace halvix::storage {

constexpr std::uint32_t kDfpGetVersion = 0x74080;
constexpr std::uint32_t kDfpSendDriveCommand = 0x7C084;
constexpr std::uint32_t kDfpReceiveDriveData = 0x7C088;
constexpr std::uint32_t kIoctlScsiMiniport = 0x4D008;
constexpr std::uint32_t kIoctlScsiMiniportIdentify = 0x1B0501;

constexpr std::size_t kSectorSize = 512;
constexpr std::size_t kGetVersionSize = 24;      // GETVERSIONINPARAMS
constexpr std::size_t kSendCmdInSize = 32;       // SENDCMDINPARAMS without its 1-byte data placeholder
constexpr std::size_t kSendCmdOutHeaderSize = 16;  // SENDCMDOUTPARAMS: buffer size and driver status
constexpr std::size_t kDriveDataOutSize = kSendCmdOutHeaderSize + kSectorSize;
constexpr std::size_t kSrbIoControlSize = 28;    // SRB_IO_CONTROL

// ATA command codes and SMART feature-register values.
constexpr std::uint8_t kAtaIdentifyDevice = 0xEC;
constexpr std::uint8_t kAtaIdentifyPacketDevice = 0xA1;
constexpr std::uint8_t kAtaSmart = 0xB0;
constexpr std::uint8_t kSmartReadAttributes = 0xD0;
constexpr std::uint8_t kSmartReadThresholds = 0xD1;
constexpr std::uint8_t kSmartEnableOperations = 0xD8;

// IDEREGS: features, sector count, sector number, cylinder low, cylinder
// high, drive/head, command, reserved.
using AtaRegisters = std::array<std::uint8_t, 8>;

// IDE devices 0 to 3: primary master, primary slave, secondary master,
// secondary slave. The drive/head register selects master or slave.
AtaRegisters IdentifyRegisters(unsigned device, bool packet);
// SMART subcommands carry the key 0x4F/0xC2 in the cylinder registers.
AtaRegisters SmartRegisters(unsigned device, std::uint8_t feature);

// SENDCMDINPARAMS at `at`: buffer size, registers, drive number; the rest stays zero.
void PutSendCmdIn(Bytes& b, std::size_t at, const AtaRegisters& registers, std::uint8_t driveNumber,
                  std::uint32_t bufferSize);
// A zeroed 32-byte SENDCMDINPARAMS.
Bytes SendCmdIn(const AtaRegisters& registers, std::uint8_t driveNumber, std::uint32_t bufferSize);

// SRB_IO_CONTROL at `at`: header length 28, the eight signature characters,
// time-out, control code, return code 0 and the length of what follows.
void PutSrbIoControl(Bytes& b, std::size_t at, std::string_view signature8, std::uint32_t timeoutSeconds,
                     std::uint32_t controlCode, std::uint32_t length);

// GETVERSIONINPARAMS.bIDEDeviceMap: bits 0-3 say a device exists, bits 4-7
// that the device of bit n - 4 is a packet (ATAPI) device.
struct IdeDeviceMap {
    std::uint8_t bits = 0;
    bool present(unsigned device) const { return device < 4 && (bits >> device & 1) != 0; }
    bool packet(unsigned device) const { return device < 4 && (bits >> (device + 4) & 1) != 0; }
};
IdeDeviceMap DeviceMapOf(const Bytes& getVersionReply);

// SENDCMDOUTPARAMS.DriverStatus.bDriverError: 0 when the driver reports no error.
bool DriverReportedError(const Bytes& sendCmdOut);

}  // namespace halvix::storage
