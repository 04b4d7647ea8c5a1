// The storage class driver's replies and the NVMe health log, decoded; and
// what the disk window shows of a disk that answers only them.
#include <gtest/gtest.h>

#include "fakes/sector_dump.h"
#include "hardware/disk_smart.h"
#include "hardware/disk_view.h"
#include "storage/nvme_health.h"
#include "storage/storage_property.h"

namespace halvix::storage {
namespace {

using fakes::LoadStorageFixture;

// A descriptor with one string: fixed fields, then the product at `at`.
Bytes descriptorWithProduct(std::uint32_t size, std::uint32_t at, const std::string& product, std::size_t replySize) {
    // The reply's real length is set apart from the Size it claims, so a case can make either of
    // them the tighter limit.
    Bytes b(replySize, 0);
    Put32(b, 0, 40);
    Put32(b, 4, size);
    // Only the product gets an offset. The other string offsets stay zero, which in this
    // descriptor means that the string is absent.
    Put32(b, 16, at);
    // Characters that would land past the reply are dropped: at offset 40 in a 45-byte reply,
    // DISKDRIVE leaves only DISKD.
    for (std::size_t i = 0; i < product.size() && at + i < b.size(); ++i) b[at + i] = static_cast<std::uint8_t>(product[i]);
    return b;
}

TEST(DecodeDeviceDescriptor, AUsbDiskNamesItselfAndItsBus) {
    const auto id = DecodeDeviceDescriptor(*LoadStorageFixture("usb_storage_property_only.hex").descriptor);
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->vendor, "WD");
    EXPECT_EQ(id->product, "My Passport 25E2");
    EXPECT_EQ(id->revision, "4005");
    EXPECT_EQ(id->serial, "WX61A12B3C4D");
    EXPECT_EQ(id->busType, static_cast<std::uint32_t>(BusType::Usb));
    EXPECT_STREQ(BusTypeName(id->busType), "USB");
    EXPECT_EQ(ModelOf(*id), "WD My Passport 25E2");
}

// Each offset is held to the bytes that are there: the descriptor's own Size
// and the reply's length, whichever is smaller.
TEST(DecodeDeviceDescriptor, OffsetsAreCheckedAgainstWhatCameBack) {
    // A bad offset costs only its own string, which comes back empty, while a reply or Size too
    // small for the fixed fields gives no descriptor. A string without a NUL ends at the nearer
    // limit: Size 44 minus offset 40 leaves four characters, DISK, and a reply of 45 bytes leaves
    // five.
    struct Case {
        const char* what;
        std::uint32_t size, at;
        std::string product;
        std::size_t replySize;
        std::optional<std::string> decoded;  // nullopt: no descriptor at all
    } cases[] = {
        {"inside both", 60, 40, "DISK", 60, "DISK"},
        {"past the descriptor's Size", 44, 48, "DISK", 64, ""},
        {"past the reply", 200, 64, "DISK", 64, ""},
        {"inside the fixed fields", 60, 20, "DISK", 60, ""},
        {"no NUL before the Size", 44, 40, "DISKDRIVE", 64, "DISK"},
        {"no NUL before the reply's end", 100, 40, "DISKDRIVE", 45, "DISKD"},
        {"offset 0xFFFFFFFF", 60, 0xFFFFFFFFu, "", 60, ""},
        {"reply too short", 60, 40, "", 35, std::nullopt},
        {"Size too small", 20, 40, "DISK", 60, std::nullopt},
    };
    for (const Case& c : cases) {
        const Bytes reply = descriptorWithProduct(c.size, c.at, c.product, c.replySize);
        const auto id = DecodeDeviceDescriptor(reply);
        // Fatal, because the comparison below reads c.decoded, which is sure to hold a value only
        // when both sides agree.
        ASSERT_EQ(id.has_value(), c.decoded.has_value()) << c.what;
        if (id) {
            EXPECT_EQ(id->product, *c.decoded) << c.what;
        }
    }
}

TEST(ModelOf, TheVendorUnlessItNamesTheBus) {
    // A vendor that merely repeats the bus, NVMe or ATA, is left out. When either part is empty,
    // the other stands alone without a joining blank.
    struct Case {
        const char* vendor;
        const char* product;
        const char* model;
    } cases[] = {
        {"WD", "My Passport 25E2", "WD My Passport 25E2"}, {"NVMe", "Samsung SSD 970 EVO Plus 1TB", "Samsung SSD 970 EVO Plus 1TB"},
        {"ATA", "ST2000DM008-2FR102", "ST2000DM008-2FR102"}, {"", "VBOX HARDDISK", "VBOX HARDDISK"},
        {"Generic", "", "Generic"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelOf({c.vendor, c.product, "", "", 0, false}), c.model) << c.vendor;
}

TEST(DiskSize, LengthInfoAndGeometry) {
    EXPECT_EQ(DecodeLengthInfo(*LoadStorageFixture("nvme_critical_warning.hex").length), 1000204886016ull);
    // One byte short of the 64-bit length, so nothing may be read from it.
    EXPECT_EQ(DecodeLengthInfo(Bytes(7, 0xFF)), std::nullopt);
    Bytes geometry(kDiskGeometrySize, 0);
    // The cylinder count is 64 bits wide; this writes its low half and the high half stays zero.
    Put32(geometry, 0, 121601);  // cylinders
    // Bytes 8 to 11 lie between the cylinders and this field and play no part in the size, so they
    // stay zero.
    Put32(geometry, 12, 255);
    Put32(geometry, 16, 63);
    Put32(geometry, 20, 512);
    // The ull suffix makes the whole product 64-bit; its value, 1,000,202,273,280, would not fit
    // in 32 bits.
    EXPECT_EQ(DecodeDiskGeometry(geometry), 121601ull * 255 * 63 * 512);
    EXPECT_EQ(DecodeDiskGeometry(Bytes(geometry.begin(), geometry.end() - 1)), std::nullopt);
    // Negative cylinders read as a huge count: the product does not fit.
    for (std::size_t i = 0; i < 8; ++i) geometry[i] = 0xFF;
    // An overflowing product must give no size at all, not a wrapped one that looks plausible.
    EXPECT_EQ(DecodeDiskGeometry(geometry), std::nullopt);
}

TEST(NvmeHealthLogQuery, AsksLogPage2OfTheNvmeProtocolWithRoomForIt) {
    const Bytes q = NvmeHealthLogQuery(kStorageAdapterProtocolSpecificProperty);
    // 8 bytes of query header, 40 of protocol data and 512 of room for the log.
    ASSERT_EQ(q.size(), 560u);
    // The first 48 bytes as 32-bit words. The 40 is the offset of the log counted from the
    // protocol data, which itself starts at byte 8, so the log belongs at byte 48; the 512 is its
    // length.
    const std::uint32_t expected[] = {49, 0, 3, 2, 2, 0, 40, 512, 0, 0, 0, 0};
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(get32(q.data() + 4 * i), expected[i]) << i;
    EXPECT_EQ(get32(NvmeHealthLogQuery(kStorageDeviceProtocolSpecificProperty).data()), 50u);
}

TEST(NvmeLogOfReply, TheLogOnlyWhereTheDescriptorPlacesItInsideTheReply) {
    const Bytes log(kNvmeLogSize, 0xA5);
    const Bytes good = fakes::ProtocolDataReply(log);
    const auto found = NvmeLogOfReply(good);
    ASSERT_TRUE(found.has_value());
    // The result points into the reply and is no copy, so the reply has to outlive it.
    EXPECT_EQ(found->data(), good.data() + 48);

    // Each case changes one field of a good reply, its length, or both. With offset 44 the log
    // runs from byte 8 + 44 = 52 to 564: a reply of 564 bytes just holds it, one of 560 does not.
    // Offset 36 would overlap the 40 bytes of protocol data.
    struct Case {
        const char* what;
        std::size_t field;  // offset of the 32-bit field changed
        // 48 in field 0 is what a good reply already has, so those cases test the length alone.
        std::uint32_t value;
        std::size_t replySize;
        bool found;
    } cases[] = {
        {"the reply as given", 0, 48, 560, true},
        {"a later offset that still fits", 24, 44, 564, true},
        {"Version not 48", 0, 52, 560, false},
        {"Size not 48", 4, 40, 560, false},
        {"data inside the protocol data", 24, 36, 560, false},
        {"data length short of a log", 28, 511, 560, false},
        {"data past the reply", 24, 44, 560, false},
        {"offset 0xFFFFFFFF", 24, 0xFFFFFFFFu, 560, false},
        {"reply short by one byte", 0, 48, 559, false},
        {"reply shorter than the descriptor", 0, 48, 47, false},
    };
    for (const Case& c : cases) {
        Bytes reply = good;
        // Cuts the reply or extends it with zeros.
        reply.resize(c.replySize, 0);
        if (c.field + 4 <= reply.size()) Put32(reply, c.field, c.value);
        EXPECT_EQ(NvmeLogOfReply(reply).has_value(), c.found) << c.what;
    }
}

TEST(DecodeNvmeHealth, EveryFigureAtItsOffset) {
    // Copied out of the fixture, which is a temporary: the span made below would otherwise point
    // at freed bytes.
    const Bytes log = *LoadStorageFixture("nvme_critical_warning.hex").health;
    // A span of fixed extent does not check the length it is given, so the fixture must hold a
    // full log.
    const NvmeHealth h = DecodeNvmeHealth(std::span<const std::uint8_t, kNvmeLogSize>(log.data(), kNvmeLogSize));
    EXPECT_EQ(h.criticalWarning, 0x09);
    EXPECT_EQ(h.compositeKelvin, 321);
    EXPECT_EQ(h.availableSpare, 4);
    EXPECT_EQ(h.availableSpareThreshold, 10);
    // More than 100 is a legal figure for wear and must come through unclamped.
    EXPECT_EQ(h.percentageUsed, 112);
    const std::pair<Counter128, std::uint64_t> counters[] = {
        {h.dataUnitsRead, 98765432},       {h.dataUnitsWritten, 1234567890}, {h.hostReadCommands, 2345678901},
        {h.hostWriteCommands, 3456789012}, {h.controllerBusyMinutes, 4321},  {h.powerCycles, 1520},
        {h.powerOnHours, 20871},           {h.unsafeShutdowns, 87},          {h.mediaErrors, 16},
        {h.errorLogEntries, 2345}};
    for (const auto& [counter, value] : counters) {
        EXPECT_EQ(counter.low, value);
        // The value is printed to show which counter failed.
        EXPECT_EQ(counter.high, 0u) << value;
    }
    EXPECT_EQ(h.warningTemperatureMinutes, 62u);
    EXPECT_EQ(h.criticalTemperatureMinutes, 3u);
    EXPECT_EQ(h.sensorKelvin, (std::array<std::uint16_t, 8>{321, 335, 0, 0, 0, 0, 0, 0}));
}

TEST(CounterText, AllHundredAndTwentyEightBits) {
    struct Case {
        // Low half first, then high half. {0, 1} is therefore 2^64, one more than the largest low
        // half, and shows whether digits carry correctly from one half to the other.
        Counter128 c;
        const char* text;
    } cases[] = {
        {{0, 0}, "0"},
        {{1234567, 0}, "1,234,567"},
        {{UINT64_MAX, 0}, "18,446,744,073,709,551,615"},
        {{0, 1}, "18,446,744,073,709,551,616"},
        {{UINT64_MAX, UINT64_MAX}, "340,282,366,920,938,463,463,374,607,431,768,211,455"},
    };
    for (const Case& c : cases) EXPECT_EQ(CounterText(c.c, ','), c.text);
}

}  // namespace
}  // namespace halvix::storage

namespace halvix::hardware {
namespace {

// The dump must contain a health log no longer than the array; a shorter one would leave zeros at
// the end.
storage::NvmeLog logOf(const fakes::StorageDump& d) {
    storage::NvmeLog log{};
    std::copy(d.health->begin(), d.health->end(), log.begin());
    return log;
}

TEST(StorageSectionOf, AnNvmeDiskWithACriticalWarning) {
    const fakes::StorageDump d = fakes::LoadStorageFixture("nvme_critical_warning.hex");
    const storage::StorageReplies replies{storage::DecodeDeviceDescriptor(*d.descriptor), 1000204886016ull, logOf(d)};
    const SmartSection s = StorageSectionOf(replies, ',');
    EXPECT_EQ(s.model, "Samsung SSD 970 EVO Plus 1TB");
    EXPECT_EQ(s.serial, "S4EWNX0N123456X");
    EXPECT_EQ(s.firmware, "2B2QEXM7");
    EXPECT_EQ(s.size, "1,000,204,886,016");
    // 0x09 is bits 0 and 3, which the first row below spells out as the spare and the read-only
    // warning.
    EXPECT_EQ(s.status, "SMART Test Failed, Critical Warning 0x09");
    // 321 kelvin minus 273. The literal is split because a hex escape takes every hex digit that
    // follows, and C is one.
    EXPECT_EQ(s.temperature, "48\xB0" "C");
    EXPECT_EQ(s.criticalWarning, 0x09);
    EXPECT_TRUE(s.attributes.empty());
    std::vector<std::pair<std::string, std::string>> rows;
    for (const HealthFigure& f : s.health) rows.emplace_back(f.name, f.text);
    // The order of the rows is checked too. One data unit counts as 512,000 bytes: 98,765,432
    // units make 50,567,901,184,000 bytes.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Critical Warning", "Available spare below threshold, Media read-only (0x09)"},
        {"Composite Temperature", "48\xB0" "C"},
        {"Available Spare", "4%"},
        {"Available Spare Threshold", "10%"},
        {"Percentage Used", "112%"},
        {"Data Units Read", "98,765,432 (50,567,901,184,000 bytes)"},
        {"Data Units Written", "1,234,567,890 (632,098,759,680,000 bytes)"},
        {"Host Read Commands", "2,345,678,901"},
        {"Host Write Commands", "3,456,789,012"},
        {"Controller Busy Time", "4,321 minutes"},
        {"Power Cycles", "1,520"},
        {"Power On Hours", "20,871"},
        {"Unsafe Shutdowns", "87"},
        {"Media and Data Integrity Errors", "16"},
        {"Error Log Entries", "2,345"},
        {"Warning Temperature Time", "62 minutes"},
        {"Critical Temperature Time", "3 minutes"},
        {"Temperature Sensor 1", "48\xB0" "C"},
        {"Temperature Sensor 2", "62\xB0" "C"},
    };
    EXPECT_EQ(rows, expected);
    // The text is converted for display, while value keeps the raw figure: kelvin here, data units
    // rather than bytes below.
    EXPECT_EQ(s.health[1].value, 321u);  // kelvin, as the log holds it
    EXPECT_EQ(s.health[5].value, 98765432u);
}

TEST(HealthFiguresOf, AHealthyLogAndFiguresPastWhatTheBytesCanShow) {
    storage::NvmeHealth h;
    // This is 36,028,797,018,964 units, the smallest count whose product with 512,000 no longer
    // fits in 64 bits.
    h.dataUnitsWritten = {UINT64_MAX / 512000 + 1, 0};  // its bytes pass 64 bits: the units alone
    // Low half 5 and high half 1 make 2^64 + 5, hence the text ending in 621 below.
    h.powerOnHours = {5, 1};                              // past 64 bits: text, no value
    const std::vector<HealthFigure> f = HealthFiguresOf(h, '.');
    EXPECT_EQ(f[0].text, "None");
    // Zero kelvin stands for a missing reading, so it must not be shown as -273 degrees.
    EXPECT_EQ(f[1].text, "Not reported");
    EXPECT_EQ(f[1].value, std::nullopt);
    EXPECT_EQ(f[6].text, "36.028.797.018.964");
    EXPECT_EQ(f[11].text, "18.446.744.073.709.551.621");
    EXPECT_EQ(f[11].value, std::nullopt);
    // The 19 rows of the NVMe disk above, less its two sensor rows.
    EXPECT_EQ(f.size(), 17u) << "no sensor rows when no sensor is reported";
}

TEST(StorageSectionOf, AUsbDiskThatAnswersOnlyTheProperty) {
    const fakes::StorageDump d = fakes::LoadStorageFixture("usb_storage_property_only.hex");
    // Neither a length nor a health log came back, so size, temperature and health figures stay
    // empty.
    const SmartSection s = StorageSectionOf({storage::DecodeDeviceDescriptor(*d.descriptor), std::nullopt, std::nullopt}, ',');
    EXPECT_EQ(s.model, "WD My Passport 25E2");
    EXPECT_EQ(s.serial, "WX61A12B3C4D");
    EXPECT_EQ(s.firmware, "4005");
    EXPECT_EQ(s.size, "");
    // The bus name comes from the descriptor; without one, as in the last check, there is no
    // status either.
    EXPECT_EQ(s.status, "No ATA SMART data (USB)");
    EXPECT_EQ(s.temperature, "");
    EXPECT_TRUE(s.health.empty());
    EXPECT_TRUE(s.attributes.empty());
    EXPECT_EQ(StorageSectionOf({}, ',').status, "") << "a disk that answers nothing shows nothing";
}

}  // namespace
}  // namespace halvix::hardware
