#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "readers/wmi_table.h"

namespace halvix::wmi {
namespace {

const std::string kQuery = "SELECT Manufacturer, Product FROM Win32_BaseBoard";

platform::WmiResult baseBoards(std::vector<std::vector<std::optional<std::string>>> rows) {
    platform::WmiResult r;
    r.propertyNames = {"Manufacturer", "Product"};
    for (auto& row : rows) r.instances.push_back({{{"Manufacturer", row[0]}, {"Product", row[1]}}});
    return r;
}

TEST(GetWMITable, FillsHeaderRowAndOneRowPerInstanceWithNullAsText) {
    fakes::FakePlatform f;
    f.wmi.results[kQuery] = baseBoards({{"Intel Corporation", "Base Board"}, {"ACME", std::nullopt}});
    T2DimStrArray table{{"stale"}};
    int instances = -5;
    EXPECT_EQ(GetWMITable(f.platform, "", "root\\CIMV2", "", "", kQuery, table, instances), 2);
    EXPECT_EQ(instances, 2);
    const T2DimStrArray expected = {
        {"Instance", "Manufacturer", "Product"},
        {"1", "Intel Corporation", "Base Board"},
        {"2", "ACME", "NULL"},
    };
    EXPECT_EQ(table, expected);
    ASSERT_EQ(f.wmi.queries.size(), 1u);
    EXPECT_EQ(f.wmi.queries[0], kQuery);
    EXPECT_EQ(f.wmi.servers[0], "");
}

TEST(GetWMITable, ValuesFollowTheColumnsNotTheInstancesOrder) {
    fakes::FakePlatform f;
    platform::WmiResult r;
    r.propertyNames = {"Manufacturer", "Product"};
    r.instances.push_back({{{"Product", "P"}, {"Manufacturer", "M"}}});
    f.wmi.results[kQuery] = r;
    T2DimStrArray table;
    int instances = 0;
    ASSERT_EQ(GetWMITable(f.platform, "", "root\\CIMV2", "", "", kQuery, table, instances), 2);
    EXPECT_EQ(table[1], (std::vector<std::string>{"1", "M", "P"}));
}

TEST(GetWMITable, NoInstanceIsZeroAndAFailedQueryMinusOne) {
    fakes::FakePlatform f;
    f.wmi.results[kQuery] = baseBoards({});
    T2DimStrArray table;
    int instances = 7;
    EXPECT_EQ(GetWMITable(f.platform, "", "root\\CIMV2", "", "", kQuery, table, instances), 0);
    EXPECT_EQ(instances, 0);

    instances = 7;
    EXPECT_EQ(GetWMITable(f.platform, "", "root\\CIMV2", "", "", "SELECT * FROM Nothing", table, instances), -1);
    EXPECT_EQ(instances, 0);
    EXPECT_TRUE(table.empty());
}

TEST(GetWMITable, CredentialsTheLayerCannotUseFailTheQuery) {
    fakes::FakePlatform f;
    f.wmi.results[kQuery] = baseBoards({{"M", "P"}});
    T2DimStrArray table;
    int instances = 0;
    EXPECT_EQ(GetWMITable(f.platform, "", "root\\CIMV2", "admin", "", kQuery, table, instances), -1);
    EXPECT_EQ(GetWMITable(f.platform, "", "root\\CIMV2", "", "secret", kQuery, table, instances), -1);
    EXPECT_TRUE(f.wmi.queries.empty());
}

TEST(GetWMIValue, FirstInstanceByExactName) {
    const T2DimStrArray table = {
        {"Instance", "Manufacturer", "Product"},
        {"1", "Intel Corporation", "NULL"},
        {"2", "Second", "Other"},
    };
    struct Case {
        const char* name;
        const char* value;
    } cases[] = {
        {"Manufacturer", "Intel Corporation"},
        {"Product", "NULL"},
        {"product", ""},  // letter case counts
        {"Tag", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GetWMIValue(table, c.name), c.value) << c.name;
}

TEST(GetWMIValue, TableWithoutInstancesOrWithShortRowGivesEmpty) {
    EXPECT_EQ(GetWMIValue({}, "Name"), "");
    EXPECT_EQ(GetWMIValue({{"Instance", "Name"}}, "Name"), "");
    EXPECT_EQ(GetWMIValue({{"Instance", "Name", "Extra"}, {"1", "x"}}, "Extra"), "");
}

}  // namespace
}  // namespace halvix::wmi
