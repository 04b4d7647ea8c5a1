/*
 * Computes where the pass-through record's fields lie for a pointer size and writes a command into
 * them.
 */
#include "storage/scsi_pass_through.h"

#include <algorithm>

namespace halvix::storage {

PassThroughRecord PassThroughRecordFor(std::size_t pointerSize) {
    PassThroughRecord r{};
    // The fixed fields end at byte 20. With 8-byte pointers the offsets are 24, 32 and 36, and the
    // size 52 is padded to 56; with 4-byte pointers they are 20, 24 and 28, and the size is 44.
    r.dataField = RoundUp(20, pointerSize);
    r.senseOffsetField = r.dataField + pointerSize;
    r.cdbOffset = r.senseOffsetField + 4;
    r.recordSize = RoundUp(r.cdbOffset + 16, pointerSize);
    return r;
}

void PutPassThrough(Bytes& b, const PassThroughRecord& record, const PassThroughCommand& command) {
    // The record has room for 16 command bytes; the length byte and the copy share this limit.
    const std::size_t cdbLength = std::min<std::size_t>(command.cdb.size(), 16);
    Put16(b, 0, static_cast<std::uint16_t>(record.recordSize));
    b[6] = static_cast<std::uint8_t>(cdbLength);
    b[7] = command.senseLength;
    b[8] = kScsiIoctlDataIn;
    Put32(b, 12, command.transferLength);
    Put32(b, 16, command.timeoutSeconds);
    // The low half of a 64-bit offset; the high half stays 0.
    Put32(b, record.dataField, command.dataOffset);
    Put32(b, record.senseOffsetField, command.senseOffset);
    std::copy_n(command.cdb.begin(), cdbLength, b.begin() + static_cast<std::ptrdiff_t>(record.cdbOffset));
}

}  // namespace halvix::storage
