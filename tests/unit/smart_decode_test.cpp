// The IDENTIFY and SMART decoders against captured-style sector dumps.
#include <gtest/gtest.h>

#include "fakes/sector_dump.h"
#include "hardware/disk_smart.h"
#include "storage/identify.h"
#include "storage/smart_attributes.h"

namespace halvix::storage {
namespace {

using fakes::LoadSmartFixture;
using fakes::SectorDump;

SmartReport decode(const SectorDump& d) { return DecodeSmart(*d.attributes, *d.thresholds); }

std::vector<std::pair<int, std::string>> states(const SmartReport& r) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& a : r.attributes) out.emplace_back(a.id, AttributeStateText(a.state));
    return out;
}

TEST(DecodeIdentify, ModelSerialFirmwareAndSizeOfEachDisk) {
    struct Case {
        const char* fixture;
        const char* model;
        const char* serial;
        const char* firmware;
        std::uint64_t sizeBytes;
    } cases[] = {
        {"healthy_disk.hex", "ST380011A", "5JV4ABCD", "3.06", 156301488ull * 512},
        {"failing_disk.hex", "Maxtor 6Y120P0", "Y40ABCDE", "YAR41BW0", 240121728ull * 512},
        // Words 60-61 stop at 0x0FFFFFFF sectors; words 100-103 hold the disk's real size.
        {"above_128_gib.hex", "WDC WD5000AAKS-00A7B2", "WD-WCASY1234567", "01.03B01", 500107862016ull},
        // 48-bit words equal to the 28-bit ones below 128 GiB.
        {"reallocated_raw_500.hex", "SAMSUNG SP1604N", "S0D6J1KL123456", "TM100-24", 312581808ull * 512},
    };
    for (const Case& c : cases) {
        const DriveIdentity id = DecodeIdentify(*LoadSmartFixture(c.fixture).identify);
        EXPECT_EQ(id.model, c.model) << c.fixture;
        EXPECT_EQ(id.serial, c.serial) << c.fixture;
        EXPECT_EQ(id.firmware, c.firmware) << c.fixture;
        EXPECT_EQ(id.sizeBytes, c.sizeBytes) << c.fixture;
    }
}

// Word 83 counts only when bits 15:14 read 01; then bit 10 says the 48-bit
// total of words 100-103 is there.
TEST(AddressableSectors, FortyEightBitTotalOnlyWhenWord83ReportsIt) {
    struct Case {
        std::uint16_t word83;
        std::uint64_t lba48;
        std::uint64_t sectors;
    } cases[] = {
        {0x4400, 976773168, 976773168},  // valid, 48-bit
        {0x4000, 976773168, 0x0FFFFFFF},  // valid, no 48-bit feature set
        {0xFFFF, 976773168, 0x0FFFFFFF},  // not a valid word (bits 15:14 = 11)
        {0x0400, 976773168, 0x0FFFFFFF},  // not a valid word (bits 15:14 = 00)
        {0x4400, 0, 0x0FFFFFFF},          // 48-bit feature set but no total there
        {0x4400, 0xFFFF000000000001ull, 1},  // word 103 is past 48-bit addressing
    };
    for (const Case& c : cases) {
        Sector s{};
        s[120] = 0xFF, s[121] = 0xFF, s[122] = 0xFF, s[123] = 0x0F;
        s[166] = static_cast<std::uint8_t>(c.word83), s[167] = static_cast<std::uint8_t>(c.word83 >> 8);
        for (int i = 0; i < 8; ++i) s[200 + i] = static_cast<std::uint8_t>(c.lba48 >> (8 * i));
        EXPECT_EQ(AddressableSectors(s), c.sectors) << std::hex << c.word83 << " " << c.lba48;
    }
}

TEST(DecodeSmart, HealthyDiskRatesEveryPreFailAttributeOk) {
    const SmartReport r = decode(LoadSmartFixture("healthy_disk.hex"));
    // Id 3 is pre-fail with threshold 0 and the others shown "-" are not pre-fail.
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "OK"}, {3, "-"},   {4, "-"},   {5, "OK"},  {7, "OK"},  {9, "-"},   {10, "OK"}, {12, "-"},
        {194, "-"}, {195, "-"}, {197, "-"}, {198, "-"}, {199, "-"}, {200, "-"}, {202, "-"}};
    EXPECT_EQ(states(r), expected);
    EXPECT_EQ(r.badAttributes, 0);
    EXPECT_EQ(r.temperature, 38);
}

TEST(DecodeSmart, FailingDiskCountsFailingNowAndFailedInPast) {
    const SmartReport r = decode(LoadSmartFixture("failing_disk.hex"));
    const std::vector<std::pair<int, std::string>> expected = {{1, "-"},  {3, "OK"},           {5, "Failing Now"},
                                                               {7, "-"},  {9, "-"},            {10, "Failed In Past"},
                                                               {194, "-"}, {196, "-"}};
    EXPECT_EQ(states(r), expected);
    EXPECT_EQ(r.badAttributes, 2);
    EXPECT_EQ(r.temperature, 45);
}

TEST(DecodeSmart, WarningInTheLowerHalfBetweenThresholdAndBest) {
    const SmartReport r = decode(LoadSmartFixture("warning_cases.hex"));
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "Warning"},  // threshold 36, current 60: 36 + 32 = 68 > 60
        {7, "OK"},       // current 70
        {8, "OK"},       // current 68 is not below 68
        {11, "Warning"}, // current 67
        {2, "-"},        // threshold 0
        {12, "-"},       // not pre-fail, though below its threshold
        {194, "-"}};
    EXPECT_EQ(states(r), expected);
    EXPECT_EQ(r.badAttributes, 0);  // warnings are not bad attributes
}

TEST(DecodeSmart, ReallocatedSectorsWarnAboveARawValueOf500) {
    EXPECT_EQ(states(decode(LoadSmartFixture("reallocated_raw_500.hex")))[1], std::make_pair(5, std::string("OK")));
    EXPECT_EQ(states(decode(LoadSmartFixture("reallocated_raw_501.hex")))[1],
              std::make_pair(5, std::string("Warning")));
}

// Best 253 belongs to the attribute 3 or 4 that reads above 230; the ones
// after it are rated against 100 (carried on, id 5 would read Warning: 36 + 108 > 100).
TEST(DecodeSmart, BestOf253AppliesToThatAttributeOnly) {
    const SmartReport r = decode(LoadSmartFixture("spin_up_above_230.hex"));
    const std::vector<std::pair<int, std::string>> expected = {{3, "OK"}, {4, "Warning"}, {5, "OK"}, {7, "OK"}};
    EXPECT_EQ(states(r), expected);
}

TEST(DecodeSmart, BestSwitchesTo253JustAbove230) {
    // Threshold 228: against 100 the warning line is 164, against 253 it is 240.
    struct Case {
        std::uint8_t id, current;
        const char* state;
    } cases[] = {{4, 230, "OK"}, {4, 231, "Warning"}, {3, 231, "Warning"}, {9, 231, "OK"}};
    for (const Case& c : cases) {
        Sector values{}, thresholds{};
        values[2] = c.id, values[3] = 0x01, values[5] = c.current, values[6] = c.current;
        thresholds[2] = c.id, thresholds[3] = 228;
        const SmartReport r = DecodeSmart(values, thresholds);
        ASSERT_EQ(r.attributes.size(), 1u);
        EXPECT_STREQ(AttributeStateText(r.attributes[0].state), c.state) << int(c.id) << " " << int(c.current);
    }
}

TEST(DecodeSmart, ThirtyEntriesAreAllReadAndNothingAfterThem) {
    const SmartReport r = decode(LoadSmartFixture("thirty_entries.hex"));
    ASSERT_EQ(r.attributes.size(), 30u);
    for (std::size_t n = 0; n < 30; ++n) {
        const SmartAttribute& a = r.attributes[n];
        EXPECT_EQ(a.id, n < 12 ? n + 1 : 192 + (n - 12)) << n;
        EXPECT_EQ(a.threshold, 10 + n) << n;  // entry n of the thresholds goes with entry n
        EXPECT_EQ(a.raw, n) << n;
        EXPECT_STRNE(SmartAttributeName(a.id), "Unknown") << int(a.id);
    }
    EXPECT_STREQ(SmartAttributeName(r.attributes[29].id), "Offline Seek Perf");
    EXPECT_EQ(r.temperature, 14);  // id 194 is entry 14, its raw value 14
}

// The scan stopped at the first empty slot: the failing id 5 and the
// temperature after it were never shown, and the verdict said "Passed".
TEST(DecodeSmart, AnEmptySlotIsSkippedAndTheSlotsAfterItCount) {
    const SmartReport r = decode(LoadSmartFixture("empty_slot_between.hex"));
    const std::vector<std::pair<int, std::string>> expected = {{1, "OK"}, {3, "OK"}, {5, "Failing Now"}, {194, "-"}};
    EXPECT_EQ(states(r), expected);
    EXPECT_EQ(r.badAttributes, 1);
    EXPECT_EQ(r.temperature, 39);
}

// A family of 2.5-inch drives lists 203 and 240 after two empty slots; each
// keeps the threshold of its own slot.
TEST(DecodeSmart, AttributesAfterTwoEmptySlotsWithTheirOwnThresholds) {
    const SmartReport r = decode(LoadSmartFixture("empty_slots.hex"));
    ASSERT_EQ(r.attributes.size(), 22u);
    const SmartAttribute& ecc = r.attributes[20];
    EXPECT_EQ(ecc.id, 203);
    EXPECT_EQ(ecc.threshold, 40);
    EXPECT_EQ(ecc.state, AttributeState::FailingNow);
    const SmartAttribute& flying = r.attributes[21];
    EXPECT_EQ(flying.id, 240);
    EXPECT_EQ(flying.threshold, 1);
    EXPECT_EQ(flying.state, AttributeState::Ok);
    EXPECT_EQ(r.badAttributes, 1);
    EXPECT_EQ(r.temperature, 31);
}

TEST(DecodeSmart, NoAttribute194GivesNoTemperature) {
    const SmartReport r = decode(LoadSmartFixture("no_temperature.hex"));
    EXPECT_EQ(r.attributes.size(), 5u);
    EXPECT_EQ(r.temperature, std::nullopt);
}

TEST(SmartAttributeName, TheWindowsOwnNamesTodaysNamesAndUnknownIds) {
    struct Case {
        int id;
        const char* name;
    } cases[] = {
        // The names the window has always shown stay as they are.
        {0, "No Attribute Here"}, {12, "Power Cycle Count"}, {192, "Emergency Retract Cycle"},
        {194, "Temperature Celcius"}, {202, "TA Increase Count"}, {206, "Unknown Attribute"}, {209, "Offline Seek Perf"},
        // Today's attributes.
        {13, "Soft Read Error Rate"}, {22, "Current Helium Level"}, {170, "Available Reserved Space"},
        {173, "Wear Leveling Count"}, {174, "Unexpected Power Loss Count"}, {184, "End-to-End Errors"},
        {187, "Reported Uncorrectable Errors"}, {188, "Command Timeouts"}, {190, "Airflow Temperature"},
        {191, "G-Sense Error Rate"}, {231, "SSD Life Left"}, {233, "Media Wearout Indicator"},
        {240, "Head Flying Hours"}, {241, "Total LBAs Written"}, {242, "Total LBAs Read"},
        // Ids nobody names.
        {14, "Unknown"}, {100, "Unknown"}, {159, "Unknown"}, {229, "Unknown"}, {253, "Unknown"}, {255, "Unknown"}};
    for (const Case& c : cases) EXPECT_STREQ(SmartAttributeName(static_cast<std::uint8_t>(c.id)), c.name) << c.id;
}

}  // namespace
}  // namespace halvix::storage

namespace halvix::hardware {
namespace {

storage::DriveSectors sectorsOf(const fakes::SectorDump& d) { return {d.identify, 0, d.attributes, d.thresholds}; }

TEST(SmartSectionOf, HealthyDiskRows) {
    const SmartSection s = SmartSectionOf(sectorsOf(fakes::LoadSmartFixture("healthy_disk.hex")), ',');
    EXPECT_EQ(s.status, "SMART Test Passed");
    EXPECT_EQ(s.temperature, "38\xB0" "C");
    EXPECT_EQ(s.model, "ST380011A");
    EXPECT_EQ(s.serial, "5JV4ABCD");
    EXPECT_EQ(s.firmware, "3.06");
    EXPECT_EQ(s.size, "80,026,361,856");
    ASSERT_EQ(s.attributes.size(), 15u);
    // Raw values are unsigned and use all six bytes: 0x80001234 would read
    // negative as a signed 32-bit number, and ids 1 and 194 need more than 32 bits.
    EXPECT_EQ(s.attributes[0], (AttributeRow{"1", "Raw Read Error Rate", "OK", "117", "100", "6",
                                             "265,681,103,017,446", "Yes", "No", "Yes"}));
    EXPECT_EQ(s.attributes[4],
              (AttributeRow{"7", "Seek Error Rate", "OK", "84", "60", "30", "2,147,488,308", "Yes", "No", "Yes"}));
    EXPECT_EQ(s.attributes[8], (AttributeRow{"194", "Temperature Celcius", "-", "38", "52", "0", "77,309,411,366",
                                             "No", "No", "No"}));
    EXPECT_EQ(s.attributes[12],
              (AttributeRow{"199", "Ultra ATA CRC Error Rate", "-", "200", "200", "0", "0", "No", "Yes", "Yes"}));
}

TEST(SmartSectionOf, FailingDiskVerdictAndADiskAbove128GiB) {
    const SmartSection failing = SmartSectionOf(sectorsOf(fakes::LoadSmartFixture("failing_disk.hex")), '.');
    EXPECT_EQ(failing.status, "SMART Test Failed, Bad Attributes 2");
    EXPECT_EQ(failing.temperature, "45\xB0" "C");
    EXPECT_EQ(failing.attributes[2][6], "1.850");
    const SmartSection big = SmartSectionOf(sectorsOf(fakes::LoadSmartFixture("above_128_gib.hex")), ',');
    EXPECT_EQ(big.size, "500,107,862,016");
}

TEST(SmartSectionOf, WhatShowsWhenPartsAreMissing) {
    const fakes::SectorDump d = fakes::LoadSmartFixture("no_temperature.hex");
    // No attribute 194: the temperature stays empty, the rest shows.
    const SmartSection noTemperature = SmartSectionOf(sectorsOf(d), ',');
    EXPECT_EQ(noTemperature.temperature, "");
    EXPECT_EQ(noTemperature.status, "SMART Test Passed");
    EXPECT_EQ(noTemperature.attributes.size(), 5u);

    // IDENTIFY only: model and serial, nothing else.
    const SmartSection identifyOnly = SmartSectionOf({d.identify, 0, std::nullopt, std::nullopt}, ',');
    EXPECT_EQ(identifyOnly.model, "FUJITSU MHT2040AT");
    EXPECT_EQ(identifyOnly.serial, "NN77T4B1234Z");
    EXPECT_EQ(identifyOnly.status, "");
    EXPECT_EQ(identifyOnly.firmware, "");
    EXPECT_EQ(identifyOnly.size, "");
    EXPECT_TRUE(identifyOnly.attributes.empty());

    // SMART sectors without a single attribute count as no data.
    const storage::Sector empty{};
    const SmartSection none = SmartSectionOf({d.identify, 0, empty, empty}, ',');
    EXPECT_EQ(none.model, "FUJITSU MHT2040AT");
    EXPECT_EQ(none.status, "");
    EXPECT_EQ(none.size, "");

    // Nothing identified: nothing at all.
    const SmartSection nothing = SmartSectionOf({std::nullopt, 0, d.attributes, d.thresholds}, ',');
    EXPECT_EQ(nothing.model, "");
    EXPECT_EQ(nothing.status, "");
    EXPECT_TRUE(nothing.attributes.empty());
}

// An SSD of today: the attributes the old table left "Unknown" have names.
TEST(SmartSectionOf, AnSsdsNewerAttributesAreNamed) {
    const SmartSection s = SmartSectionOf(sectorsOf(fakes::LoadSmartFixture("ssd_newer_attributes.hex")), ',');
    EXPECT_EQ(s.model, "CT500MX500SSD1");
    EXPECT_EQ(s.temperature, "36\xB0" "C");
    EXPECT_EQ(s.status, "SMART Test Passed");
    std::vector<std::string> unknown;
    for (const AttributeRow& a : s.attributes)
        if (a[1] == "Unknown") unknown.push_back(a[0]);
    EXPECT_TRUE(unknown.empty()) << unknown.front();
    ASSERT_EQ(s.attributes.size(), 23u);
    EXPECT_EQ(s.attributes[7], (AttributeRow{"174", "Unexpected Power Loss Count", "-", "100", "100", "0", "97", "No",
                                             "Yes", "No"}));
    EXPECT_EQ(s.attributes[20][1], "Cumulative Host Sectors Written");
    EXPECT_EQ(s.attributes[20][6], "19,560,512,768");
}

}  // namespace
}  // namespace halvix::hardware
