// libFuzzer target for the disk decoders: the IDENTIFY and SMART sectors and
// the rows made from them, the storage class driver's replies (device
// descriptor, length, geometry) and the NVMe health log's reply. Input: the
// IDENTIFY, attribute-value and threshold sectors one after the other (missing
// bytes read as 0), then one byte for the thousands separator; the whole
// input is also each storage reply. Every block is copied onto the heap at its
// exact length so that the address sanitizer sees any read past it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "hardware/disk_smart.h"
#include "storage/identify.h"
#include "storage/nvme_health.h"
#include "storage/smart_attributes.h"
#include "storage/storage_property.h"

namespace {

using halvix::storage::Sector;

std::unique_ptr<Sector> sectorAt(const std::uint8_t* data, std::size_t size, std::size_t index) {
    auto s = std::make_unique<Sector>();
    s->fill(0);
    const std::size_t from = index * s->size();
    if (from < size) std::memcpy(s->data(), data + from, std::min(s->size(), size - from));
    return s;
}

std::vector<std::uint8_t> exactCopy(const std::uint8_t* data, std::size_t size) {
    return std::vector<std::uint8_t>(data, data + size);
}

void fuzzStorageReplies(const std::uint8_t* data, std::size_t size, char separator) {
    namespace storage = halvix::storage;
    const std::vector<std::uint8_t> reply = exactCopy(data, size);
    if (const auto id = storage::DecodeDeviceDescriptor(reply)) {
        const std::size_t limit = std::min<std::size_t>(storage::get32(reply.data() + 4), reply.size());
        for (const std::string* s : {&id->vendor, &id->product, &id->revision, &id->serial})
            if (s->size() > limit) __builtin_trap();
        storage::ModelOf(*id);
        storage::BusTypeName(id->busType);
    }
    storage::DecodeLengthInfo(reply);
    storage::DecodeDiskGeometry(reply);
    const auto log = storage::NvmeLogOfReply(reply);
    if (!log) return;
    if (log->data() < reply.data() + 48 || log->data() + log->size() > reply.data() + reply.size()) __builtin_trap();
    const storage::NvmeHealth health = storage::DecodeNvmeHealth(*log);
    storage::NvmeLog copy;
    std::copy(log->begin(), log->end(), copy.begin());
    const halvix::hardware::SmartSection section = halvix::hardware::StorageSectionOf(
        {storage::StorageDeviceIdentity{}, std::nullopt, copy}, separator);
    if (section.criticalWarning != health.criticalWarning || section.health.size() < 17 || section.health.size() > 25)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto identify = sectorAt(data, size, 0);
    const auto values = sectorAt(data, size, 1);
    const auto thresholds = sectorAt(data, size, 2);
    const char separator = size > 3 * 512 ? static_cast<char>(data[3 * 512]) : ',';

    const halvix::storage::DriveIdentity id = halvix::storage::DecodeIdentify(*identify);
    if (id.model.size() > 40 || id.serial.size() > 20 || id.firmware.size() > 8) __builtin_trap();
    if (id.sizeBytes % 512 != 0 || id.sizeBytes > (std::uint64_t{1} << 48) * 512) __builtin_trap();

    const halvix::storage::SmartReport report = halvix::storage::DecodeSmart(*values, *thresholds);
    if (report.attributes.size() > 30) __builtin_trap();
    int bad = 0;
    for (const auto& a : report.attributes) {
        if (a.id == 0 || a.raw >> 48 != 0) __builtin_trap();
        bad += a.state == halvix::storage::AttributeState::FailingNow ||
               a.state == halvix::storage::AttributeState::FailedInPast;
    }
    if (bad != report.badAttributes) __builtin_trap();

    const halvix::hardware::SmartSection section =
        halvix::hardware::SmartSectionOf({*identify, 0, *values, *thresholds}, separator);
    if (section.attributes.size() != report.attributes.size()) __builtin_trap();

    fuzzStorageReplies(data, size, separator);
    return 0;
}
