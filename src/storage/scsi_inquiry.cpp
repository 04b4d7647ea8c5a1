/*
 * Builds SCSI INQUIRY requests in two forms and reads the text of a standard reply.
 * DirectInquiryRequest and SerialNumberInquiryRequest each fill an InquiryShape from a layout for
 * the given pointer size, and InquiryRequest turns that shape into a buffer. The layouts take
 * their offsets from PassThroughRecordFor, the same source InquiryRequest uses to write the
 * record, so both must be given one pointer size.
 */
#include "storage/scsi_inquiry.h"

#include "common/text.h"
#include "storage/bytes.h"

namespace halvix::storage {

std::vector<std::uint8_t> InquiryRequest(const InquiryShape& shape) {
    std::vector<std::uint8_t> b(shape.bufferSize, 0);
    // INQUIRY (SPC): byte 1 bit 0 is EVPD, byte 2 the page it asks for, byte 4 the allocation length.
    const std::uint8_t cdb[6] = {0x12, static_cast<std::uint8_t>(shape.vpdPage ? 0x01 : 0x00),
                                 shape.vpdPage.value_or(0), 0x00, shape.allocationLength, 0x00};
    PassThroughCommand command;
    // The command only views this array, which must stay alive until PutPassThrough has copied it.
    command.cdb = cdb;
    command.senseLength = kInquirySenseLength;
    command.transferLength = shape.allocationLength;
    command.timeoutSeconds = kInquiryTimeoutSeconds;
    command.senseOffset = shape.senseOffset;
    command.dataOffset = shape.dataOffset;
    PutPassThrough(b, PassThroughRecordFor(shape.pointerSize), command);
    return b;
}

PassThroughDirectLayout DirectLayoutFor(std::size_t pointerSize) {
    const PassThroughRecord r = PassThroughRecordFor(pointerSize);
    PassThroughDirectLayout l{};
    l.pointerSize = pointerSize;
    l.recordSize = r.recordSize;
    l.dataBufferOffset = r.dataField;
    l.senseOffsetField = r.senseOffsetField;
    l.cdbOffset = r.cdbOffset;
    l.senseBufferOffset = l.recordSize + 4;
    // With 8-byte pointers the record takes 56 bytes, the sense area starts at 60, and its end at
    // 92 is rounded up to 96. With 4-byte pointers the numbers are 44, 48 and 80.
    l.requestSize = static_cast<std::uint32_t>(RoundUp(l.senseBufferOffset + 32, pointerSize));
    return l;
}

std::vector<std::uint8_t> DirectInquiryRequest(const PassThroughDirectLayout& l) {
    InquiryShape shape;
    shape.pointerSize = l.pointerSize;
    shape.allocationLength = static_cast<std::uint8_t>(kInquiryDataLength);
    shape.bufferSize = kInquiryRequestBufferSize;
    shape.senseOffset = static_cast<std::uint32_t>(l.senseBufferOffset);
    return InquiryRequest(shape);
}

std::string InquiryReplyText(const std::vector<std::uint8_t>& data) {
    // Without this check the subtraction below would wrap round for a reply shorter than 8 bytes.
    if (data.size() <= 8) return {};
    return text::FromFixedField(data.data() + 8, data.size() - 8);
}

PassThroughLayout PassThroughLayoutFor(std::size_t pointerSize) {
    // The sense and data areas follow the record.
    const std::size_t record = PassThroughRecordFor(pointerSize).recordSize;
    // With 8-byte pointers: record and sense offset 56, data offset 88, buffer size 280. With
    // 4-byte pointers: 44, 76 and 268.
    return {record, record, record + 32, record + 32 + kSerialNumberPageLength};
}

std::vector<std::uint8_t> SerialNumberInquiryRequest(std::size_t pointerSize) {
    const PassThroughLayout layout = PassThroughLayoutFor(pointerSize);
    InquiryShape shape;
    shape.pointerSize = pointerSize;
    shape.vpdPage = kUnitSerialNumberPage;
    // The allocation length is a single byte; 192 fits, but a page length above 255 would be cut
    // by the cast.
    shape.allocationLength = static_cast<std::uint8_t>(kSerialNumberPageLength);
    shape.bufferSize = layout.bufferSize;
    shape.senseOffset = static_cast<std::uint32_t>(layout.senseOffset);
    shape.dataOffset = static_cast<std::uint32_t>(layout.dataOffset);
    return InquiryRequest(shape);
}

}  // namespace halvix::storage
