// SCSI_PASS_THROUGH and SCSI_PASS_THROUGH_DIRECT: one layout for both. The
// first carries a ULONG_PTR DataBufferOffset where the second has a PVOID
// DataBuffer; either field is pointer-sized and aligned to its own size,
// which moves every field after it and pads the record in 64-bit programs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "storage/bytes.h"

namespace halvix::storage {

constexpr std::uint32_t kIoctlScsiPassThrough = 0x4D004;
constexpr std::uint32_t kIoctlScsiPassThroughDirect = 0x4D014;
constexpr std::uint8_t kScsiIoctlDataIn = 1;

struct PassThroughRecord {
    std::size_t recordSize;        // sizeof the record: its Length field
    std::size_t dataField;         // DataBufferOffset or DataBuffer
    std::size_t senseOffsetField;  // SenseInfoOffset
    std::size_t cdbOffset;         // Cdb[16]
};

// pointerSize 4 or 8. Length(2) ScsiStatus PathId TargetId Lun CdbLength
// SenseInfoLength DataIn, DataTransferLength at 12 and TimeOutValue at 16 do
// not depend on it.
PassThroughRecord PassThroughRecordFor(std::size_t pointerSize);

// What a request writes into the record; PathId, TargetId and Lun stay 0 (the
// opened device's own unit answers).
struct PassThroughCommand {
    std::span<const std::uint8_t> cdb;  // at most 16 bytes
    std::uint8_t senseLength = 0;
    std::uint32_t transferLength = 0;
    std::uint32_t timeoutSeconds = 0;
    std::uint32_t senseOffset = 0;
    std::uint32_t dataOffset = 0;  // buffered form only; the direct form's pointer is placed by the platform
};

// Writes the record at the start of `b` (which must hold recordSize bytes),
// data from the device.
void PutPassThrough(Bytes& b, const PassThroughRecord& record, const PassThroughCommand& command);

}  // namespace halvix::storage
