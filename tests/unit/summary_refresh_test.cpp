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

// A processor with a time-stamp counter and rows that take 60 ms each on the
// fake's clock: the speed row's measurement, started before row 1, waits
// while rows 1 to 4 and then the rows after it are gathered.
class OverlappedRefreshTest : public RefreshTest {
protected:
    void SetUp() override {
        RefreshTest::SetUp();
        fake.processor.leaves[0] = {1, 0, 0, 0};
        fake.processor.leaves[1] = {0x0543, 0, 0, 0x10};
        // 2800 counts per microsecond: the first reading at 0 ms, the second at 540 ms
        // (rows 1-4, then 6-10, 60 ms each), when the 500 ms have passed.
        fake.processor.tscReadings = {0, 2800ull * 540000};
    }
    static void slowFresh(RowFiller& r) {
        static_cast<fakes::FakeSystem&>(r.platform.system).micros += 60000;
        r.set("fresh");
    }
    static std::array<SummaryRow, kRowCount> slowTable() {
        std::array<SummaryRow, kRowCount> rows = kSummaryRows;
        for (auto& r : rows)
            if (!r.finishesClock) r.fill = slowFresh;
        return rows;
    }
};

TEST_F(OverlappedRefreshTest, TheOtherRowsAreGatheredWhileTheClockWaits) {
    const auto rows = slowTable();
    RefreshRows(rows, fake.platform, sheet, {});
    EXPECT_EQ(sheet.value(5), "2800.0 MHz");
    EXPECT_TRUE(fake.system.sleeps.empty()) << "the rows took the place of the sleep";
    for (int n = 1; n <= kRowCount; ++n) {
        if (n != 5) {
            EXPECT_EQ(sheet.value(n), "fresh") << n;
        }
    }
    std::vector<int> expected;
    for (int n = 1; n <= kRowCount; ++n) expected.push_back(n);
    EXPECT_EQ(sheet.setOrder, expected) << "rows gathered early are set in their turn";
    EXPECT_EQ(fake.system.micros, 28u * 60000);
    EXPECT_EQ(fake.system.priorityClass, platform::PriorityClass::Normal);
}

TEST_F(OverlappedRefreshTest, ShortRowsLeaveTheRestOfTheWaitToTheSleep) {
    std::array<SummaryRow, kRowCount> rows = kSummaryRows;
    for (auto& r : rows)
        if (!r.finishesClock) r.fill = [](RowFiller& f) { f.set("fresh"); };  // no time at all
    fake.processor.tscReadings = {0, 2800ull * 500000};
    RefreshRows(rows, fake.platform, sheet, {});
    EXPECT_EQ(sheet.value(5), "2800.0 MHz");
    EXPECT_EQ(fake.system.sleeps, std::vector<std::uint32_t>{500});
}

// Errors of rows gathered early count in the rows' own turn, as if gathered then.
TEST_F(OverlappedRefreshTest, AnEarlyRowsErrorInsideAGroupSkipsTheRestOfThatGroupOnly) {
    auto rows = slowTable();
    rows[8].fill = [](RowFiller&) -> void { throw Error("device group fails"); };  // row 9, gathered early
    RefreshRows(rows, fake.platform, sheet, {});
    EXPECT_EQ(sheet.value(8), "fresh");
    for (int n = 9; n <= 20; ++n) EXPECT_EQ(sheet.value(n), "old") << n;
    for (int n = 21; n <= 29; ++n) EXPECT_EQ(sheet.value(n), "fresh") << n;
    EXPECT_FALSE(sheet.value(5).empty());
}

TEST_F(OverlappedRefreshTest, AnEarlyRowsErrorOutsideTheGroupsEndsTheRefreshInItsTurn) {
    auto rows = slowTable();
    rows[6].fill = [](RowFiller& r) -> void {  // row 7, gathered early
        r.set("half");
        throw Error("display row fails");
    };
    EXPECT_THROW(RefreshRows(rows, fake.platform, sheet, {}), Error);
    EXPECT_FALSE(sheet.value(5).empty()) << "the speed row comes before the error";
    EXPECT_EQ(sheet.value(6), "fresh");
    EXPECT_EQ(sheet.value(7), "half");
    for (int n = 8; n <= 29; ++n) EXPECT_EQ(sheet.value(n), "old") << n;

    // Unattended, the error goes to the report and the walk goes on.
    for (int n = 1; n <= kRowCount; ++n) sheet.setValue(n, "old");
    fake.processor.tscReadings = {0, 2800ull * 540000};
    std::vector<std::pair<int, std::string>> reported;
    RefreshOptions options;
    options.onRowError = [&](int row, const std::string& e) { reported.emplace_back(row, e); };
    RefreshRows(rows, fake.platform, sheet, options);
    EXPECT_EQ(reported, (std::vector<std::pair<int, std::string>>{{7, "display row fails"}}));
    EXPECT_EQ(sheet.value(7), "");
    for (int n = 8; n <= 29; ++n) EXPECT_EQ(sheet.value(n), "fresh") << n;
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
        EXPECT_EQ(text::ToUpper(call.path).find("SERIALCOMM"), std::string::npos);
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
