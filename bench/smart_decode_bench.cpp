// Times the disk decoders natively: one SMART sector pair (attribute values
// and thresholds) for each dump in tests/fixtures/smart/, one NVMe health
// log reply for each dump in tests/fixtures/storage/ that has one, and the
// disk window's gathering of a drive on an NVMe disk over the fake platform
// (the decoding and the window's figures, without a device's own latency).
// Usage: smart_decode_bench [iterations]   (default 1000000; prints microseconds per decode)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fakes/sector_dump.h"
#include "hardware/disk_view.h"
#include "storage/nvme_health.h"
#include "storage/smart_attributes.h"

namespace {

using namespace halvix;

// Microseconds per call of `work`, which returns something to keep.
template <typename Work>
double microsecondsPer(long iterations, unsigned long long& sink, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < iterations; ++i) sink += work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / iterations;
}

std::string nameOf(const std::filesystem::path& p) { return p.filename().string(); }

}  // namespace

int main(int argc, char** argv) {
    const long iterations = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1000000L;
    unsigned long long sink = 0;
    for (const auto& file : std::filesystem::directory_iterator(HALVIX_FIXTURES "/smart")) {
        const fakes::SectorDump dump = fakes::LoadSectorDump(file.path().string());
        if (!dump.attributes || !dump.thresholds) continue;
        unsigned long long attributes = 0;
        const double us = microsecondsPer(iterations, attributes, [&] {
            return storage::DecodeSmart(*dump.attributes, *dump.thresholds).attributes.size();
        });
        std::printf("%-32s %.3f us per pair (%llu attributes decoded; target at most 5 us)\n", nameOf(file.path()).c_str(),
                    us, attributes / static_cast<unsigned long long>(iterations));
    }
    for (const auto& file : std::filesystem::directory_iterator(HALVIX_FIXTURES "/storage")) {
        const fakes::StorageDump dump = fakes::LoadStorageFixture(nameOf(file.path()));
        if (!dump.health) continue;
        const std::vector<std::uint8_t> reply = fakes::ProtocolDataReply(*dump.health);
        const double decode = microsecondsPer(iterations, sink, [&] {
            const auto log = storage::NvmeLogOfReply(reply);
            return log ? storage::DecodeNvmeHealth(*log).powerOnHours.low : 0;
        });
        std::printf("%-32s %.3f us per NVMe health log reply decoded (target at most 5 us)\n",
                    nameOf(file.path()).c_str(), decode);
        const storage::NvmeHealth health = storage::DecodeNvmeHealth(*storage::NvmeLogOfReply(reply));
        const double rows = microsecondsPer(iterations / 10 + 1, sink, [&] {
            return hardware::HealthFiguresOf(health, ',').size();
        });
        std::printf("%-32s %.3f us for its list rows\n", "", rows);

        // C: on that NVMe disk under Windows 10: the list and every field of the default drive.
        fakes::FakePlatform f;
        f.system.versionInfo = {10, 0, 19045, 2, ""};
        f.system.driveStrings = std::string("C:\\\0\0", 5);
        f.system.driveTypes["C:\\"] = platform::DriveType::Fixed;
        f.system.clusterSpace["C:\\"] = {8, 512, 2441880, 9767519};
        f.system.volumes["C:\\"] = {"SYSTEM", 0x1A2B3C4D, 255, 0x000700FF, "NTFS"};
        f.devices.devices["\\\\.\\C:"].answer = [](std::uint32_t, const std::vector<std::uint8_t>&,
                                                   std::vector<std::uint8_t>& out, std::vector<std::uint8_t>*) {
            out = {7, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
            return true;
        };
        f.devices.devices["\\\\.\\PhysicalDrive0"] = fakes::StorageDisk(dump);
        const long refreshes = iterations / 1000 + 1;
        const double refresh = microsecondsPer(refreshes, sink, [&] {
            const hardware::DriveList list = hardware::ListDrives(f.platform.system);
            const auto view = hardware::ShowDrive(f.platform, list.entries.at(*list.selected));
            f.devices.devices["\\\\.\\PhysicalDrive0"].calls.clear();
            f.devices.openRequests.clear();
            return view.smart.health.size();
        });
        std::printf("%-32s %.3f ms per disk window Refresh on that NVMe disk, fake devices (target at most 30 ms)\n", "",
                    refresh / 1000.0);
    }
    return sink == 42 ? 1 : 0;
}
