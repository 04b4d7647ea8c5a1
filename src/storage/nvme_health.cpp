/*
 * Builds the request for an NVMe health log, finds the log in the reply and decodes it. The
 * request and the reply share one shape: 8 header bytes, 40 bytes of protocol-specific data, then
 * the log. NvmeLogOfReply checks sizes and offsets and returns a view into the caller's reply,
 * which must outlive it. DecodeNvmeHealth copies the fields out of that view, and CounterText
 * prints its 128-bit counters.
 */
#include "storage/nvme_health.h"

#include "common/text.h"
#include "storage/storage_property.h"

namespace halvix::storage {

namespace {

// STORAGE_PROTOCOL_DATA_DESCRIPTOR: Version, Size (both 48), then the
// protocol-specific data: ProtocolType, DataType, RequestValue, RequestSubValue,
// ProtocolDataOffset, ProtocolDataLength, FixedProtocolReturnData, three more sub-values.
constexpr std::size_t kDescriptorSize = 8 + kProtocolSpecificDataSize;
constexpr std::size_t kSpecificData = 8;
// Counted from the start of the reply: the offset field lies at byte 24 and the length field at
// byte 28.
constexpr std::size_t kDataOffsetField = kSpecificData + 16;
constexpr std::size_t kDataLengthField = kSpecificData + 20;

// The low eight bytes come first, so p must have 16 readable bytes.
Counter128 counterAt(const std::uint8_t* p) { return {getLittleEndian(p, 8), getLittleEndian(p + 8, 8)}; }

// The index is the bit number in the critical warning byte, so the order must not change.
constexpr const char* kWarningNames[8] = {
    "Available spare below threshold", "Temperature past a threshold", "Reliability degraded",
    "Media read-only",                 "Volatile memory backup failed", "Persistent memory region read-only",
    "Reserved bit 6",                  "Reserved bit 7",
};

}  // namespace

Bytes NvmeHealthLogQuery(std::uint32_t propertyId) {
    // 8 + 40 + 512 = 560 bytes; the fields not written below stay zero.
    Bytes b(kNvmeLogQuerySize, 0);
    Put32(b, 0, propertyId);  // QueryType 0: standard query
    Put32(b, kSpecificData, kProtocolTypeNvme);
    Put32(b, kSpecificData + 4, kNvmeDataTypeLogPage);
    Put32(b, kSpecificData + 8, kNvmeHealthLogPage);
    // The log follows the protocol-specific data.
    Put32(b, kSpecificData + 16, kProtocolSpecificDataSize);
    Put32(b, kSpecificData + 20, kNvmeLogSize);
    return b;
}

std::optional<std::span<const std::uint8_t, kNvmeLogSize>> NvmeLogOfReply(std::span<const std::uint8_t> reply) {
    if (reply.size() < kDescriptorSize) return std::nullopt;
    if (get32(reply.data()) != kDescriptorSize || get32(reply.data() + 4) != kDescriptorSize) return std::nullopt;
    // Held in 64 bits so that the sums below cannot wrap: an offset of 0xFFFFFFFF gives 4294967303
    // and fails the size check instead of pointing back into the reply.
    const std::uint64_t offset = get32(reply.data() + kDataOffsetField);
    const std::uint64_t length = get32(reply.data() + kDataLengthField);
    // The data may not overlap the protocol-specific data it is described by.
    if (offset < kProtocolSpecificDataSize || length < kNvmeLogSize) return std::nullopt;
    // The offset counts from byte 8, not from the start of the reply. The smallest one accepted,
    // 40, puts the log at byte 48, and the reply must then hold at least 560 bytes.
    const std::uint64_t at = kSpecificData + offset;
    if (at + kNvmeLogSize > reply.size()) return std::nullopt;
    return reply.subspan(static_cast<std::size_t>(at)).first<kNvmeLogSize>();
}

std::string CounterText(const Counter128& c, char separator) {
    if (c.fits64()) return text::GroupThousands(c.low, separator);
    // Long division by ten over four 32-bit limbs, most significant first.
    std::uint32_t limbs[4] = {static_cast<std::uint32_t>(c.high >> 32), static_cast<std::uint32_t>(c.high),
                              static_cast<std::uint32_t>(c.low >> 32), static_cast<std::uint32_t>(c.low)};
    std::string reversed;
    bool nonZero = true;
    while (nonZero) {
        std::uint64_t remainder = 0;
        nonZero = false;
        // One pass divides the whole number by ten and leaves its last digit in remainder. For
        // 2^64 the limbs are 0, 1, 0, 0: the remainders run 0, 1, 6, 6, and 6 is the last digit of
        // 18446744073709551616.
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t value = remainder << 32 | limb;
            // The remainder carried in is at most 9, so value is below 10 * 2^32 and the quotient
            // fits the limb.
            limb = static_cast<std::uint32_t>(value / 10);
            remainder = value % 10;
            nonZero = nonZero || limb != 0;
        }
        reversed.push_back(static_cast<char>('0' + remainder));
    }
    // The digits were produced lowest first, so they are turned round before grouping.
    return text::groupDigits(std::string(reversed.rbegin(), reversed.rend()), separator);
}

NvmeHealth DecodeNvmeHealth(std::span<const std::uint8_t, kNvmeLogSize> log) {
    const std::uint8_t* p = log.data();
    NvmeHealth h;
    h.criticalWarning = p[0];
    h.compositeKelvin = get16(p + 1);
    h.availableSpare = p[3];
    h.availableSpareThreshold = p[4];
    h.percentageUsed = p[5];
    h.dataUnitsRead = counterAt(p + 32);
    h.dataUnitsWritten = counterAt(p + 48);
    h.hostReadCommands = counterAt(p + 64);
    h.hostWriteCommands = counterAt(p + 80);
    h.controllerBusyMinutes = counterAt(p + 96);
    h.powerCycles = counterAt(p + 112);
    h.powerOnHours = counterAt(p + 128);
    h.unsafeShutdowns = counterAt(p + 144);
    h.mediaErrors = counterAt(p + 160);
    h.errorLogEntries = counterAt(p + 176);
    h.warningTemperatureMinutes = get32(p + 192);
    h.criticalTemperatureMinutes = get32(p + 196);
    for (std::size_t i = 0; i < h.sensorKelvin.size(); ++i) h.sensorKelvin[i] = get16(p + 200 + 2 * i);
    return h;
}

const char* CriticalWarningName(unsigned bit) { return bit < 8 ? kWarningNames[bit] : ""; }

}  // namespace halvix::storage
