#include <gtest/gtest.h>

#include "common/filtered_sheet.h"
#include "privacy/privacy_filter.h"

namespace halvix {
namespace {

// Each showing numbers its placeholders from 1, as the privacy filter's maker does.
ValueFilterMaker aliceFilter() {
    return [] {
        auto ids = std::make_shared<privacy::PrivacyFilter>();
        ids->add(privacy::IdentifierKind::Serial, "SN-0001");  // found first, shown nowhere
        ids->add(privacy::IdentifierKind::ComputerName, "ALICE-PC");
        ids->add(privacy::IdentifierKind::Serial, "BSN-4711");
        auto out = std::make_shared<privacy::OutputFilter>(*ids);
        return ValueFilter([ids, out](std::string_view v) { return out->value(v); });
    };
}

bool notMemory(int row, const std::string&) { return row != 3; }

// The screen shows the filtered values while hiding; the sheet's readers (the
// outputs) get the real ones throughout; unhiding shows them again as they were.
TEST(FilteredSheet, TheScreenShowsTheFilteredValuesAndTheRealOnesComeBack) {
    MemoryRowSheet screen({"Computer", "BIOS", "Memory"});
    FilteredSheet sheet(screen, 3, notMemory);
    sheet.setValue(1, "ALICE-PC");
    sheet.setValue(2, "Award BSN-4711");
    sheet.setValue(3, "ALICE-PC MB");  // a row the filter leaves alone
    EXPECT_EQ(screen.value(1), "ALICE-PC");

    sheet.show(aliceFilter());
    EXPECT_TRUE(sheet.hiding());
    EXPECT_EQ(screen.value(1), "<computer 1>");
    EXPECT_EQ(screen.value(2), "Award <serial 1>");
    EXPECT_EQ(screen.value(3), "ALICE-PC MB");
    EXPECT_EQ(sheet.value(1), "ALICE-PC");
    EXPECT_EQ(sheet.value(2), "Award BSN-4711");

    // A row set while hiding (a Refresh) is shown filtered at once.
    sheet.setValue(2, "Phoenix BSN-4711");
    EXPECT_EQ(screen.value(2), "Phoenix <serial 1>");
    EXPECT_EQ(sheet.value(2), "Phoenix BSN-4711");

    sheet.show(ValueFilterMaker());
    EXPECT_FALSE(sheet.hiding());
    EXPECT_EQ(screen.value(1), "ALICE-PC");
    EXPECT_EQ(screen.value(2), "Phoenix BSN-4711");
    EXPECT_EQ(screen.value(3), "ALICE-PC MB");
    EXPECT_EQ(sheet.label(3), "Memory");
}

TEST(FilteredSheet, ARowOutsideTheSheetIsAnError) {
    MemoryRowSheet screen({"A"});
    FilteredSheet sheet(screen, 1, notMemory);
    EXPECT_THROW(sheet.setValue(2, "x"), std::exception);
    EXPECT_THROW(sheet.value(0), std::exception);
}

}  // namespace
}  // namespace halvix
