// The disk window opened from the main window and driven as a person drives
// it, over the fake platform: what it shows is what the model computes.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "command_watch.h"
#include "common/text.h"
#include "fakes/disk_machine.h"
#include "fakes/sector_dump.h"
#include "hardware/disk_view.h"
#include "platform/win32/win32_platform.h"
#include "real_input.h"
#include "ui/check_list.h"
#include "ui/drop_down_list.h"
#include "ui/gdi_surface.h"
#include "ui/icon_box.h"
#include "ui/progress_bar.h"

namespace halvix::app {
namespace {

using namespace halvix::testing;
using platform::DriveType;
using platform::VolumeInfo;
namespace dcmd = hardware::disk_cmd;

class DiskWindowInputTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        configure();
        startShown();
    }
    // The machine behind the window: an XP machine with C: on a SMART disk and a CD drive.
    virtual void configure() {
        fake.system.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
        fakes::DiskMachine(fake);
        fake.system.driveStrings = std::string("A:\\\0C:\\\0D:\\\0\0", 13);
    }
    hardware::DiskWindow& disk() { return windows->diskWindow(); }
    std::string shown(const char* name) { return disk().textOf(name); }
    ui::Control& control(const char* name) { return *disk().findAs<ui::Control>(name); }
    ui::DropDownList& driveBox() { return *disk().findAs<ui::DropDownList>("cbDrive"); }
    ui::IconBox& iconBox() { return *disk().findAs<ui::IconBox>("imgDrive"); }
    ui::CheckList& flags() { return *disk().findAs<ui::CheckList>("clbFlags"); }
    int barPosition(const char* name) { return disk().findAs<ui::ProgressBar>(name)->position(); }
    bool ranCommand(ui::CommandId c) { return watch.waitFor(c); }
    void openWithF9() {
        typeKey(VK_F9);
        ASSERT_TRUE(pumpUntil([&] { return disk().visible(); }));
        bringToFront(disk().hwnd());
        watch.watch(disk());
    }
    // Every control against the model of the entry.
    void expectShows(const hardware::DiskView& v) {
        EXPECT_EQ(driveBox().entry(driveBox().selection()), v.entry);
        EXPECT_EQ(shown("info1"), v.driveType);
        EXPECT_EQ(shown("info2"), v.unc);
        EXPECT_EQ(shown("info3"), v.serial);
        EXPECT_EQ(shown("info4"), v.capacity);
        EXPECT_EQ(shown("info5"), v.freeSpace);
        EXPECT_EQ(shown("info6"), v.bytesPerSector);
        EXPECT_EQ(shown("Info7"), v.sectorsPerCluster);
        EXPECT_EQ(shown("Info8"), v.totalClusters);
        EXPECT_EQ(shown("Info9"), v.freeClusters);
        EXPECT_EQ(shown("Label6"), v.gauge.caption);
        EXPECT_EQ(barPosition("ProgressBar1"), v.gauge.position);
        EXPECT_EQ(barPosition("ProgressBar2"), v.gauge.position);
        const auto items = flags().items();
        ASSERT_EQ(items.size(), v.flags.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].text, v.flags[i].text);
            EXPECT_EQ(items[i].checked, v.flags[i].checked) << items[i].text;
        }
        // Wine's shell has no icon for a drive's root: the window shows what the call gives.
        WORD index = 0;
        char root[MAX_PATH] = {};
        lstrcpynA(root, v.root.c_str(), MAX_PATH);
        const bool hasIcon = v.ready && ExtractAssociatedIconA(GetModuleHandleA(nullptr), root, &index) != nullptr;
        EXPECT_EQ(iconBox().icon() != nullptr, hasIcon);
        EXPECT_EQ(shown("Edit18"), v.smart.status);
        EXPECT_EQ(shown("Edit15"), v.smart.temperature);
        EXPECT_EQ(shown("Edit12"), v.smart.model);
        EXPECT_EQ(shown("Edit6"), v.smart.serial);
        EXPECT_EQ(shown("Edit14"), v.smart.firmware);
        EXPECT_EQ(shown("Edit20"), v.smart.size);
        // The list control itself, cell by cell: the attributes, or an NVMe disk's health figures.
        std::vector<std::vector<std::string>> rows;
        for (const hardware::AttributeRow& a : v.smart.attributes) rows.emplace_back(a.begin(), a.end());
        for (const hardware::HealthFigure& f : v.smart.health) rows.push_back({f.name, f.text});
        const std::vector<std::string> columns = v.smart.health.empty()
            ? std::vector<std::string>{"Attribute", "Name", "State", "Current", "Worst", "Threshold", "Raw Value",
                                       "Pre-Fail", "Events", "Error Rate"}
            : std::vector<std::string>{"Name", "Value"};
        EXPECT_EQ(listColumns(), columns);
        HWND list = control("ListView").hwnd();
        ASSERT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), static_cast<LRESULT>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                char cell[128] = {};
                LVITEMA item{};
                item.iSubItem = static_cast<int>(c);
                item.pszText = cell;
                item.cchTextMax = sizeof cell;
                SendMessageA(list, LVM_GETITEMTEXTA, r, reinterpret_cast<LPARAM>(&item));
                EXPECT_EQ(std::string(cell), rows[r][c]) << r << "," << c;
            }
    }
    // The captions of the list's columns as the header control holds them.
    std::vector<std::string> listColumns() {
        std::vector<std::string> captions;
        for (int i = 0;; ++i) {
            char caption[64] = {};
            LVCOLUMNA column{};
            column.mask = LVCF_TEXT;
            column.pszText = caption;
            column.cchTextMax = sizeof caption;
            if (!SendMessageA(control("ListView").hwnd(), LVM_GETCOLUMNA, i, reinterpret_cast<LPARAM>(&column))) break;
            captions.push_back(caption);
        }
        return captions;
    }
    // The drive box's entry `steps` below the selected one, picked with the mouse and the keys.
    void pickWithKeys(int steps, const std::string& driveType) {
        watch.clear();
        bringToFront(disk().hwnd());
        // Two clicks on the box within the double-click time would make a double click.
        pumpFor(static_cast<int>(GetDoubleClickTime()) + 50);
        clickAt(centreOf(control("cbDrive").hwnd()));
        for (int i = 0; i < steps; ++i) typeKey(VK_DOWN);
        typeKey(VK_RETURN);
        ASSERT_TRUE(ranCommand(dcmd::ShowDrive));
        ASSERT_TRUE(pumpUntil([&] { return shown("info1") == driveType; }))
            << shown("info1") << " at entry " << driveBox().selection();
    }
    CommandWatch watch;
};

TEST_F(DiskWindowInputTest, F9OpensItOnTheDefaultDriveAsTheModelShowsIt) {
    openWithF9();
    const hardware::DiskView expected = hardware::ShowDrive(fake.platform, std::string("C:"));
    ASSERT_EQ(expected.smart.attributes.size(), 15u);  // the fixture's disk, read through the window's path
    expectShows(expected);
    EXPECT_EQ(shown("info1"), "Fixed - NTFS");
    EXPECT_EQ(shown("Label6"), "75.0 %");
    ASSERT_EQ(driveBox().count(), 3);
    EXPECT_EQ(driveBox().entry(0), "A:");
    EXPECT_EQ(driveBox().entry(2), "D:");
    EXPECT_TRUE(errors.empty());
}

TEST_F(DiskWindowInputTest, PickingAnotherDriveWithTheMouseAndKeysShowsIt) {
    openWithF9();
    clickAt(centreOf(control("cbDrive").hwnd()));
    typeKey(VK_DOWN);  // from C: to D:
    typeKey(VK_RETURN);
    ASSERT_TRUE(ranCommand(dcmd::ShowDrive));
    ASSERT_TRUE(pumpUntil([&] { return shown("info1") == "CDROM - CDFS"; }));
    expectShows(hardware::ShowDrive(fake.platform, std::string("D:")));
    EXPECT_TRUE(ranCommand(dcmd::LeaveDriveBox));
    EXPECT_EQ(GetFocus(), control("info1").hwnd()) << "the wheel no longer acts on the drive box";
    EXPECT_EQ(driveBox().entry(1), "C: [SYSTEM]") << "a label is added once and stays";
    EXPECT_TRUE(shown("Edit12").empty()) << "a CD letter has no disk data";
}

TEST_F(DiskWindowInputTest, EveryMenuItemAndShortCutReachesItsCommand) {
    openWithF9();
    // View > Refresh: the list anew, back on the default entry, the figures read again.
    clickAt(centreOf(control("cbDrive").hwnd()));
    typeKey(VK_UP);
    typeKey(VK_RETURN);
    ASSERT_TRUE(pumpUntil([&] { return shown("info1") == "Removable - "; }));
    fake.system.diskSpace["C:\\"].freeBytesAvailable = 20003880960ull;
    bringToFront(disk().hwnd());
    chooseMenuItem(1, 0);
    ASSERT_TRUE(ranCommand(detail_cmd::Refresh));
    ASSERT_TRUE(pumpUntil([&] { return shown("info1") == "Fixed - NTFS"; }));
    EXPECT_EQ(driveBox().count(), 3) << "each drive listed once";
    expectShows(hardware::ShowDrive(fake.platform, std::string("C:")));
    EXPECT_EQ(shown("info5"), "20,003,880,960 bytes");

    // File > Print: no printer here, and the error box says so.
    chooseMenuItem(0, 0);
    EXPECT_TRUE(ranCommand(detail_cmd::PrintWindowPicture));
    EXPECT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{ui::kNoPrinterMessage});
    errors.clear();
    // File > Exit and F10 hide the window.
    chooseMenuItem(0, 1);
    ASSERT_TRUE(ranCommand(detail_cmd::Close));
    EXPECT_TRUE(pumpUntil([&] { return !disk().visible(); }));
    watch.clear();
    openWithF9();
    typeKey(VK_F10);
    ASSERT_TRUE(ranCommand(detail_cmd::Close));
    EXPECT_TRUE(pumpUntil([&] { return !disk().visible(); }));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DiskWindowInputTest, TheLinkOpensTheHomePageAndTheWheelScrollsAPage) {
    openWithF9();
    auto* box = disk().findAs<ui::ScrollBox>("ScrollBox1");
    // The wheel over the drive box while it has the focus: nothing scrolls, no other drive is picked.
    SetFocus(control("cbDrive").hwnd());
    wheelAt(centreOf(control("cbDrive").hwnd()), 1);
    pumpFor(200);
    EXPECT_EQ(box->position(), 0);
    EXPECT_EQ(shown("info1"), "Fixed - NTFS");
    // Elsewhere, one notch is one page.
    SetFocus(control("info3").hwnd());
    wheelAt(centreOf(control("info3").hwnd()), 1);
    ASSERT_TRUE(pumpUntil([&] { return box->position() > 0; }));
    SendMessageA(box->hwnd(), WM_VSCROLL, SB_BOTTOM, 0);
    pumpFor(50);
    clickAt(centreOf(control("Label3").hwnd()));
    ASSERT_TRUE(ranCommand(detail_cmd::OpenHomePage));
    ASSERT_EQ(fake.shell.opened.size(), 1u);
    EXPECT_EQ(fake.shell.opened[0].file, config::kHomePageUrl);
}

// Each new icon replaces the last, which is destroyed, not leaked.
TEST_F(DiskWindowInputTest, AnIconShownDestroysTheOneBefore) {
    openWithF9();
    ui::IconBox& box = iconBox();
    HICON first = CopyIcon(LoadIcon(nullptr, IDI_APPLICATION));
    HICON second = CopyIcon(LoadIcon(nullptr, IDI_QUESTION));
    box.setIcon(first);
    box.setIcon(second);
    ICONINFO info{};
    EXPECT_FALSE(GetIconInfo(first, &info)) << "the first icon is gone";
    ASSERT_TRUE(GetIconInfo(second, &info));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    EXPECT_EQ(box.icon(), second);
    box.setIcon(nullptr);
    EXPECT_FALSE(GetIconInfo(second, &info));
}

TEST_F(DiskWindowInputTest, WithNoDefaultEntryNothingIsGathered) {
    fake.system.driveStrings = std::string("A:\\\0D:\\\0\0", 9);
    fake.devices.openRequests.clear();
    openWithF9();
    EXPECT_EQ(driveBox().selection(), -1);
    EXPECT_EQ(shown("info1"), "");
    EXPECT_EQ(shown("Label6"), "0%");
    EXPECT_TRUE(fake.devices.openRequests.empty());
}

// A Refresh that left no entry selected kept the previous drive's figures,
// flags, icon and SMART rows beside the empty drive box.
TEST_F(DiskWindowInputTest, ARefreshWithNoEntrySelectedClearsWhatTheLastDriveShowed) {
    openWithF9();
    ASSERT_EQ(shown("info1"), "Fixed - NTFS");
    ASSERT_FALSE(shown("Edit12").empty()) << "the disk's model";
    ASSERT_GT(SendMessageA(control("ListView").hwnd(), LVM_GETITEMCOUNT, 0, 0), 0);
    // Wine's shell gives a root no icon: one of our own stands for the drive's.
    iconBox().setIcon(CopyIcon(LoadIcon(nullptr, IDI_APPLICATION)));
    // C: is gone; A: and D: leave no default entry.
    fake.system.driveStrings = std::string("A:\\\0D:\\\0\0", 9);
    watch.clear();
    chooseMenuItem(1, 0);  // View > Refresh
    ASSERT_TRUE(ranCommand(detail_cmd::Refresh));
    ASSERT_TRUE(pumpUntil([&] { return driveBox().count() == 2; }));
    EXPECT_EQ(driveBox().selection(), -1);
    expectShows(hardware::ShowDrive(fake.platform, std::nullopt));
    for (const char* name : {"info1", "info2", "info3", "info4", "info5", "info6", "Info7", "Info8", "Info9", "Edit18",
                             "Edit15", "Edit12", "Edit6", "Edit14", "Edit20"})
        EXPECT_EQ(shown(name), "") << name;
    EXPECT_EQ(iconBox().icon(), nullptr);
    EXPECT_TRUE(flags().items().empty());
    EXPECT_EQ(shown("Label6"), "0%");
    EXPECT_TRUE(errors.empty());
}

// Windows 10 with disks the SMART driver does not reach: C: on an NVMe disk
// with a critical warning, E: on a USB disk that answers only the storage
// property, F: on an ATA disk that leaves two slots empty. The system under
// Wine has none of them: fake devices stand behind the device seam.
class DiskWindowStorageTest : public DiskWindowInputTest {
protected:
    void configure() override {
        DiskWindowInputTest::configure();
        auto& s = fake.system;
        s.versionInfo = {10, 0, 19045, 2, ""};
        s.driveStrings = std::string("A:\\\0C:\\\0D:\\\0E:\\\0F:\\\0\0", 21);
        for (const char* root : {"E:\\", "F:\\"}) {
            s.driveTypes[root] = DriveType::Fixed;
            s.clusterSpace[root] = {8, 512, 100, 200};
            s.volumes[root] = VolumeInfo{"DATA", 0x11112222, 255, 0x3, "NTFS"};
        }
        s.volumes["F:\\"].fileSystem = "FAT32";
        diskOf("C:", 0);
        diskOf("E:", 1);
        diskOf("F:", 2);
        fake.devices.devices["\\\\.\\PhysicalDrive0"] =
            fakes::StorageDisk(fakes::LoadStorageFixture("nvme_critical_warning.hex"));
        fake.devices.devices["\\\\.\\PhysicalDrive1"] =
            fakes::StorageDisk(fakes::LoadStorageFixture("usb_storage_property_only.hex"));
        fake.devices.devices["\\\\.\\PhysicalDrive2"] = fakes::SmartDisk(fakes::LoadSmartFixture("empty_slots.hex"));
    }
    // The volume says which disk holds it (STORAGE_DEVICE_NUMBER: a disk, that number).
    void diskOf(const std::string& drive, std::uint8_t number) {
        fake.devices.devices["\\\\.\\" + drive].answer = [number](std::uint32_t, const std::vector<std::uint8_t>&,
                                                                  std::vector<std::uint8_t>& out,
                                                                  std::vector<std::uint8_t>*) {
            out = {7, 0, 0, 0, number, 0, 0, 0, 1, 0, 0, 0};
            return true;
        };
    }
};

TEST_F(DiskWindowStorageTest, EachDiskShowsWhatItsBusGivesAsTheUserPicksIt) {
    openWithF9();
    // C: the NVMe health log, in the list's two columns.
    expectShows(hardware::ShowDrive(fake.platform, std::string("C:")));
    EXPECT_EQ(shown("Edit18"), "SMART Test Failed, Critical Warning 0x09");
    EXPECT_EQ(shown("Edit15"), "48\xB0" "C");
    EXPECT_EQ(shown("Edit12"), "Samsung SSD 970 EVO Plus 1TB");
    EXPECT_EQ(shown("Edit20"), "1,000,204,886,016");
    EXPECT_EQ(SendMessageA(control("ListView").hwnd(), LVM_GETITEMCOUNT, 0, 0), 19);

    // E: two entries down: identity only, and the row says why there is no table.
    pickWithKeys(2, "Fixed - NTFS");
    expectShows(hardware::ShowDrive(fake.platform, std::string("E:")));
    EXPECT_EQ(shown("Edit18"), "No ATA SMART data (USB)");
    EXPECT_EQ(shown("Edit12"), "WD My Passport 25E2");
    EXPECT_EQ(shown("Edit6"), "WX61A12B3C4D");
    EXPECT_EQ(SendMessageA(control("ListView").hwnd(), LVM_GETITEMCOUNT, 0, 0), 0);

    // F: the attribute columns again, with the two attributes after the empty slots.
    pickWithKeys(1, "Fixed - FAT32");
    const hardware::DiskView f = hardware::ShowDrive(fake.platform, std::string("F:"));
    ASSERT_EQ(f.smart.attributes.size(), 22u);
    expectShows(f);
    EXPECT_EQ(shown("Edit18"), "SMART Test Failed, Bad Attributes 1");
    EXPECT_EQ(f.smart.attributes[20][0], "203");
    EXPECT_EQ(f.smart.attributes[21][1], "Head Flying Hours");

    // View > Refresh: back on C: and its health log.
    bringToFront(disk().hwnd());
    watch.clear();
    chooseMenuItem(1, 0);
    ASSERT_TRUE(ranCommand(detail_cmd::Refresh));
    ASSERT_TRUE(pumpUntil([&] { return listColumns().size() == 2; }));
    expectShows(hardware::ShowDrive(fake.platform, std::string("C:")));
    EXPECT_TRUE(errors.empty());
}

// Over the real system: the capacity and free space of the default drive are
// what GetDiskFreeSpaceEx reports for it.
TEST(DiskWin32, TheDefaultDrivesSizesAreTheSystemsFigures) {
    platform::win32::Win32Platform w;
    const hardware::DriveList list = hardware::ListDrives(w.platform.system);
    ASSERT_TRUE(list.selected.has_value());
    const std::string entry = list.entries[*list.selected];
    const hardware::DiskView v = hardware::ShowDrive(w.platform, entry);
    ULARGE_INTEGER available{}, total{}, free{};
    ASSERT_TRUE(GetDiskFreeSpaceExA((entry.substr(0, 2) + "\\").c_str(), &available, &total, &free));
    const char sep = w.platform.locale.thousandSeparator();
    EXPECT_EQ(v.capacity, text::GroupThousands(total.QuadPart, sep) + " bytes");
    // Free space moves while other programs write; the figure is within a few megabytes of the system's.
    std::string digits;
    for (char c : v.freeSpace)
        if (c >= '0' && c <= '9') digits.push_back(c);
    const double shown = std::stod(digits);
    EXPECT_NEAR(shown, static_cast<double>(available.QuadPart), 64.0 * 1024 * 1024);
    std::printf("%s: %s, %s free, %s\n", v.entry.c_str(), v.capacity.c_str(), v.freeSpace.c_str(), v.gauge.caption.c_str());
}

}  // namespace
}  // namespace halvix::app
