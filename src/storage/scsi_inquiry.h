// SCSI INQUIRY through the system's pass-through requests: one builder for
// both forms. The CD/DVD row asks for the standard data with a separate data
// buffer (SCSI_PASS_THROUGH_DIRECT); the drive serial probe asks for the unit
// serial number page with the data inside the request (SCSI_PASS_THROUGH).
// Either record's layout depends on the pointer size of the build: its
// pointer-sized field is aligned to its own size, which moves every field
// after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/scsi_pass_through.h"

namespace halvix::storage {

constexpr std::uint8_t kInquirySenseLength = 24;
constexpr std::uint32_t kInquiryTimeoutSeconds = 2;
constexpr std::uint8_t kUnitSerialNumberPage = 0x80;

// What the request asks and where its parts lie in the request buffer.
struct InquiryShape {
    std::size_t pointerSize = sizeof(void*);  // 4 or 8
    std::optional<std::uint8_t> vpdPage;      // a vital product data page (EVPD); absent: the standard data
    std::uint8_t allocationLength = 0;
    std::size_t bufferSize = 0;      // the zero-filled request buffer
    std::uint32_t senseOffset = 0;   // where the sense bytes go
    std::uint32_t dataOffset = 0;    // buffered form only; the direct form's pointer is the platform's to place
};

// The request buffer with the pass-through record at its start.
std::vector<std::uint8_t> InquiryRequest(const InquiryShape& shape);

// ---- The standard data, into a separate buffer (the CD/DVD row) ----

constexpr std::size_t kInquiryRequestBufferSize = 1024;
constexpr std::uint32_t kInquiryDataLength = 100;

struct PassThroughDirectLayout {
    std::size_t pointerSize;        // the build's, which the layout is for
    std::size_t recordSize;         // the Length field: sizeof the record
    std::size_t dataBufferOffset;   // where the data-buffer pointer goes
    std::size_t senseOffsetField;   // offset of the SenseInfoOffset field
    std::size_t cdbOffset;
    std::size_t senseBufferOffset;  // the sense bytes follow the record and a 4-byte filler
    std::uint32_t requestSize;      // bytes passed in and out: record, filler, 32 sense bytes
};

// pointerSize 4 or 8.
PassThroughDirectLayout DirectLayoutFor(std::size_t pointerSize);

// The zeroed request buffer with the INQUIRY record filled in; the data-buffer
// pointer is left zero for the platform layer to place.
std::vector<std::uint8_t> DirectInquiryRequest(const PassThroughDirectLayout& layout);

// INQUIRY data from byte 8 (vendor, then product identification) up to the
// first zero byte, or the end of the buffer.
std::string InquiryReplyText(const std::vector<std::uint8_t>& data);

// ---- The unit serial number page, inside the request (the drive serial probe) ----

// SCSI_PASS_THROUGH followed by a 32-byte sense area and a 192-byte data area.
struct PassThroughLayout {
    std::size_t recordSize;  // sizeof(SCSI_PASS_THROUGH), also the input length
    std::size_t senseOffset;
    std::size_t dataOffset;
    std::size_t bufferSize;  // data offset + 192: the output length
};
constexpr std::size_t kSerialNumberPageLength = 192;
PassThroughLayout PassThroughLayoutFor(std::size_t pointerSize);
std::vector<std::uint8_t> SerialNumberInquiryRequest(std::size_t pointerSize);

}  // namespace halvix::storage
