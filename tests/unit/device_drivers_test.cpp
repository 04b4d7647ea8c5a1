// The devices model over REGEDIT4 class trees: instance 0000 only, sorted,
// the current control set before the copies, never merged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_platform.h"
#include "hardware/device_drivers.h"

namespace halvix::hardware {
namespace {

using platform::RegistryAccess;

std::vector<std::string> rowsOf(const DeviceDrivers& d) {
    std::vector<std::string> out;
    for (const TableRow& r : d.table().rows()) out.push_back(r.caption + "|" + r.cell(1) + "|" + r.cell(2));
    return out;
}

TEST(DeviceDrivers, FirstInstanceOfEachClassSortedByDescription) {
    fakes::FakePlatform fake;
    fake.registry.loadFixture("device_classes");
    fake.registry.loadFixture("device_classes_copies");
    DeviceDrivers d(fake.platform);
    d.Refresh();
    EXPECT_EQ(rowsOf(d), (std::vector<std::string>{"Alpha adapter|Alpha Ltd.|", "Zeta adapter|Zeta Inc.|1.0",
                                                   "Zeta adapter||"}));
    EXPECT_EQ(d.countText(), "Count: 3");
    EXPECT_EQ(d.basePath(), "\\SYSTEM\\CurrentControlSet\\Control\\Class\\");
    for (const auto& call : fake.registry.openCalls) EXPECT_EQ(call.access, RegistryAccess::Read) << call.path;
}

TEST(DeviceDrivers, WithoutTheCurrentSetTheFirstCopyThatOpensIsReadAlone) {
    struct Case {
        std::string registry;
        std::vector<std::string> rows;
        const char* base;
    } cases[] = {
        {fakes::RegistryFixture("device_classes_copies"), {"Stale copy||"}, "\\SYSTEM\\ControlSet002\\Control\\Class\\"},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\SYSTEM\\ControlSet003\\Control\\Class\\{older}\\0000]\n\"DriverDesc\"=\"Older copy\"\n",
         {"Older copy||"},
         "\\SYSTEM\\ControlSet003\\Control\\Class\\"},
        // Present but empty: nothing listed, and the next set is not consulted.
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\SYSTEM\\ControlSet002\\Control\\Class]\n"
         "[HKEY_LOCAL_MACHINE\\SYSTEM\\ControlSet003\\Control\\Class\\{older}\\0000]\n\"DriverDesc\"=\"Older copy\"\n",
         {},
         "\\SYSTEM\\ControlSet002\\Control\\Class\\"},
        {"REGEDIT4\n", {}, ""},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform fake;
        fake.registry.load(c.registry);
        DeviceDrivers d(fake.platform);
        d.Refresh();
        EXPECT_EQ(rowsOf(d), c.rows) << c.base;
        EXPECT_EQ(d.basePath(), c.base);
        EXPECT_EQ(d.countText(), "Count: " + std::to_string(c.rows.size()));
    }
}

TEST(DeviceDrivers, RefreshReplacesTheRows) {
    fakes::FakePlatform fake;
    fake.registry.loadFixture("device_classes");
    DeviceDrivers d(fake.platform);
    d.Refresh();
    d.Refresh();
    EXPECT_EQ(d.table().rowCount(), 3u);
}

// Class keys whose names the code page shows alike each give their own driver.
TEST(DeviceDriversNames, EachClassIsReadByItsExactName) {
    fakes::FakePlatform fake;
    fake.registry.load(R"(REGEDIT4
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\Net?\0000]
"DriverDesc"="Question mark adapter"
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\Net{U+4E00}\0000]
"DriverDesc"="CJK adapter"
[HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Class\Net{U+0000}x\0000]
"DriverDesc"="NUL adapter"
)");
    DeviceDrivers devices(fake.platform);
    devices.Refresh();
    EXPECT_EQ(rowsOf(devices), (std::vector<std::string>{"CJK adapter||", "NUL adapter||", "Question mark adapter||"}));
}

}  // namespace
}  // namespace halvix::hardware
