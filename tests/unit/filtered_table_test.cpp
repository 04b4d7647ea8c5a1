#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/filtered_table.h"
#include "fakes/fake_platform.h"
#include "privacy/privacy_filter.h"

namespace halvix {
namespace {

std::vector<std::string> rowsOf(const TableModel& model) {
    std::vector<std::string> out;
    for (const TableRow& r : model.rows()) {
        std::string row = r.caption;
        for (const std::string& s : r.subItems) row += "|" + s;
        out.push_back(row);
    }
    return out;
}

// A machine whose user is alice on ALICE-PC.
struct Machine {
    Machine() {
        fake.system.user = "alice";
        fake.system.computer = "ALICE-PC";
    }
    fakes::FakePlatform fake;
};

bool notTheLocation(std::size_t column) { return column != 0; }

// Rows added one by one while hiding (the startup list growing) show
// placeholders numbered in the order they appear; the gathered rows keep the
// real texts, the program's own column is never touched, and unhiding shows
// every row as gathered without gathering again.
TEST(FilteredTable, RowsShowPlaceholdersInTheOrderShownAndTheRealTextsComeBack) {
    Machine m;
    ValueHiding hiding = privacy::HidingFilter(m.fake.platform);
    TableModel gathered;
    gathered.setColumns({{"Location", 150}, {"Name", 150}, {"Path", 350}});
    FilteredTable table(gathered, hiding, notTheLocation);
    gathered.addRow({"alice", {"Tray", "C:\\tray.exe"}});  // a label that happens to be the name
    gathered.addRow({"Run", {"ALICE-PC", "\\\\ALICE-PC\\share\\alice.exe"}});
    gathered.addRow({"Run", {"Mail", "C:\\Documents and Settings\\alice\\mail.exe"}});
    EXPECT_EQ(rowsOf(table.shown()), (std::vector<std::string>{"alice|Tray|C:\\tray.exe",
                                                               "Run|<computer 1>|\\\\<computer 1>\\share\\<user 1>.exe",
                                                               "Run|Mail|<user folder 1>\\mail.exe"}));
    EXPECT_EQ(table.shown().columns().size(), 3u);
    EXPECT_EQ(gathered.row(1).subItems[1], "\\\\ALICE-PC\\share\\alice.exe");

    hiding = ValueHiding();  // as the item unchecked leaves it
    table.show(hiding.again);
    EXPECT_EQ(rowsOf(table.shown()), rowsOf(gathered));
    gathered.addRow({"Run", {"alice", "x"}});  // not hiding: as gathered
    EXPECT_EQ(table.shown().row(3).subItems[0], "alice");
}

// A row sorted in above the others changes which identifier the list shows
// first: the numbering starts again from the top, as a person reads it.
TEST(FilteredTable, ARowSortedInAboveRenumbersFromTheTop) {
    Machine m;
    m.fake.wmi.addInstance("Win32_BIOS", {{"SerialNumber", "BSN-4711"}});
    m.fake.wmi.addInstance("Win32_BaseBoard", {{"SerialNumber", "MB-998877"}});
    ValueHiding hiding = privacy::HidingFilter(m.fake.platform);
    TableModel gathered;
    gathered.setColumns({{"Name", 200}, {"Publisher", 150}});
    FilteredTable table(gathered, hiding, [](std::size_t) { return true; });
    gathered.sortByCaption([](const std::string& a, const std::string& b) { return a.compare(b); });
    gathered.addRow({"Zeta", {"BSN-4711"}});
    EXPECT_EQ(rowsOf(table.shown()), std::vector<std::string>{"Zeta|<serial 1>"});
    gathered.addRow({"Alpha", {"MB-998877 for alice"}});
    EXPECT_EQ(rowsOf(table.shown()), (std::vector<std::string>{"Alpha|<serial 1> for <user 1>", "Zeta|<serial 2>"}));
    EXPECT_EQ(gathered.row(0).subItems[0], "MB-998877 for alice");
}

// Each showing numbers from 1; the identifiers are looked for once, again
// only after a gathering, and what was found once stays hidden.
TEST(HidingFilter, LooksForTheIdentifiersAgainOnlyAfterAGatheringAndKeepsWhatItFound) {
    Machine m;
    const ValueHiding hiding = privacy::HidingFilter(m.fake.platform);
    const ValueFilter first = hiding.again();
    EXPECT_EQ(first("ALICE-PC alice"), "<computer 1> <user 1>");
    EXPECT_EQ(hiding.again()("alice ALICE-PC"), "<user 1> <computer 1>") << "a fresh numbering";

    m.fake.system.user = "bob";
    EXPECT_EQ(hiding.again()("bob"), "bob") << "not looked for without a gathering";
    EXPECT_EQ(hiding.afterGathering()("bob alice"), "<user 1> <user 2>");
    EXPECT_EQ(hiding.again()("bob"), "<user 1>");
    EXPECT_EQ(first("bob"), "bob") << "a showing keeps the identifiers it was made over";
}

}  // namespace
}  // namespace halvix
