#include "summary/scsi_inquiry.h"

#include "common/text.h"

namespace halvix::summary {

namespace {

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

PassThroughDirectLayout passThroughDirectLayout(std::size_t pointerSize) {
    // Length(2) ScsiStatus PathId TargetId Lun CdbLength SenseInfoLength DataIn,
    // then DataTransferLength at 12 and TimeOutValue at 16, all pointer-independent.
    PassThroughDirectLayout l{};
    l.dataBufferOffset = roundUp(20, pointerSize);
    l.senseOffsetField = l.dataBufferOffset + pointerSize;
    l.cdbOffset = l.senseOffsetField + 4;
    l.recordSize = roundUp(l.cdbOffset + 16, pointerSize);
    l.senseBufferOffset = l.recordSize + 4;
    l.requestSize = static_cast<std::uint32_t>(roundUp(l.senseBufferOffset + 32, pointerSize));
    return l;
}

std::vector<std::uint8_t> inquiryRequest(const PassThroughDirectLayout& l) {
    std::vector<std::uint8_t> b(kInquiryRequestBufferSize, 0);
    put16(b, 0, static_cast<std::uint32_t>(l.recordSize));
    // PathId, TargetId and Lun stay 0: the drive's own device answers.
    b[6] = 6;   // CdbLength: a 6-byte command
    b[7] = 24;  // SenseInfoLength
    b[8] = 1;   // DataIn: SCSI_IOCTL_DATA_IN
    put32(b, 12, kInquiryDataLength);
    put32(b, 16, 2);  // TimeOutValue in seconds
    put32(b, l.senseOffsetField, static_cast<std::uint32_t>(l.senseBufferOffset));
    b[l.cdbOffset] = 0x12;  // INQUIRY
    b[l.cdbOffset + 4] = static_cast<std::uint8_t>(kInquiryDataLength);  // allocation length
    return b;
}

std::string inquiryReplyText(const std::vector<std::uint8_t>& data) {
    if (data.size() <= 8) return {};
    return text::fromFixedField(data.data() + 8, data.size() - 8);
}

}  // namespace halvix::summary
