#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include <algorithm>

#include "common/error.h"
#include "common/text.h"
#include "fakes/fake_platform.h"
#include "summary/summary_refresh.h"

namespace halvix::summary {
namespace {

using G = ProtectionGroup;

// A sheet of 29 rows where rows 10, 22 and 27 fail, each in a different place.
std::array<SummaryRow, kRowCount> failingTable() {
    std::array<SummaryRow, kRowCount> rows = kSummaryRows;
    for (auto& r : rows) r.fill = [](RowFiller& f) { f.set("fresh"); };
    rows[9].fill = [](RowFiller&) -> void { throw Error("device group fails"); };
    rows[21].fill = [](RowFiller&) -> void { throw std::runtime_error("wmi group fails"); };
    return rows;
}

class RefreshTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int n = 1; n <= kRowCount; ++n) sheet.setValue(n, "old");
        sheet.setOrder.clear();
    }
    fakes::FakePlatform fake;
    MemorySheet sheet;
};

TEST_F(RefreshTest, AnErrorInsideAGroupSkipsTheRestOfThatGroupOnly) {
    const auto rows = failingTable();
    RefreshRows(rows, fake.platform, sheet, {});
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(sheet.value(n), "fresh") << n;
    for (int n = 10; n <= 20; ++n) EXPECT_EQ(sheet.value(n), "old") << n;  // 8-20: rest of the group kept
    EXPECT_EQ(sheet.value(21), "fresh");
    EXPECT_EQ(sheet.value(22), "old");
    EXPECT_EQ(sheet.value(23), "old");
    for (int n = 24; n <= 29; ++n) EXPECT_EQ(sheet.value(n), "fresh") << n;
}

TEST_F(RefreshTest, AnErrorOutsideTheGroupsEndsTheRefreshAndEscapes) {
    auto rows = failingTable();
    rows[26].fill = [](RowFiller&) -> void { throw Error("battery row fails"); };
    bool busy = false;
    std::vector<bool> cursor;
    EXPECT_THROW(RefreshRows(rows, fake.platform, sheet, {}, [&](bool b) { cursor.push_back(busy = b); }), Error);
    EXPECT_EQ(sheet.value(26), "fresh");
    EXPECT_EQ(sheet.value(27), "old");
    EXPECT_EQ(sheet.value(29), "old");
    EXPECT_EQ(cursor, (std::vector<bool>{true, false})) << "the hourglass is restored on the way out";
}

TEST_F(RefreshTest, RowsAreSetInRowOrder) {
    const auto rows = failingTable();
    RefreshRows(rows, fake.platform, sheet, {});
    ASSERT_FALSE(sheet.setOrder.empty());
    EXPECT_TRUE(std::is_sorted(sheet.setOrder.begin(), sheet.setOrder.end()));
}

TEST_F(RefreshTest, TheGroupsAreRowsEightToTwentyAndTwentyOneToTwentyThree) {
    for (const auto& r : kSummaryRows) {
        const G expected = r.number >= 8 && r.number <= 20 ? G::Devices : r.number <= 23 && r.number >= 21 ? G::Wmi : G::None;
        EXPECT_EQ(r.group, expected) << r.number;
    }
}

// Only the list windows read both views of a 64-bit system.
TEST_F(RefreshTest, OnA64BitSystemEveryRowReadsTheProgramsOwnView) {
    fake.registry.twoViews = true;
    RefreshRows(kSummaryRows, fake.platform, sheet, {});
    ASSERT_FALSE(fake.registry.openCalls.empty());
    for (const auto& call : fake.registry.openCalls) EXPECT_EQ(call.view, platform::RegistryView::Own) << call.path;
}

TEST_F(RefreshTest, NoComClearsRowThirteenWithoutReadingTheSerialPorts) {
    fake.registry.load("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM]\n\"\\\\Device\\\\Serial0\"=\"COM1\"\n");
    RefreshOptions options;
    options.noCom = true;
    RowFiller filler(fake.platform, sheet, options, 13);
    kSummaryRows[12].fill(filler);
    EXPECT_EQ(sheet.value(13), "");
    for (const auto& call : fake.registry.openCalls)
        EXPECT_EQ(text::toUpper(call.path).find("SERIALCOMM"), std::string::npos);
}

}  // namespace
}  // namespace halvix::summary

namespace halvix::summary {
namespace {

TEST(BiosRow, StripsTheEmptyLastPartAndIsEmptyWhenNothingWasRead) {
    struct Case {
        const char* registry;
        const char* shown;
    } cases[] = {
        {"\"Identifier\"=\"AT/AT COMPATIBLE\"\n\"SystemBiosDate\"=\"06/23/99\"\n"
         "\"SystemBiosVersion\"=hex(7):41,53,55,53,00,00\n",
         "AT/AT COMPATIBLE | 06/23/99 | ASUS"},
        {"", ""},  // the key holds none of the values: only bars are left, and the row is empty
    };
    for (const auto& c : cases) {
        fakes::FakePlatform fake;
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
        fake.registry.load(std::string("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System]\n") + c.registry);
        MemorySheet sheet;
        RefreshOptions options;
        RowFiller filler(fake.platform, sheet, options, 25);
        kSummaryRows[24].fill(filler);
        EXPECT_EQ(sheet.value(25), c.shown);
    }
}

}  // namespace
}  // namespace halvix::summary
