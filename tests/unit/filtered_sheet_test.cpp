#include <gtest/gtest.h>

#include "app/filtered_sheet.h"

namespace halvix::app {
namespace {

privacy::PrivacyFilter aliceFilter() {
    privacy::PrivacyFilter f;
    f.add(privacy::IdentifierKind::ComputerName, "ALICE-PC");
    f.add(privacy::IdentifierKind::Serial, "BSN-4711");
    return f;
}

// The screen shows the filtered values while hiding; the sheet's readers (the
// outputs) get the real ones throughout; unhiding shows them again as they were.
TEST(FilteredSheet, TheScreenShowsTheFilteredValuesAndTheRealOnesComeBack) {
    MemoryRowSheet screen({"Computer", "BIOS", "Memory"});
    FilteredSheet sheet(screen, 3);
    sheet.setValue(1, "ALICE-PC");
    sheet.setValue(2, "Award BSN-4711");
    sheet.setValue(3, "513 MB");
    EXPECT_EQ(screen.value(1), "ALICE-PC");

    sheet.show(aliceFilter());
    EXPECT_TRUE(sheet.hiding());
    EXPECT_EQ(screen.value(1), "<computer 1>");
    EXPECT_EQ(screen.value(2), "Award <serial 1>");
    EXPECT_EQ(screen.value(3), "513 MB");
    EXPECT_EQ(sheet.value(1), "ALICE-PC");
    EXPECT_EQ(sheet.value(2), "Award BSN-4711");

    // A row set while hiding (a Refresh) is shown filtered at once.
    sheet.setValue(2, "Phoenix BSN-4711");
    EXPECT_EQ(screen.value(2), "Phoenix <serial 1>");
    EXPECT_EQ(sheet.value(2), "Phoenix BSN-4711");

    sheet.show(std::nullopt);
    EXPECT_FALSE(sheet.hiding());
    EXPECT_EQ(screen.value(1), "ALICE-PC");
    EXPECT_EQ(screen.value(2), "Phoenix BSN-4711");
    EXPECT_EQ(screen.value(3), "513 MB");
    EXPECT_EQ(sheet.label(3), "Memory");
}

TEST(FilteredSheet, ARowOutsideTheSheetIsAnError) {
    MemoryRowSheet screen({"A"});
    FilteredSheet sheet(screen, 1);
    EXPECT_THROW(sheet.setValue(2, "x"), std::exception);
    EXPECT_THROW(sheet.value(0), std::exception);
}

}  // namespace
}  // namespace halvix::app
