// The first hard disk's serial number, asked of the disk itself: ATA IDENTIFY
// of the primary master, then the SCSI unit serial number page of drive C:.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "storage/ata_commands.h"
#include "storage/identify.h"
#include "storage/scsi_inquiry.h"
#include "storage/scsi_pass_through.h"

namespace halvix::software {

// Device I/O control codes of the requests.
using storage::kDfpReceiveDriveData;
using storage::kIoctlScsiMiniport;
using storage::kIoctlScsiMiniportIdentify;
using storage::kIoctlScsiPassThrough;

constexpr const char* kDriveSerialError = "Error!";

// The serial number, "Error!" when every method failed, empty text when an
// exception interrupted the probe.
std::string ReadDriveSerial(platform::Platform& platform);
// The same for a build whose pointers are `pointerSize` bytes: the SCSI
// pass-through record holds a pointer-sized field, so its layout differs
// between 32-bit and 64-bit programs.
std::string ReadDriveSerial(platform::Platform& platform, std::size_t pointerSize);

// The request records, zero-filled apart from the fields they set.
std::vector<std::uint8_t> MiniportIdentifyRequest();      // 572 bytes, in and out
std::vector<std::uint8_t> SmartIdentifyRequest();         // 32 bytes
constexpr std::uint32_t kMiniportBufferSize = 572;
constexpr std::uint32_t kSmartOutputSize = 528;
constexpr std::size_t kMiniportSerialOffset = 64;  // IDENTIFY data from 44, serial at its byte 20
constexpr std::size_t kSmartSerialOffset = 36;     // IDENTIFY data from 16

using storage::PassThroughLayout;
using storage::PassThroughLayoutFor;
using storage::SerialNumberInquiryRequest;

using storage::IdentifyString;

// The serial number text of a unit serial number page (VPD page 0x80); empty
// for another page. The page length is held to the bytes that were returned.
std::string UnitSerialNumber(const std::uint8_t* page, std::size_t size);

}  // namespace halvix::software
