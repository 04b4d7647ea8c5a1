#include "storage/ata_commands.h"

#include <algorithm>

namespace halvix::storage {

namespace {
std::uint8_t driveHead(unsigned device) { return static_cast<std::uint8_t>(0xA0 | (device & 1) << 4); }
}  // namespace

AtaRegisters IdentifyRegisters(unsigned device, bool packet) {
    return {0, 1, 1, 0, 0, driveHead(device), packet ? kAtaIdentifyPacketDevice : kAtaIdentifyDevice, 0};
}

AtaRegisters SmartRegisters(unsigned device, std::uint8_t feature) {
    return {feature, 1, 1, 0x4F, 0xC2, driveHead(device), kAtaSmart, 0};
}

void PutSendCmdIn(Bytes& b, std::size_t at, const AtaRegisters& registers, std::uint8_t driveNumber,
                  std::uint32_t bufferSize) {
    Put32(b, at, bufferSize);
    std::copy(registers.begin(), registers.end(), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
    b[at + 12] = driveNumber;
}

Bytes SendCmdIn(const AtaRegisters& registers, std::uint8_t driveNumber, std::uint32_t bufferSize) {
    Bytes b(kSendCmdInSize, 0);
    PutSendCmdIn(b, 0, registers, driveNumber, bufferSize);
    return b;
}

void PutSrbIoControl(Bytes& b, std::size_t at, std::string_view signature8, std::uint32_t timeoutSeconds,
                     std::uint32_t controlCode, std::uint32_t length) {
    Put32(b, at, kSrbIoControlSize);
    for (std::size_t i = 0; i < 8; ++i) b[at + 4 + i] = i < signature8.size() ? static_cast<std::uint8_t>(signature8[i]) : 0;
    Put32(b, at + 12, timeoutSeconds);
    Put32(b, at + 16, controlCode);
    Put32(b, at + 20, 0);
    Put32(b, at + 24, length);
}

IdeDeviceMap DeviceMapOf(const Bytes& reply) { return {reply.size() > 3 ? reply[3] : std::uint8_t{0}}; }

bool DriverReportedError(const Bytes& out) { return out.size() <= 4 || out[4] != 0; }

}  // namespace halvix::storage
