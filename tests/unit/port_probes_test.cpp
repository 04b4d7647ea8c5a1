#include <gtest/gtest.h>

#include <cstring>

#include "fakes/fake_platform.h"
#include "storage/scsi_inquiry.h"
#include "summary/port_probes.h"
#include "summary/summary_refresh.h"
#include "summary/summary_rows.h"

namespace halvix::summary {
namespace {

using platform::DiskSpace;
using platform::DriveType;
using platform::RegistryAccess;
using storage::DirectInquiryRequest;
using storage::kInquiryDataLength;
using storage::kIoctlScsiPassThroughDirect;
using storage::DirectLayoutFor;
using storage::PassThroughDirectLayout;

constexpr std::uint32_t bit(char letter) { return 1u << (letter - 'A'); }

TEST(HardDisks, SizesAndFreeSpaceOfFixedDrives) {
    fakes::FakePlatform f;
    auto& s = f.system;
    s.driveMask = bit('A') | bit('B') | bit('C') | bit('D') | bit('E') | bit('F') | bit('G') | bit('H') | bit('Z');
    // A and B would be listed if they were looked at.
    s.driveTypes = {{"A:\\", DriveType::Fixed},  {"B:\\", DriveType::Fixed},     {"C:\\", DriveType::Fixed},
                    {"D:\\", DriveType::Fixed},  {"E:\\", DriveType::CdRom},     {"F:\\", DriveType::Remote},
                    {"G:\\", DriveType::Fixed},  {"H:\\", DriveType::Removable}, {"Z:\\", DriveType::Fixed},
                    {"Y:\\", DriveType::Fixed}};
    const DiskSpace any{5ull << 30, 5ull << 30, 5ull << 30};
    s.diskSpace = {{"A:\\", any},
                   {"B:\\", any},
                   {"C:\\", {1073741824ull, 512ull << 20, 0}},
                   {"D:\\", {1073741825ull, 1073741825ull, 0}},
                   {"E:\\", any},
                   {"F:\\", any},
                   // G: fails its space query and is left out
                   {"H:\\", any},
                   {"Y:\\", any},  // not in the mask
                   {"Z:\\", {40050956698ull, 0, 0}}};
    EXPECT_EQ(GetHardDiskSizes(f.platform), "C:  1024.0MB | D:  1.0GB | Z:  37.3GB | ");
    EXPECT_EQ(GetHardDiskFree(f.platform), "C:  512.0MB | D:  1.0GB | Z:  0.0MB | ");

    f.locale.decimal = ',';
    MemorySheet sheet;
    RefreshSummary(f.platform, sheet, {});
    EXPECT_EQ(sheet.value(16), "C:  1024,0MB | D:  1,0GB | Z:  37,3GB");
    EXPECT_EQ(sheet.value(17), "C:  512,0MB | D:  1,0GB | Z:  0,0MB");
}

TEST(HardDisks, NoFixedDriveGivesAnEmptyRow) {
    fakes::FakePlatform f;
    f.system.driveMask = bit('C');
    f.system.driveTypes = {{"C:\\", DriveType::RamDisk}};
    f.system.diskSpace = {{"C:\\", {1u << 30, 1u << 30, 0}}};
    EXPECT_EQ(GetHardDiskSizes(f.platform), "");
    EXPECT_EQ(GetHardDiskFree(f.platform), "");
}

// INQUIRY data as a drive returns it: vendor at 8, product at 16, revision at 32.
std::vector<std::uint8_t> inquiryData(const std::string& vendor8, const std::string& product16) {
    std::vector<std::uint8_t> d(36, 0);
    d[0] = 0x05;  // CD/DVD device
    std::memcpy(d.data() + 8, vendor8.data(), 8);
    std::memcpy(d.data() + 16, product16.data(), 16);
    std::memcpy(d.data() + 32, "1.00", 4);
    return d;
}

fakes::FakeDevice answeringDrive(std::vector<std::uint8_t> reply) {
    fakes::FakeDevice d;
    d.answer = [reply](std::uint32_t code, const std::vector<std::uint8_t>&, std::vector<std::uint8_t>&,
                       std::vector<std::uint8_t>* data) {
        if (code != kIoctlScsiPassThroughDirect || !data || data->size() < reply.size()) return false;
        std::copy(reply.begin(), reply.end(), data->begin());
        return true;
    };
    return d;
}

TEST(GetCDDrives, VendorAndProductOfEachDrive) {
    fakes::FakePlatform f;
    f.system.driveMask = bit('C') | bit('D') | bit('E') | bit('F') | bit('G');
    f.system.driveTypes = {{"C:\\", DriveType::Fixed},
                           {"D:\\", DriveType::CdRom},
                           {"E:\\", DriveType::CdRom},
                           {"F:\\", DriveType::CdRom},
                           {"G:\\", DriveType::CdRom}};
    f.devices.devices["\\\\.\\D:"] = answeringDrive(inquiryData("HL-DT-ST", "DVDRAM GSA-H42L "));
    f.devices.devices["\\\\.\\E:"] = answeringDrive(inquiryData("NEC     ", "DVD_RW ND-3520A "));
    f.devices.devices["\\\\.\\G:"] = fakes::FakeDevice{};  // opens, but the request fails
    // F: does not open at all.
    EXPECT_EQ(GetCDDrives(f.platform), "D: HL-DT-STDVDRAM GSA-H42L  | E: NEC     DVD_RW ND-3520A  | F:  | G:  | ");
    for (const char* path : {"\\\\.\\D:", "\\\\.\\E:", "\\\\.\\G:"}) {
        EXPECT_EQ(f.devices.devices[path].opens, 1) << path;
        EXPECT_EQ(f.devices.devices[path].closes, 1) << path;
    }
    MemorySheet sheet;
    RefreshSummary(f.platform, sheet, {});
    EXPECT_EQ(sheet.value(11), "D: HL-DT-STDVDRAM GSA-H42L  | E: NEC     DVD_RW ND-3520A  | F:  | G:");
}

TEST(InquireCDDrive, ReplyWithoutAZeroStopsAtTheBufferEnd) {
    fakes::FakePlatform f;
    f.devices.devices["\\\\.\\D:"] = answeringDrive(std::vector<std::uint8_t>(kInquiryDataLength, 'Q'));
    EXPECT_EQ(InquireCDDrive(f.platform, 'D'), std::string(kInquiryDataLength - 8, 'Q'));
}

// The 80 bytes of the request as a 32-bit build sends them.
TEST(ScsiInquiry, RequestBytesForFourBytePointers) {
    const PassThroughDirectLayout l = DirectLayoutFor(4);
    EXPECT_EQ(l.recordSize, 44u);
    EXPECT_EQ(l.dataBufferOffset, 20u);
    EXPECT_EQ(l.requestSize, 80u);
    const std::vector<std::uint8_t> request = DirectInquiryRequest(l);
    ASSERT_EQ(request.size(), 1024u);
    const std::uint8_t expected[80] = {
        44, 0, 0, 0, 0, 0, 6, 24,  // Length, ScsiStatus, PathId, TargetId, Lun, CdbLength, SenseInfoLength
        1, 0, 0, 0,                // DataIn, padding
        100, 0, 0, 0,              // DataTransferLength
        2, 0, 0, 0,                // TimeOutValue
        0, 0, 0, 0,                // DataBuffer, placed by the platform layer
        48, 0, 0, 0,               // SenseInfoOffset
        0x12, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // Cdb: INQUIRY, allocation length 100
    };
    EXPECT_EQ(std::vector<std::uint8_t>(request.begin(), request.begin() + 80),
              std::vector<std::uint8_t>(std::begin(expected), std::end(expected)));
    for (std::size_t i = 80; i < request.size(); ++i) ASSERT_EQ(request[i], 0) << i;
}

TEST(ScsiInquiry, EightBytePointersMoveTheFieldsAfterThePointer) {
    const PassThroughDirectLayout l = DirectLayoutFor(8);
    EXPECT_EQ(l.recordSize, 56u);
    EXPECT_EQ(l.dataBufferOffset, 24u);
    EXPECT_EQ(l.senseOffsetField, 32u);
    EXPECT_EQ(l.cdbOffset, 36u);
    EXPECT_EQ(l.senseBufferOffset, 60u);
    EXPECT_EQ(l.requestSize, 96u);
    const std::vector<std::uint8_t> r = DirectInquiryRequest(l);
    EXPECT_EQ(r[0], 56);
    EXPECT_EQ(r[32], 60);
    EXPECT_EQ(r[36], 0x12);
    EXPECT_EQ(r[40], 100);
    for (std::size_t i = 20; i < 32; ++i) EXPECT_EQ(r[i], 0) << i;
}

TEST(InquireCDDrive, SendsTheInquiryWithTheAccessItNeeds) {
    fakes::FakePlatform f;
    std::vector<std::uint8_t> dataOnEntry;
    fakes::FakeDevice drive;
    drive.answer = [&](std::uint32_t, const std::vector<std::uint8_t>&, std::vector<std::uint8_t>&,
                       std::vector<std::uint8_t>* data) {
        dataOnEntry = *data;
        return false;
    };
    f.devices.devices["\\\\.\\E:"] = drive;
    EXPECT_EQ(InquireCDDrive(f.platform, 'E'), "");

    ASSERT_EQ(f.devices.openRequests.size(), 1u);
    const auto& open = f.devices.openRequests[0];
    EXPECT_EQ(open.path, "\\\\.\\E:");
    EXPECT_EQ(open.access, platform::access::kGenericRead | platform::access::kGenericWrite);
    EXPECT_EQ(open.share, platform::share::kRead | platform::share::kWrite);
    EXPECT_EQ(open.disposition, platform::disposition::kOpenExisting);

    const auto& device = f.devices.devices["\\\\.\\E:"];
    ASSERT_EQ(device.calls.size(), 1u);
    const auto& call = device.calls[0];
    const PassThroughDirectLayout l = DirectLayoutFor(sizeof(void*));
    EXPECT_EQ(call.code, 0x4D014u);
    EXPECT_EQ(call.outSize, l.requestSize);
    EXPECT_EQ(call.pointerOffset, l.dataBufferOffset);
    const auto full = DirectInquiryRequest(l);
    EXPECT_EQ(call.in, std::vector<std::uint8_t>(full.begin(), full.begin() + l.requestSize));
    EXPECT_EQ(dataOnEntry, std::vector<std::uint8_t>(100, 0));
    EXPECT_EQ(device.closes, 1);
}

TEST(GetLPTPorts, TriesEveryNameOnNT) {
    fakes::FakePlatform f;
    f.system.versionInfo.platformId = 2;
    for (const char* name : {"LPT1", "LPT9", "\\\\.\\LPT10", "\\\\.\\LPT256", "\\\\.\\LPT257"})
        f.devices.devices[name] = fakes::FakeDevice{};
    EXPECT_EQ(GetLPTPorts(f.platform), "LPT1 | LPT9 | \\\\.\\LPT10 | \\\\.\\LPT256 | ");
    const auto& requests = f.devices.openRequests;
    ASSERT_EQ(requests.size(), 256u);
    EXPECT_EQ(requests[1].path, "LPT2");
    EXPECT_EQ(requests[9].path, "\\\\.\\LPT10");
    for (const auto& r : requests) {
        EXPECT_EQ(r.access, platform::access::kGenericRead | platform::access::kGenericWrite);
        EXPECT_EQ(r.share, platform::share::kNone);
        EXPECT_EQ(r.disposition, platform::disposition::kOpenExisting);
    }
    EXPECT_EQ(f.devices.devices["LPT1"].closes, 1);
}

TEST(GetLPTPorts, NineTriesElsewhere) {
    fakes::FakePlatform f;
    f.system.versionInfo = {4, 10, 0x040A08AE, 1, " A "};
    f.devices.devices["LPT2"] = fakes::FakeDevice{};
    f.devices.devices["\\\\.\\LPT10"] = fakes::FakeDevice{};
    EXPECT_EQ(GetLPTPorts(f.platform), "LPT2 | ");
    ASSERT_EQ(f.devices.openRequests.size(), 9u);
    EXPECT_EQ(f.devices.openRequests.back().path, "LPT9");
}

constexpr const char* kParallelPorts =
    "REGEDIT4\n[HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\PARALLEL PORTS]\n"
    "\"\\\\Device\\\\Parallel0\"=\"\\\\DosDevices\\\\LPT1\"\n"
    "\"\\\\Device\\\\Parallel1\"=\"\\\\??\\\\LPT2\"\n"
    "\"\\\\Device\\\\Parallel2\"=\"LPT3\"\n";

TEST(LptRow, FallsBackToTheRegistryNamesRunTogether) {
    fakes::FakePlatform f;
    f.registry.load(kParallelPorts);
    EXPECT_EQ(GetLPTPortsFromRegistry(f.platform), "LPT1LPT2LPT3");
    MemorySheet sheet;
    RefreshSummary(f.platform, sheet, {});
    EXPECT_EQ(sheet.value(14), "LPT1LPT2LPT3");

    f.devices.devices["LPT1"] = fakes::FakeDevice{};
    f.registry.openCalls.clear();
    RefreshSummary(f.platform, sheet, {});
    EXPECT_EQ(sheet.value(14), "LPT1");
    for (const auto& call : f.registry.openCalls) EXPECT_NE(call.path, "hardware\\devicemap\\PARALLEL PORTS");
}

TEST(GetLPTPortsFromRegistry, NonTextValueOrNoKeyGivesEmpty) {
    fakes::FakePlatform f;
    EXPECT_EQ(GetLPTPortsFromRegistry(f.platform), "");
    f.registry.load(kParallelPorts);
    f.registry.load("[HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\PARALLEL PORTS]\n\"x\"=dword:00000001\n");
    EXPECT_EQ(GetLPTPortsFromRegistry(f.platform), "");
}

TEST(HostControllers, CountUntilTheFirstGap) {
    struct Case {
        std::vector<const char*> present;
        const char* usb;
        const char* firewire;
    } cases[] = {
        {{}, "Not Detected", "Not Detected"},
        {{"\\\\.\\HCD0", "\\\\.\\HCD1", "\\\\.\\HCD2"}, "Detected: 3 host controllers.", "Not Detected"},
        {{"\\\\.\\HCD0", "\\\\.\\HCD2", "\\\\.\\1394BUS0"}, "Detected: 1 host controllers.",
         "Detected: 1 host controllers."},
        {{"\\\\.\\HCD1", "\\\\.\\1394BUS1"}, "Not Detected", "Not Detected"},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        for (const char* path : c.present) f.devices.devices[path] = fakes::FakeDevice{};
        EXPECT_EQ(CountUSBHostControllers(f.platform), c.usb);
        EXPECT_EQ(Count1394HostControllers(f.platform), c.firewire);
        for (const auto& r : f.devices.openRequests) {
            EXPECT_EQ(r.access, platform::access::kNone) << r.path;
            EXPECT_EQ(r.share, platform::share::kRead | platform::share::kWrite) << r.path;
        }
        for (const auto& [path, device] : f.devices.devices) EXPECT_EQ(device.opens, device.closes) << path;
    }
}

TEST(GetPCMCIAStatus, KeyPresence) {
    fakes::FakePlatform f;
    EXPECT_EQ(GetPCMCIAStatus(f.platform), "Not Installed");
    f.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum\\PCMCIA\\TI_PCI1225]\n");
    EXPECT_EQ(GetPCMCIAStatus(f.platform), "Installed");
    for (const auto& call : f.registry.openCalls) EXPECT_EQ(call.access, RegistryAccess::Read);
}

TEST(GetCOMPorts, DeviceMapValuesInRegistryOrder) {
    fakes::FakePlatform f;
    EXPECT_EQ(GetCOMPorts(f.platform), "");
    f.registry.load(
        "REGEDIT4\n[HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM]\n"
        "\"\\\\Device\\\\Serial1\"=\"COM3\"\n"
        "\"\\\\Device\\\\Serial0\"=\"COM1\"\n");
    EXPECT_EQ(GetCOMPorts(f.platform), "COM3 | COM1 | ");
    MemorySheet sheet;
    RefreshSummary(f.platform, sheet, {});
    EXPECT_EQ(sheet.value(13), "COM3 | COM1");
    RefreshOptions noCom;
    noCom.noCom = true;
    RefreshSummary(f.platform, sheet, noCom);
    EXPECT_EQ(sheet.value(13), "");

    f.registry.load("[HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM]\n\"Modem\"=hex:41,00\n");
    EXPECT_EQ(GetCOMPorts(f.platform), "");
    for (const auto& call : f.registry.openCalls) EXPECT_EQ(call.access, RegistryAccess::Read);
}

}  // namespace
}  // namespace halvix::summary
