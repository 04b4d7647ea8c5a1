#include "fakes/sector_dump.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "storage/ata_commands.h"
#include "storage/nvme_health.h"
#include "storage/storage_property.h"

namespace halvix::fakes {

HexSections ParseHexSections(const std::string& text, std::size_t maxSection) {
    HexSections sections;
    std::vector<std::uint8_t>* section = nullptr;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::string first;
        if (!(in >> first)) continue;
        if (first.front() == '[') {
            if (first.back() != ']') throw std::runtime_error("line " + std::to_string(number));
            section = &sections[first.substr(1, first.size() - 2)];
            continue;
        }
        if (!section || first.back() != ':') throw std::runtime_error("line " + std::to_string(number));
        std::size_t at = std::stoul(first.substr(0, first.size() - 1), nullptr, 16);
        std::string byte;
        while (in >> byte) {
            if (at >= maxSection) throw std::runtime_error("past the section's room at line " + std::to_string(number));
            if (section->size() <= at) section->resize(at + 1, 0);
            (*section)[at++] = static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16));
        }
    }
    return sections;
}

SectorDump ParseSectorDump(const std::string& text) {
    SectorDump dump;
    for (const auto& [name, bytes] : ParseHexSections(text, 512)) {
        std::optional<storage::Sector>* sector = nullptr;
        if (name == "identify") sector = &dump.identify;
        else if (name == "attributes") sector = &dump.attributes;
        else if (name == "thresholds") sector = &dump.thresholds;
        else throw std::runtime_error("unknown section [" + name + "]");
        *sector = storage::Sector{};
        std::copy(bytes.begin(), bytes.end(), (*sector)->begin());
    }
    return dump;
}

namespace {

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot open " + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

SectorDump LoadSectorDump(const std::string& path) { return ParseSectorDump(fileText(path)); }

SectorDump LoadSmartFixture(const std::string& name) {
    return LoadSectorDump(std::string(HALVIX_FIXTURES) + "/smart/" + name);
}

FakeDevice SmartDisk(const SectorDump& dump, std::uint8_t deviceMap, unsigned device) {
    FakeDevice d;
    d.answer = [dump, deviceMap, device](std::uint32_t code, const std::vector<std::uint8_t>& in,
                                         std::vector<std::uint8_t>& out, std::vector<std::uint8_t>*) {
        if (code == storage::kDfpGetVersion) {
            if (out.size() < storage::kGetVersionSize) return false;
            out[0] = 1;  // version
            out[3] = deviceMap;
            return true;
        }
        if (in.size() < storage::kSendCmdInSize || in[12] != device) return false;
        const std::uint8_t features = in[4], command = in[10];
        if (code == storage::kDfpSendDriveCommand) return command == storage::kAtaSmart;
        if (code != storage::kDfpReceiveDriveData || out.size() < storage::kDriveDataOutSize) return false;
        const std::optional<storage::Sector>* sector = nullptr;
        if (command == storage::kAtaIdentifyDevice || command == storage::kAtaIdentifyPacketDevice)
            sector = &dump.identify;
        else if (command == storage::kAtaSmart && features == storage::kSmartReadAttributes)
            sector = &dump.attributes;
        else if (command == storage::kAtaSmart && features == storage::kSmartReadThresholds)
            sector = &dump.thresholds;
        if (!sector || !*sector) return false;
        std::copy((*sector)->begin(), (*sector)->end(), out.begin() + storage::kSendCmdOutHeaderSize);
        return true;
    };
    return d;
}

}  // namespace halvix::fakes

namespace halvix::fakes {

StorageDump ParseStorageDump(const std::string& text) {
    StorageDump dump;
    for (auto& [name, bytes] : ParseHexSections(text, 4096)) {
        if (name == "descriptor") dump.descriptor = bytes;
        else if (name == "length") dump.length = bytes;
        else if (name == "geometry") dump.geometry = bytes;
        else if (name == "health") {
            if (bytes.size() > storage::kNvmeLogSize) throw std::runtime_error("[health] past 512 bytes");
            bytes.resize(storage::kNvmeLogSize, 0);
            dump.health = bytes;
        } else throw std::runtime_error("unknown section [" + name + "]");
    }
    return dump;
}

StorageDump LoadStorageFixture(const std::string& name) {
    return ParseStorageDump(fileText(std::string(HALVIX_FIXTURES) + "/storage/" + name));
}

std::vector<std::uint8_t> ProtocolDataReply(const std::vector<std::uint8_t>& log) {
    // STORAGE_PROTOCOL_DATA_DESCRIPTOR: Version and Size 48, then the
    // protocol-specific data with the log right after it.
    std::vector<std::uint8_t> reply(48 + log.size(), 0);
    storage::Put32(reply, 0, 48);
    storage::Put32(reply, 4, 48);
    storage::Put32(reply, 8, storage::kProtocolTypeNvme);
    storage::Put32(reply, 12, storage::kNvmeDataTypeLogPage);
    storage::Put32(reply, 16, storage::kNvmeHealthLogPage);
    storage::Put32(reply, 24, storage::kProtocolSpecificDataSize);
    storage::Put32(reply, 28, static_cast<std::uint32_t>(log.size()));
    std::copy(log.begin(), log.end(), reply.begin() + 48);
    return reply;
}

FakeDevice StorageDisk(const StorageDump& dump, std::uint32_t healthProperty) {
    FakeDevice d;
    d.answer = [dump, healthProperty](std::uint32_t code, const std::vector<std::uint8_t>& in,
                                      std::vector<std::uint8_t>& out, std::vector<std::uint8_t>*) {
        const auto give = [&out](const std::optional<std::vector<std::uint8_t>>& bytes) {
            if (!bytes) return false;
            std::fill(out.begin(), out.end(), 0);
            std::copy_n(bytes->begin(), std::min(bytes->size(), out.size()), out.begin());
            return true;
        };
        if (code == storage::kIoctlDiskGetLengthInfo) return give(dump.length);
        if (code == storage::kIoctlDiskGetDriveGeometry) return give(dump.geometry);
        if (code != storage::kIoctlStorageQueryProperty || in.size() < storage::kPropertyQuerySize) return false;
        const std::uint32_t property = storage::get32(in.data());
        if (property == storage::kStorageDeviceProperty) return give(dump.descriptor);
        // Only log page 2 of the NVMe protocol, asked with the one property the driver answers.
        if (property != healthProperty || !dump.health || in.size() < storage::kNvmeLogQuerySize ||
            storage::get32(in.data() + 8) != storage::kProtocolTypeNvme ||
            storage::get32(in.data() + 12) != storage::kNvmeDataTypeLogPage ||
            storage::get32(in.data() + 16) != storage::kNvmeHealthLogPage)
            return false;
        return give(ProtocolDataReply(*dump.health));
    };
    return d;
}

}  // namespace halvix::fakes
