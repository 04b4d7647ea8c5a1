// The disk window's model: the drive box, the default entry and what one
// drive shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "fakes/disk_machine.h"
#include "fakes/sector_dump.h"
#include "hardware/disk_view.h"
#include "storage/ata_commands.h"

namespace halvix::hardware {
namespace {

using platform::ClusterSpace;
using platform::DiskSpace;
using platform::DriveType;
using platform::VolumeInfo;
using Entries = std::vector<std::string>;

TEST(DriveEntries, LettersInTheOrderTheSystemGivesThem) {
    using namespace std::string_literals;
    struct Case {
        std::string strings;
        Entries entries;
    } cases[] = {
        {"A:\\\0C:\\\0D:\\\0\0"s, {"A:", "C:", "D:"}},
        {"d:\\\0c:\\\0\0"s, {"D:", "C:"}},         // lower case, system order kept
        {"C:\\\0\0E:\\\0\0"s, {"C:"}},             // two NULs end the walk
        {"C:\\\0Z:\\\0"s, {"C:", "Z:"}},           // no final NUL pair: the text's end
        {"\0\0"s, {}},                             // the call failed
        {""s, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DriveEntries(c.strings), c.entries) << c.strings.size();
}

TEST(DefaultDriveSelection, CIfItIsOneOfTheFirstTwoElseTheThird) {
    struct Case {
        Entries entries;
        std::optional<std::size_t> selected;
    } cases[] = {
        {{"C:", "D:"}, 0u},
        {{"A:", "C:", "D:"}, 1u},
        {{"A:", "B:", "D:"}, 2u},        // no C: the third entry
        {{"A:", "B:", "C:", "D:"}, 2u},
        {{"A:", "D:"}, std::nullopt},    // no third entry: nothing selected
        {{"D:"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultDriveSelection(c.entries), c.selected) << c.entries.size();
}

TEST(ListDrives, EveryRefreshListsEachDriveOnceWithTheDefaultSelected) {
    fakes::FakePlatform f;
    f.system.driveStrings = std::string("A:\\\0C:\\\0D:\\\0\0", 13);
    for (int i = 0; i < 2; ++i) {
        const DriveList list = ListDrives(f.platform.system);
        EXPECT_EQ(list.entries, (Entries{"A:", "C:", "D:"}));
        EXPECT_EQ(list.selected, 1u);
    }
}

TEST(IsDriveReady, AsksWithCriticalErrorsOffAndRestoresTheMode) {
    fakes::FakePlatform f;
    f.system.errorMode = 0x8000;  // SEM_NOOPENFILEERRORBOX
    f.system.clusterSpace["C:\\"] = ClusterSpace{8, 512, 100, 200};
    std::vector<std::pair<std::string, std::uint32_t>> asked;
    f.system.onDiskFreeSpace = [&](std::string_view root) { asked.emplace_back(root, f.system.errorMode); };

    EXPECT_TRUE(IsDriveReady(f.platform.system, "C:"));
    EXPECT_FALSE(IsDriveReady(f.platform.system, "A:"));
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::uint32_t>>{{"C:\\", 1}, {"A:\\", 1}}));
    EXPECT_EQ(f.system.errorMode, 0x8000u);

    f.system.onDiskFreeSpace = [](std::string_view) { throw std::runtime_error("device gone"); };
    EXPECT_FALSE(IsDriveReady(f.platform.system, "C:"));
    EXPECT_EQ(f.system.errorMode, 0x8000u);
}

TEST(ReadDriveInfo, SizesFallBackToTheClusterFiguresIn64Bits) {
    fakes::FakePlatform f;
    f.system.driveTypes["E:\\"] = DriveType::Fixed;
    f.system.clusterSpace["E:\\"] = ClusterSpace{8, 512, 2441880, 9767519};
    // No GetDiskFreeSpaceEx answer: 9,767,519 x 4,096 does not fit in 32 bits.
    DriveInfo d = ReadDriveInfo(f.platform.system, "E:", true);
    EXPECT_EQ(d.capacity, 40007757824ull);
    EXPECT_EQ(d.freeBytes, 10001940480ull);

    f.system.diskSpace["E:\\"] = DiskSpace{40007729152ull, 123456789ull, 987654321ull};
    d = ReadDriveInfo(f.platform.system, "E:", true);
    EXPECT_EQ(d.capacity, 40007729152ull);
    EXPECT_EQ(d.freeBytes, 123456789ull);  // available to the caller, not the total free
}

TEST(VolumeFlagsOf, EachPropertyFromItsOwnFlag) {
    const std::uint32_t flags[kVolumeFlagCount] = {0x2,    0x1,     0x4,   0x8,  0x10, 0x8000,
                                                   0,      0x20000, 0x10000, 0x80, 0x40, 0x20};
    for (std::size_t i = 0; i < kVolumeFlagCount; ++i) {
        VolumeFlags expected{};
        expected[i] = true;
        // Long file names: a maximum component length of exactly 255.
        EXPECT_EQ(VolumeFlagsOf(flags[i], i == 6 ? 255 : 254), expected) << VolumeFlagLabel(i);
    }
    EXPECT_EQ(VolumeFlagsOf(0, 256), VolumeFlags{});
}

TEST(UsageGaugeOf, PercentUsedRoundedHalfToEven) {
    struct Case {
        bool ready;
        std::uint64_t capacity, freeBytes;
        char decimal;
        int position;
        const char* caption;
    } cases[] = {
        {true, 1000, 547, '.', 45, "45.3 %"},
        {true, 1000, 547, ',', 45, "45,3 %"},
        {true, 200, 101, '.', 50, "49.5 %"},   // 49.5 goes to 50
        {true, 200, 99, '.', 50, "50.5 %"},    // 50.5 goes to 50
        {true, 100, 0, '.', 100, "100.0 %"},
        {true, 0, 0, '.', 0, "0%"},            // capacity 0: no percentage
        {false, 1000, 0, '.', 0, "0%"},
        // More free than the volume holds (found by fuzzing a capture): nothing used.
        {true, 1000, 5000, '.', 0, "0.0 %"},
        {true, 1, UINT64_MAX, '.', 0, "0.0 %"},
    };
    for (const Case& c : cases) {
        const UsageGauge g = UsageGaugeOf(c.ready, c.capacity, c.freeBytes, c.decimal);
        EXPECT_EQ(g.position, c.position) << c.caption;
        EXPECT_EQ(g.caption, c.caption);
    }
}

TEST(DiskTexts, DriveTypesSerialsLabelsAndTheLetterRule) {
    const char* types[] = {"Unknown", "Not Exists", "Removable", "Fixed", "Remote", "CDROM", "RAMDisk"};
    for (std::uint32_t code = 0; code < 7; ++code)
        EXPECT_EQ(DriveTypeText(static_cast<DriveType>(code)), types[code]) << code;
    EXPECT_EQ(VolumeSerialText(0x1A2B3C4D), "1A2B-3C4D");
    EXPECT_EQ(VolumeSerialText(0x000000AF), "0000-00AF");
    EXPECT_EQ(LabelledEntry("C:", "SYSTEM"), "C: [SYSTEM]");
    EXPECT_EQ(LabelledEntry("D:", ""), "D: []");
    EXPECT_EQ(LabelledEntry("C: [SYSTEM]", "NEW"), "C: [SYSTEM]");  // added once
    EXPECT_EQ(PhysicalDriveNumber('C'), 0u);
    EXPECT_EQ(PhysicalDriveNumber('D'), 1u);
    EXPECT_EQ(PhysicalDriveNumber('Z'), 23u);
    for (char c : {'A', 'B', 'c', '\\', '\0'}) EXPECT_EQ(PhysicalDriveNumber(c), std::nullopt) << int(c);
}

// The disk fixture machine with F: a share besides.
fakes::FakePlatform& machine(fakes::FakePlatform& f) {
    fakes::DiskMachine(f);
    auto& s = f.system;
    s.driveTypes["F:\\"] = DriveType::Remote;
    s.clusterSpace["F:\\"] = {64, 512, 1000, 4000};
    s.diskSpace["F:\\"] = {131072000ull, 32768000ull, 32768000ull};
    s.volumes["F:\\"] = VolumeInfo{"", 0xDEADBEEF, 255, 0x3, "NTFS"};
    s.fullPaths["F:"] = "F:\\";
    f.network.universalNames = {{"F:\\", "\\\\server\\share\\"}};
    return f;
}

TEST(ShowDrive, FixedDriveWithSmartData) {
    fakes::FakePlatform f;
    const DiskView v = ShowDrive(machine(f).platform, std::string("C:"));
    EXPECT_TRUE(v.gathered);
    EXPECT_EQ(v.entry, "C: [SYSTEM]");
    EXPECT_EQ(v.root, "C:\\");
    EXPECT_TRUE(v.ready);
    EXPECT_EQ(v.driveType, "Fixed - NTFS");
    EXPECT_EQ(v.unc, "C:\\WINDOWS");
    EXPECT_EQ(v.serial, "1A2B-3C4D");
    EXPECT_EQ(v.capacity, "40,007,729,152 bytes");
    EXPECT_EQ(v.freeSpace, "10,001,940,480 bytes");
    EXPECT_EQ(v.gauge.position, 75);
    EXPECT_EQ(v.gauge.caption, "75.0 %");
    EXPECT_EQ(v.bytesPerSector, "512");
    EXPECT_EQ(v.sectorsPerCluster, "8");
    EXPECT_EQ(v.totalClusters, "9,767,519");
    EXPECT_EQ(v.freeClusters, "2,441,880");
    ASSERT_EQ(v.flags.size(), 12u);
    const bool checked[12] = {true, true, true, true, true, false, true, true, true, true, true, true};
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(v.flags[i].text, VolumeFlagLabel(i));
        EXPECT_EQ(v.flags[i].checked, checked[i]) << v.flags[i].text;
    }
    EXPECT_EQ(v.flags[0].text, "Case Is Preserved");
    EXPECT_EQ(v.flags[11].text, "Disk Quotas Support");
    EXPECT_EQ(v.smart.model, "ST380011A");
    EXPECT_EQ(v.smart.status, "SMART Test Passed");
    EXPECT_EQ(v.smart.attributes.size(), 15u);
}

TEST(ShowDrive, AnAtaDiskIsNotAskedTheStorageProperty) {
    fakes::FakePlatform f;
    ShowDrive(machine(f).platform, std::string("C:"));
    for (const fakes::FakeDevice::Call& c : f.devices.devices["\\\\.\\PhysicalDrive0"].calls)
        EXPECT_NE(c.code, storage::kIoctlStorageQueryProperty);
}

// Windows 10 with C: on an NVMe disk that gives no IDENTIFY: identity, size
// and the health log from the storage class driver.
struct StorageMachine {
    fakes::FakePlatform f;
    explicit StorageMachine(const char* fixture, std::uint32_t healthProperty = 50,
                            platform::VersionInfo version = {10, 0, 19045, 2, ""}) {
        machine(f).system.versionInfo = version;
        f.devices.devices["\\\\.\\PhysicalDrive0"] = fakes::StorageDisk(fakes::LoadStorageFixture(fixture), healthProperty);
    }
    std::vector<std::uint32_t> asked() {
        std::vector<std::uint32_t> out;
        for (const auto& c : f.devices.devices["\\\\.\\PhysicalDrive0"].calls)
            out.push_back(c.code == storage::kIoctlStorageQueryProperty ? storage::get32(c.in.data()) : c.code);
        return out;
    }
};

TEST(ShowDrive, AnNvmeDiskShowsItsIdentityAndHealthLog) {
    // Drivers answer the health log through the device's property or the adapter's.
    for (const std::uint32_t property : {storage::kStorageDeviceProtocolSpecificProperty,
                                         storage::kStorageAdapterProtocolSpecificProperty}) {
        StorageMachine m("nvme_critical_warning.hex", property);
        const DiskView v = ShowDrive(m.f.platform, std::string("C:"));
        EXPECT_EQ(v.smart.model, "Samsung SSD 970 EVO Plus 1TB") << property;
        EXPECT_EQ(v.smart.size, "1,000,204,886,016");
        EXPECT_EQ(v.smart.status, "SMART Test Failed, Critical Warning 0x09");
        EXPECT_EQ(v.smart.temperature, "48\xB0" "C");
        ASSERT_EQ(v.smart.health.size(), 19u) << property;
        EXPECT_EQ(v.smart.health[4].text, "112%");
        const std::vector<std::uint32_t> asked = m.asked();
        ASSERT_GE(asked.size(), 3u);
        // After the SMART driver's version request: the descriptor, the length, the log.
        const std::vector<std::uint32_t> tail(asked.end() - (property == 50 ? 3 : 4), asked.end());
        std::vector<std::uint32_t> expected = {storage::kStorageDeviceProperty, storage::kIoctlDiskGetLengthInfo, 50};
        if (property == 49) expected.push_back(49);
        EXPECT_EQ(tail, expected);
    }
}

TEST(ShowDrive, AUsbDiskShowsWhatItsPropertySaysAndNoSmartData) {
    StorageMachine m("usb_storage_property_only.hex");
    const DiskView v = ShowDrive(m.f.platform, std::string("C:"));
    EXPECT_EQ(v.smart.model, "WD My Passport 25E2");
    EXPECT_EQ(v.smart.serial, "WX61A12B3C4D");
    EXPECT_EQ(v.smart.firmware, "4005");
    EXPECT_EQ(v.smart.status, "No ATA SMART data (USB)");
    EXPECT_EQ(v.smart.size, "");
    EXPECT_TRUE(v.smart.health.empty());
    // Not an NVMe disk: no health log is asked; both size requests are.
    const std::vector<std::uint32_t> asked = m.asked();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), storage::kIoctlDiskGetDriveGeometry), 1);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), storage::kStorageDeviceProtocolSpecificProperty), 0);
}

TEST(ShowDrive, NoStoragePropertyBeforeWindows2000) {
    // NT 4: C: is disk 0 by the letter rule, and only the SMART driver is asked.
    StorageMachine m("nvme_critical_warning.hex", 50, {4, 0, 1381, 2, "Service Pack 6"});
    const DiskView v = ShowDrive(m.f.platform, std::string("C:"));
    EXPECT_EQ(v.smart.model, "");
    EXPECT_EQ(v.smart.status, "");
    EXPECT_EQ(m.asked(), std::vector<std::uint32_t>{storage::kDfpGetVersion});
}

TEST(ShowDrive, CdLetterShowsItsDiscAndNoDiskData) {
    fakes::FakePlatform f;
    const DiskView v = ShowDrive(machine(f).platform, std::string("D:"));
    EXPECT_EQ(v.entry, "D: [WIN98SE]");
    EXPECT_EQ(v.driveType, "CDROM - CDFS");
    EXPECT_EQ(v.serial, "0000-AF12");
    EXPECT_EQ(v.gauge.caption, "100.0 %");
    EXPECT_FALSE(v.flags[6].checked);  // component length 221
    EXPECT_EQ(v.smart.model, "");
    EXPECT_TRUE(v.smart.attributes.empty());
    EXPECT_TRUE(f.devices.openRequests.empty());  // neither the volume nor a disk is asked
}

TEST(ShowDrive, NetworkDriveShowsItsUniversalName) {
    fakes::FakePlatform f;
    const DiskView v = ShowDrive(machine(f).platform, std::string("F:"));
    EXPECT_EQ(v.unc, "\\\\server\\share\\");
    EXPECT_EQ(v.entry, "F: []");
    EXPECT_EQ(v.driveType, "Remote - NTFS");
    EXPECT_TRUE(f.devices.openRequests.empty());
}

TEST(ShowDrive, DriveThatIsNotReady) {
    fakes::FakePlatform f;
    machine(f).system.errorMode = 0x8000;
    const DiskView v = ShowDrive(f.platform, std::string("A:"));
    EXPECT_TRUE(v.gathered);
    EXPECT_FALSE(v.ready);  // no icon
    EXPECT_EQ(v.entry, "A: []");
    EXPECT_EQ(v.driveType, "Removable - ");
    EXPECT_EQ(v.unc, "A:");
    EXPECT_EQ(v.serial, "");
    EXPECT_EQ(v.capacity, "0 bytes");
    EXPECT_EQ(v.freeSpace, "0 bytes");
    EXPECT_EQ(v.gauge.position, 0);
    EXPECT_EQ(v.gauge.caption, "0%");
    EXPECT_EQ(v.bytesPerSector, "0");
    EXPECT_EQ(v.sectorsPerCluster, "0");
    EXPECT_EQ(v.totalClusters, "0");
    EXPECT_EQ(v.freeClusters, "0");
    ASSERT_EQ(v.flags.size(), 12u);
    for (const FlagItem& item : v.flags) EXPECT_FALSE(item.checked) << item.text;
    EXPECT_EQ(v.smart.status, "");
    EXPECT_TRUE(f.devices.openRequests.empty());
    EXPECT_EQ(f.system.errorMode, 0x8000u);
}

TEST(ShowDrive, AnEntryWithALabelKeepsItAndNamesItsDrive) {
    fakes::FakePlatform f;
    const DiskView v = ShowDrive(machine(f).platform, std::string("C: [OLD]"));
    EXPECT_EQ(v.entry, "C: [OLD]");
    EXPECT_EQ(v.driveType, "Fixed - NTFS");
}

TEST(ShowDrive, NoEntrySelectedGathersNothing) {
    for (const std::optional<std::string>& entry : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        fakes::FakePlatform f;
        machine(f);
        int clusterQueries = 0;
        f.system.onDiskFreeSpace = [&](std::string_view) { ++clusterQueries; };
        const DiskView v = ShowDrive(f.platform, entry);
        EXPECT_FALSE(v.gathered);
        EXPECT_EQ(clusterQueries, 0);
        EXPECT_TRUE(f.devices.openRequests.empty());
        EXPECT_EQ(v.driveType, "");
        EXPECT_EQ(v.capacity, "");
        EXPECT_EQ(v.gauge.caption, "0%");
        EXPECT_TRUE(v.flags.empty());
    }
}

}  // namespace
}  // namespace halvix::hardware
