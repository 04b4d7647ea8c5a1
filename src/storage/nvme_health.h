// The NVMe SMART / Health Information log (log page 02h, 512 bytes), asked
// through IOCTL_STORAGE_QUERY_PROPERTY with a protocol-specific property
// (Windows 10 and later), and decoded from the layout of the NVMe base
// specification.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "storage/bytes.h"

namespace halvix::storage {

constexpr std::size_t kNvmeLogSize = 512;
constexpr std::uint32_t kNvmeHealthLogPage = 2;
// STORAGE_PROTOCOL_TYPE ProtocolTypeNvme, STORAGE_PROTOCOL_NVME_DATA_TYPE NVMeDataTypeLogPage.
constexpr std::uint32_t kProtocolTypeNvme = 3;
constexpr std::uint32_t kNvmeDataTypeLogPage = 2;
// STORAGE_PROTOCOL_SPECIFIC_DATA: ten 32-bit fields.
constexpr std::uint32_t kProtocolSpecificDataSize = 40;
// The query: PropertyId, QueryType, then the protocol-specific data and room for the log.
constexpr std::uint32_t kNvmeLogQuerySize = 8 + kProtocolSpecificDataSize + kNvmeLogSize;

// The request for log page 2 with the given property
// (kStorageDeviceProtocolSpecificProperty or kStorageAdapterProtocolSpecificProperty);
// the same buffer size comes back.
Bytes NvmeHealthLogQuery(std::uint32_t propertyId);

// The log inside a STORAGE_PROTOCOL_DATA_DESCRIPTOR reply: Version and Size
// must name the 48-byte descriptor, and the data's offset (from the
// protocol-specific data at byte 8) and length must lie within the reply.
// nullopt otherwise.
std::optional<std::span<const std::uint8_t, kNvmeLogSize>> NvmeLogOfReply(std::span<const std::uint8_t> reply);

// A 128-bit counter of the log, little-endian.
struct Counter128 {
    std::uint64_t low = 0, high = 0;
    bool fits64() const { return high == 0; }
};
// Its decimal digits, grouped by the separator.
std::string CounterText(const Counter128& c, char separator);

struct NvmeHealth {
    std::uint8_t criticalWarning = 0;   // bit 0 spare, 1 temperature, 2 reliability, 3 read-only, 4 backup, 5 PMR
    std::uint16_t compositeKelvin = 0;  // 0: not reported
    std::uint8_t availableSpare = 0, availableSpareThreshold = 0, percentageUsed = 0;  // percent
    Counter128 dataUnitsRead, dataUnitsWritten;  // units of 1,000 512-byte blocks
    Counter128 hostReadCommands, hostWriteCommands;
    Counter128 controllerBusyMinutes, powerCycles, powerOnHours, unsafeShutdowns, mediaErrors, errorLogEntries;
    std::uint32_t warningTemperatureMinutes = 0, criticalTemperatureMinutes = 0;
    std::array<std::uint16_t, 8> sensorKelvin{};  // 0: that sensor is not reported
};

NvmeHealth DecodeNvmeHealth(std::span<const std::uint8_t, kNvmeLogSize> log);

// The name of each critical warning bit 0-7.
const char* CriticalWarningName(unsigned bit);

}  // namespace halvix::storage
