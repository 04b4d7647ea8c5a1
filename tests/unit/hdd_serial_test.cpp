#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "fakes/fake_platform.h"
#include "fakes/fixture_files.h"
#include "software/hdd_serial.h"

namespace halvix::software {
namespace {

using fakes::FakeDevice;
using fakes::FakePlatform;
using fakes::OpenRequestText;
using Bytes = std::vector<std::uint8_t>;

const char* const kScsiPort = "\\\\.\\Scsi0:";
const char* const kSmart = "\\\\.\\SMARTVSD";
const char* const kVolume = "\\\\.\\C:";

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A serial as the drive stores it: each pair of characters swapped.
void putAtaString(Bytes& b, std::size_t at, const std::string& s) {
    for (std::size_t i = 0; i < s.size(); i += 2) {
        b[at + i] = static_cast<std::uint8_t>(s[i + 1]);
        b[at + i + 1] = static_cast<std::uint8_t>(s[i]);
    }
}

// A drive whose IDENTIFY answer carries `serial` at the given buffer offset.
FakeDevice identifyDrive(const std::string& serial, std::size_t offset) {
    FakeDevice d;
    d.answer = [serial, offset](std::uint32_t, const Bytes&, Bytes& out, Bytes*) {
        putAtaString(out, offset, serial);
        return true;
    };
    return d;
}

FakeDevice failingDevice() {
    FakeDevice d;
    d.answer = [](std::uint32_t, const Bytes&, Bytes&, Bytes*) { return false; };
    return d;
}

// A volume answering the serial number INQUIRY with the given page bytes at
// the data area of the 32-bit layout (offset 76).
FakeDevice inquiryVolume(Bytes page) {
    FakeDevice d;
    d.answer = [page](std::uint32_t, const Bytes&, Bytes& out, Bytes*) {
        std::copy(page.begin(), page.end(), out.begin() + 76);
        return true;
    };
    return d;
}

Bytes unitSerialPage(std::uint8_t code, std::uint8_t length, const std::string& serial) {
    Bytes page = {0x00, code, 0x00, length};
    page.insert(page.end(), serial.begin(), serial.end());
    return page;
}

TEST(ReadDriveSerial, NtMiniportRequestIsTheIdentifyRecordAndBlanksAreTrimmed) {
    FakePlatform fp;
    fp.devices.devices[kScsiPort] = identifyDrive("            WD123456", 64);

    EXPECT_EQ(ReadDriveSerial(fp.platform, 4), "WD123456");

    ASSERT_EQ(fp.devices.openRequests.size(), 1u);
    EXPECT_EQ(OpenRequestText(fp.devices.openRequests[0]), OpenRequestText({kScsiPort, 0xC0000000u, 3u, 3u}));

    const FakeDevice& d = fp.devices.devices[kScsiPort];
    ASSERT_EQ(d.calls.size(), 1u);
    EXPECT_EQ(d.calls[0].code, 0x4D008u);
    EXPECT_EQ(d.calls[0].outSize, 572u);
    Bytes expected(572, 0);
    Put32(expected, 0, 28);
    std::memcpy(expected.data() + 4, "SCSIDISK", 8);
    Put32(expected, 12, 2);
    Put32(expected, 16, 0x1B0501);
    Put32(expected, 24, 544);
    Put32(expected, 28, 512);
    const std::uint8_t regs[] = {0, 1, 1, 0, 0, 0xA0, 0xEC, 0};
    std::memcpy(expected.data() + 32, regs, sizeof regs);
    EXPECT_EQ(d.calls[0].in, expected);
    EXPECT_EQ(d.opens, 1);
    EXPECT_EQ(d.closes, 1);
}

TEST(ReadDriveSerial, NineXUsesTheSmartDriverWithItsOwnOpenFlags) {
    FakePlatform fp;
    fp.system.versionInfo = {4, 10, 0x040A08AE, 1, " A "};
    fp.devices.devices[kSmart] = identifyDrive("  QM00001           ", 36);

    EXPECT_EQ(ReadDriveSerial(fp.platform, 4), "QM00001");

    ASSERT_EQ(fp.devices.openRequests.size(), 1u);
    EXPECT_EQ(OpenRequestText(fp.devices.openRequests[0]), OpenRequestText({kSmart, 0u, 0u, 1u}));  // create-new

    const FakeDevice& d = fp.devices.devices[kSmart];
    ASSERT_EQ(d.calls.size(), 1u);
    EXPECT_EQ(d.calls[0].code, 0x7C088u);
    EXPECT_EQ(d.calls[0].outSize, 528u);
    Bytes expected(32, 0);
    Put32(expected, 0, 512);
    const std::uint8_t regs[] = {0, 1, 1, 0, 0, 0xA0, 0xEC, 0};
    std::memcpy(expected.data() + 4, regs, sizeof regs);
    EXPECT_EQ(d.calls[0].in, expected);
    EXPECT_EQ(d.closes, 1);
}

TEST(ReadDriveSerial, PassThroughRequestOfA32BitProgram) {
    FakePlatform fp;
    fp.devices.devices[kScsiPort] = failingDevice();
    fp.devices.devices[kVolume] = inquiryVolume(unitSerialPage(0x80, 10, " S1234567 "));

    EXPECT_EQ(ReadDriveSerial(fp.platform, 4), "S1234567");

    ASSERT_EQ(fp.devices.openRequests.size(), 2u);
    EXPECT_EQ(OpenRequestText(fp.devices.openRequests[1]), OpenRequestText({kVolume, 0xC0000000u, 3u, 3u}));

    const FakeDevice& d = fp.devices.devices[kVolume];
    ASSERT_EQ(d.calls.size(), 1u);
    EXPECT_EQ(d.calls[0].code, 0x4D004u);
    EXPECT_EQ(d.calls[0].outSize, 268u);
    Bytes expected(44, 0);
    expected[0] = 44;
    expected[6] = 6;
    expected[7] = 24;
    expected[8] = 1;
    Put32(expected, 12, 192);
    Put32(expected, 16, 2);
    Put32(expected, 20, 76);
    Put32(expected, 24, 44);
    const std::uint8_t cdb[] = {0x12, 0x01, 0x80, 0x00, 0xC0, 0x00};
    std::memcpy(expected.data() + 28, cdb, sizeof cdb);
    EXPECT_EQ(d.calls[0].in, expected);
    EXPECT_EQ(d.closes, 1);
    EXPECT_EQ(fp.devices.devices[kScsiPort].closes, 1);
}

TEST(ReadDriveSerial, PassThroughRequestOfA64BitProgramFollowsItsWiderRecord) {
    FakePlatform fp;
    FakeDevice volume;
    volume.answer = [](std::uint32_t, const Bytes&, Bytes& out, Bytes*) {
        const Bytes page = unitSerialPage(0x80, 4, "Z9Y8");
        std::copy(page.begin(), page.end(), out.begin() + 88);
        return true;
    };
    fp.devices.devices[kVolume] = volume;

    EXPECT_EQ(ReadDriveSerial(fp.platform, 8), "Z9Y8");

    const FakeDevice& d = fp.devices.devices[kVolume];
    ASSERT_EQ(d.calls.size(), 1u);
    EXPECT_EQ(d.calls[0].outSize, 280u);
    Bytes expected(56, 0);
    expected[0] = 56;
    expected[6] = 6;
    expected[7] = 24;
    expected[8] = 1;
    Put32(expected, 12, 192);
    Put32(expected, 16, 2);
    Put32(expected, 24, 88);  // ULONG_PTR DataBufferOffset, 8-aligned
    Put32(expected, 32, 56);
    const std::uint8_t cdb[] = {0x12, 0x01, 0x80, 0x00, 0xC0, 0x00};
    std::memcpy(expected.data() + 36, cdb, sizeof cdb);
    EXPECT_EQ(d.calls[0].in, expected);
}

TEST(ReadDriveSerial, InquiryAnswersThatGiveNoSerial) {
    struct Case {
        const char* name;
        Bytes page;
        const char* result;
    } cases[] = {
        {"page code other than 0x80", unitSerialPage(0x83, 8, "ABCDEFGH"), "Error!"},
        {"length 0", unitSerialPage(0x80, 0, "ABCDEFGH"), "Error!"},
        {"only blanks and NULs", unitSerialPage(0x80, 6, std::string("  \0\0  ", 6)), "Error!"},
        {"length shorter than the text", unitSerialPage(0x80, 3, "ABCDEFGH"), "ABC"},
    };
    for (const Case& c : cases) {
        FakePlatform fp;
        fp.devices.devices[kVolume] = inquiryVolume(c.page);
        EXPECT_EQ(ReadDriveSerial(fp.platform, 4), c.result) << c.name;
    }
}

TEST(ReadDriveSerial, PageLengthLargerThanTheDataAreaIsHeldToIt) {
    FakePlatform fp;
    const std::string serial(188, 'K');
    fp.devices.devices[kVolume] = inquiryVolume(unitSerialPage(0x80, 255, serial));
    EXPECT_EQ(ReadDriveSerial(fp.platform, 4), serial);
}

TEST(UnitSerialNumber, NeverReadsPastTheBytesItIsGiven) {
    // Allocated at its exact length, so that a sanitizer build catches an over-read.
    const Bytes page = {0x00, 0x80, 0x00, 200, 'A', 'B', 'C'};
    EXPECT_EQ(UnitSerialNumber(page.data(), page.size()), "ABC");
    const Bytes header = {0x00, 0x80, 0x00};
    EXPECT_EQ(UnitSerialNumber(header.data(), header.size()), "");
}

TEST(ReadDriveSerial, BlankIdentifySerialMovesOnToTheVolume) {
    FakePlatform fp;
    fp.devices.devices[kScsiPort] = identifyDrive(std::string(20, ' '), 64);
    fp.devices.devices[kVolume] = inquiryVolume(unitSerialPage(0x80, 4, "V001"));
    EXPECT_EQ(ReadDriveSerial(fp.platform, 4), "V001");
}

TEST(ReadDriveSerial, NothingOpensGivesErrorAfterBothPaths) {
    FakePlatform fp;
    EXPECT_EQ(ReadDriveSerial(fp.platform, 4), "Error!");
    ASSERT_EQ(fp.devices.openRequests.size(), 2u);
    EXPECT_EQ(fp.devices.openRequests[0].path, kScsiPort);
    EXPECT_EQ(fp.devices.openRequests[1].path, kVolume);

    FakePlatform nine;
    nine.system.versionInfo.platformId = 1;
    EXPECT_EQ(ReadDriveSerial(nine.platform, 4), "Error!");
    EXPECT_EQ(nine.devices.openRequests[0].path, kSmart);
}

TEST(ReadDriveSerial, AnExceptionGivesEmptyTextNotError) {
    FakePlatform fp;
    FakeDevice d;
    d.answer = [](std::uint32_t, const Bytes&, Bytes&, Bytes*) -> bool { throw std::runtime_error("device gone"); };
    fp.devices.devices[kScsiPort] = d;
    EXPECT_EQ(ReadDriveSerial(fp.platform, 4), "");
    EXPECT_EQ(fp.devices.devices[kScsiPort].closes, 1);
}

TEST(IdentifyString, SwapsEachWordThenTrims) {
    const std::uint8_t raw[] = {' ', ' ', 'B', 'A', 'D', 'C', 0, 'E', 0, 0};
    EXPECT_EQ(IdentifyString(raw, sizeof raw), "ABCDE");
}

}  // namespace
}  // namespace halvix::software
