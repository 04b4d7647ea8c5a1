// The bytes that the SMART driver and the volume receive.
#include <gtest/gtest.h>

#include "fakes/sector_dump.h"
#include "hardware/disk_smart.h"
#include "storage/ata_commands.h"
#include "storage/device_number.h"
#include "storage/smart_drive.h"

namespace halvix::storage {
namespace {

using Call = fakes::FakeDevice::Call;
using Bytes = std::vector<std::uint8_t>;

// A 32-byte SENDCMDINPARAMS spelt out: buffer size, the eight registers, drive number.
Bytes sendCmdIn(std::uint32_t bufferSize, std::array<std::uint8_t, 8> registers, std::uint8_t drive) {
    Bytes b(32, 0);
    for (int i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(bufferSize >> (8 * i));
    std::copy(registers.begin(), registers.end(), b.begin() + 4);
    b[12] = drive;
    return b;
}

void expectCall(const Call& call, std::uint32_t code, const Bytes& in, std::uint32_t outSize, const char* what) {
    EXPECT_EQ(call.code, code) << what;
    EXPECT_EQ(call.in, in) << what;
    EXPECT_EQ(call.outSize, outSize) << what;
}

TEST(ReadDriveSectors, NtRequestsOfThePrimaryMaster) {
    fakes::FakePlatform f;
    const fakes::SectorDump dump = fakes::LoadSmartFixture("healthy_disk.hex");
    f.devices.devices["\\\\.\\PhysicalDrive2"] = fakes::SmartDisk(dump);

    const DriveSectors s = ReadDriveSectors(f.platform.devices, true, 2);
    EXPECT_EQ(s.identify, dump.identify);
    EXPECT_EQ(s.attributes, dump.attributes);
    EXPECT_EQ(s.thresholds, dump.thresholds);

    ASSERT_EQ(f.devices.openRequests.size(), 1u);
    EXPECT_EQ(f.devices.openRequests[0].path, "\\\\.\\PhysicalDrive2");
    EXPECT_EQ(f.devices.openRequests[0].access, 0xC0000000u);
    EXPECT_EQ(f.devices.openRequests[0].share, 3u);
    EXPECT_EQ(f.devices.openRequests[0].disposition, 3u);

    const auto& calls = f.devices.devices["\\\\.\\PhysicalDrive2"].calls;
    ASSERT_EQ(calls.size(), 5u);
    expectCall(calls[0], 0x74080, {}, 24, "DFP_GET_VERSION");
    expectCall(calls[1], 0x7C084, sendCmdIn(0, {0xD8, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0, 0}, 0), 16, "SMART ENABLE");
    expectCall(calls[2], 0x7C088, sendCmdIn(512, {0, 1, 1, 0, 0, 0xA0, 0xEC, 0}, 0), 528, "IDENTIFY DEVICE");
    expectCall(calls[3], 0x7C088, sendCmdIn(512, {0xD0, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0, 0}, 0), 528, "READ DATA");
    expectCall(calls[4], 0x7C088, sendCmdIn(512, {0xD1, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0, 0}, 0), 528,
               "READ THRESHOLDS");
    EXPECT_EQ(f.devices.devices["\\\\.\\PhysicalDrive2"].closes, 1);
}

TEST(ReadDriveSectors, NineXTriesEachPresentDeviceUntilOneIdentifies) {
    fakes::FakePlatform f;
    const fakes::SectorDump dump = fakes::LoadSmartFixture("failing_disk.hex");
    // Devices 1 (primary slave) and 2 (secondary master) present; only 2 answers.
    f.devices.devices["\\\\.\\SMARTVSD"] = fakes::SmartDisk(dump, 0x06, 2);

    const DriveSectors s = ReadDriveSectors(f.platform.devices, false, 7);
    EXPECT_EQ(s.device, 2u);
    EXPECT_EQ(s.identify, dump.identify);
    EXPECT_EQ(s.attributes, dump.attributes);

    ASSERT_EQ(f.devices.openRequests.size(), 1u);
    EXPECT_EQ(f.devices.openRequests[0].path, "\\\\.\\SMARTVSD");  // the number is not used
    EXPECT_EQ(f.devices.openRequests[0].access, 0u);
    EXPECT_EQ(f.devices.openRequests[0].share, 0u);
    EXPECT_EQ(f.devices.openRequests[0].disposition, 1u);

    const auto& calls = f.devices.devices["\\\\.\\SMARTVSD"].calls;
    ASSERT_EQ(calls.size(), 7u);
    expectCall(calls[1], 0x7C084, sendCmdIn(0, {0xD8, 1, 1, 0x4F, 0xC2, 0xB0, 0xB0, 0}, 1), 16, "enable, slave");
    expectCall(calls[2], 0x7C088, sendCmdIn(512, {0, 1, 1, 0, 0, 0xB0, 0xEC, 0}, 1), 528, "identify, slave");
    expectCall(calls[3], 0x7C084, sendCmdIn(0, {0xD8, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0, 0}, 2), 16, "enable, device 2");
    expectCall(calls[4], 0x7C088, sendCmdIn(512, {0, 1, 1, 0, 0, 0xA0, 0xEC, 0}, 2), 528, "identify, device 2");
    expectCall(calls[5], 0x7C088, sendCmdIn(512, {0xD0, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0, 0}, 2), 528, "data, device 2");
    expectCall(calls[6], 0x7C088, sendCmdIn(512, {0xD1, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0, 0}, 2), 528,
               "thresholds, device 2");
}

TEST(ReadDriveSectors, PacketDeviceGetsIdentifyPacketAndNoSmartEnable) {
    fakes::FakePlatform f;
    fakes::SectorDump dump = fakes::LoadSmartFixture("no_temperature.hex");
    dump.attributes.reset();  // a CD drive has no SMART data
    f.devices.devices["\\\\.\\PhysicalDrive0"] = fakes::SmartDisk(dump, 0x11, 0);

    const DriveSectors s = ReadDriveSectors(f.platform.devices, true, 0);
    EXPECT_TRUE(s.identify.has_value());
    EXPECT_FALSE(s.attributes.has_value());
    EXPECT_FALSE(s.thresholds.has_value());
    const auto& calls = f.devices.devices["\\\\.\\PhysicalDrive0"].calls;
    ASSERT_EQ(calls.size(), 3u);
    expectCall(calls[1], 0x7C088, sendCmdIn(512, {0, 1, 1, 0, 0, 0xA0, 0xA1, 0}, 0), 528, "IDENTIFY PACKET DEVICE");
    EXPECT_EQ(calls[2].in[4], 0xD0);  // the thresholds are not asked once the values failed
}

TEST(ReadDriveSectors, NothingAnswers) {
    struct Case {
        const char* name;
        bool opens;
        std::uint8_t deviceMap;
        bool versionAnswers;
        std::size_t calls;
    } cases[] = {
        {"does not open", false, 0x01, true, 0},
        {"no version", true, 0x01, false, 1},
        {"no device in the map", true, 0x00, true, 1},
        {"identify fails on every device", true, 0x0F, true, 9},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        if (c.opens) {
            fakes::FakeDevice d = fakes::SmartDisk({}, c.deviceMap, 0);  // no sectors: every read fails
            if (!c.versionAnswers) d.answer = [](auto...) { return false; };
            f.devices.devices["\\\\.\\PhysicalDrive0"] = d;
        }
        const DriveSectors s = ReadDriveSectors(f.platform.devices, true, 0);
        EXPECT_FALSE(s.identify.has_value()) << c.name;
        EXPECT_FALSE(s.attributes.has_value()) << c.name;
        if (c.opens) {
            EXPECT_EQ(f.devices.devices["\\\\.\\PhysicalDrive0"].calls.size(), c.calls) << c.name;
        }
    }
}

TEST(ReadDriveSectors, DriverErrorInTheReplyCountsAsFailure) {
    fakes::FakePlatform f;
    fakes::FakeDevice d = fakes::SmartDisk(fakes::LoadSmartFixture("healthy_disk.hex"));
    auto inner = d.answer;
    d.answer = [inner](std::uint32_t code, const Bytes& in, Bytes& out, Bytes* data) {
        const bool ok = inner(code, in, out, data);
        if (code == kDfpReceiveDriveData) out[4] = 1;  // bDriverError: SMART_IDE_ERROR
        return ok;
    };
    f.devices.devices["\\\\.\\PhysicalDrive0"] = d;
    EXPECT_FALSE(ReadDriveSectors(f.platform.devices, true, 0).identify.has_value());
}

TEST(QueryDeviceNumber, OpensTheVolumeWithoutAccessAndReadsTheRecord) {
    fakes::FakePlatform f;
    fakes::FakeDevice volume;
    volume.answer = [](std::uint32_t, const Bytes&, Bytes& out, Bytes*) {
        out = {7, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
        return true;
    };
    f.devices.devices["\\\\.\\E:"] = volume;
    const auto n = QueryDeviceNumber(f.platform.devices, 'E');
    ASSERT_TRUE(n.has_value());
    EXPECT_EQ(n->deviceType, 7u);
    EXPECT_EQ(n->deviceNumber, 1u);
    EXPECT_EQ(n->partitionNumber, 2u);
    ASSERT_EQ(f.devices.openRequests.size(), 1u);
    EXPECT_EQ(f.devices.openRequests[0].access, 0u);
    EXPECT_EQ(f.devices.openRequests[0].share, 3u);
    EXPECT_EQ(f.devices.openRequests[0].disposition, 3u);
    const auto& calls = f.devices.devices["\\\\.\\E:"].calls;
    ASSERT_EQ(calls.size(), 1u);
    expectCall(calls[0], 0x2D1080, {}, 12, "IOCTL_STORAGE_GET_DEVICE_NUMBER");
    EXPECT_EQ(f.devices.devices["\\\\.\\E:"].closes, 1);
}

}  // namespace
}  // namespace halvix::storage

namespace halvix::hardware {
namespace {

using platform::DriveType;
using Bytes = std::vector<std::uint8_t>;

fakes::FakeDevice volumeOnDisk(std::uint32_t type, std::uint32_t disk) {
    fakes::FakeDevice v;
    v.answer = [type, disk](std::uint32_t code, const Bytes&, Bytes& out, Bytes*) {
        if (code != storage::kIoctlStorageGetDeviceNumber) return false;
        out = {static_cast<std::uint8_t>(type), 0, 0, 0, static_cast<std::uint8_t>(disk), 0, 0, 0, 1, 0, 0, 0};
        return true;
    };
    return v;
}

TEST(PhysicalDiskOfDrive, TheVolumeSaysWhichDiskWhereTheSystemCanTell) {
    const platform::VersionInfo xp{5, 1, 2600, 2, ""}, nt4{4, 0, 1381, 2, ""}, me{4, 90, 0, 1, ""};
    struct Case {
        const char* name;
        platform::VersionInfo version;
        char letter;
        DriveType type;
        std::optional<unsigned> disk;
        std::size_t opens;
    } cases[] = {
        {"XP: second partition of disk 0", xp, 'E', DriveType::Fixed, 0u, 1},
        {"XP: first partition of disk 1", xp, 'D', DriveType::Fixed, 1u, 1},
        {"XP: the volume answers no number", xp, 'F', DriveType::Fixed, std::nullopt, 1},
        {"XP: the volume is not on a disk", xp, 'G', DriveType::Fixed, std::nullopt, 1},
        {"XP: CD drive", xp, 'H', DriveType::CdRom, std::nullopt, 0},
        {"XP: removable", xp, 'A', DriveType::Removable, std::nullopt, 0},
        {"XP: network drive", xp, 'N', DriveType::Remote, std::nullopt, 0},
        {"NT 4: the letter rule", nt4, 'E', DriveType::Fixed, 2u, 0},
        {"Me: the letter rule", me, 'D', DriveType::Fixed, 1u, 0},
        {"Me: CD drive", me, 'D', DriveType::CdRom, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        f.system.versionInfo = c.version;
        f.devices.devices["\\\\.\\E:"] = volumeOnDisk(7, 0);
        f.devices.devices["\\\\.\\D:"] = volumeOnDisk(7, 1);
        f.devices.devices["\\\\.\\F:"] = fakes::FakeDevice{};  // opens, the request fails
        f.devices.devices["\\\\.\\G:"] = volumeOnDisk(2, 0);  // FILE_DEVICE_CD_ROM
        EXPECT_EQ(PhysicalDiskOfDrive(f.platform, c.letter, c.type), c.disk) << c.name;
        EXPECT_EQ(f.devices.openRequests.size(), c.opens) << c.name;
    }
}

TEST(ReadSmartSection, SecondPartitionShowsItsOwnDiskAndCdDriveNothing) {
    fakes::FakePlatform f;
    f.devices.devices["\\\\.\\C:"] = volumeOnDisk(7, 1);
    f.devices.devices["\\\\.\\PhysicalDrive0"] = fakes::SmartDisk(fakes::LoadSmartFixture("failing_disk.hex"));
    f.devices.devices["\\\\.\\PhysicalDrive1"] = fakes::SmartDisk(fakes::LoadSmartFixture("healthy_disk.hex"));
    const SmartSection c = ReadSmartSection(f.platform, 'C', DriveType::Fixed);
    EXPECT_EQ(c.model, "ST380011A");
    EXPECT_EQ(c.status, "SMART Test Passed");
    EXPECT_EQ(f.devices.devices["\\\\.\\PhysicalDrive0"].opens, 0);

    const SmartSection d = ReadSmartSection(f.platform, 'D', DriveType::CdRom);
    EXPECT_EQ(d.model, "");
    EXPECT_TRUE(d.attributes.empty());
    EXPECT_EQ(f.devices.devices["\\\\.\\PhysicalDrive0"].opens, 0);
}

TEST(ReadSmartSection, NineXShowsTheFirstIdeDiskForEveryFixedLetter) {
    fakes::FakePlatform f;
    f.system.versionInfo = {4, 10, 0x040A08AE, 1, " A "};
    f.devices.devices["\\\\.\\SMARTVSD"] = fakes::SmartDisk(fakes::LoadSmartFixture("above_128_gib.hex"));
    for (char letter : {'C', 'E'}) EXPECT_EQ(ReadSmartSection(f.platform, letter, DriveType::Fixed).size, "500,107,862,016");
    EXPECT_EQ(ReadSmartSection(f.platform, 'A', DriveType::Fixed).model, "");  // A and B have no number
}

}  // namespace
}  // namespace halvix::hardware
