// The label/value windows write their models into numbered rows: each figure
// must land beside its own caption, and a row that holds a control of its own
// (a gauge, a drive or adapter box) must be left alone.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "common/row_sheet.h"
#include "hardware/disk_view.h"
#include "hardware/display_view.h"
#include "hardware/memory_view.h"
#include "hardware/sound_view.h"

namespace halvix::hardware {
namespace {

// One window's test data: its row table, the call that writes its model into a sheet, and the
// texts expected beside the captions. The span only refers to the row table, so that table must
// outlive the case.
struct Case {
    const char* window;
    std::span<const SheetRow> rows;
    std::function<void(RowSheet&)> show;
    std::map<std::string, std::string> valueBesideCaption;  // every row with a value edit
};

// Gives each figure of a window a text of its own, so that two swapped fields show up as a wrong
// pair and not as equal values. The show functions capture their models by copy, because the local
// models are gone when the cases are used.
std::vector<Case> cases() {
    const MemoryView memory{.physicalTotal = "pt", .physicalFree = "pf", .pageFileTotal = "ft",
                            .pageFileFree = "ff", .virtualTotal = "vt", .virtualFree = "vf",
                            .allocationGranularity = "ag", .addressRange = "ar", .pageSize = "ps"};
    const DisplayView display{.adapters = {}, .details = {}, .bios = "bios", .technology = "tech",
                              .metrics = "metrics", .fontResolution = "dpi", .pixelWidth = "w", .pixelHeight = "h",
                              .pixelDiagonal = "d"};
    const AdapterRows adapter{"chip", "dac", "mem"};
    const SoundView sound{"card", "mixers", "version"};
    // The members left empty here are not expected beside any caption in the table below.
    const DiskView disk{.gathered = false, .entry = {}, .root = {}, .ready = false, .driveType = "type",
                        .unc = "unc", .serial = "serial", .capacity = "capacity", .freeSpace = "free", .gauge = {},
                        .bytesPerSector = "bps", .sectorsPerCluster = "spc", .totalClusters = "tc",
                        .freeClusters = "fc", .flags = {}, .smart = {}};
    const SmartSection smart{"status", "temp", "model", "sn", "fw", "size", {}, std::nullopt, {}};
    return {
        {"memory", kMemoryRows, [=](RowSheet& s) { ShowMemoryRows(memory, s); },
         {{"Physical Total", "pt"}, {"Physical Free", "pf"}, {"Page File Total", "ft"}, {"Page File Free", "ff"},
          {"Virtual Total", "vt"}, {"Virtual Free", "vf"}, {"Allocation Granularity", "ag"},
          {"Application Address Range", "ar"}, {"Page Size", "ps"}}},
        {"display", kDisplayRows,
         [=](RowSheet& s) {
             // Two functions share the display window's sheet: the adapter's three rows and the
             // screen's rows must together fill it without overwriting each other.
             ShowAdapterRows(adapter, s);
             ShowScreenRows(display, s);
         },
         {{"Chipset", "chip"}, {"DAC", "dac"}, {"Memory", "mem"}, {"BIOS", "bios"}, {"Technology", "tech"},
          {"Metrics", "metrics"}, {"Font Resolution", "dpi"}, {"Pixel Width", "w"}, {"Pixel Height", "h"},
          {"Pixel Diagonal", "d"}}},
        {"sound", kSoundRows, [=](RowSheet& s) { ShowSoundRows(sound, s); },
         {{"Sound card", "card"}, {"Mixer Devices", "mixers"}, {"Version", "version"}}},
        {"disk", kDriveRows, [=](RowSheet& s) { ShowDriveRows(disk, s); },
         {{"Drive Type", "type"}, {"UNC", "unc"}, {"Volume Serial No.", "serial"}, {"Capacity", "capacity"},
          {"Free", "free"}, {"Bytes Per Sector", "bps"}, {"Sectors Per Cluster", "spc"}, {"Total Clusters", "tc"},
          {"Free Clusters", "fc"}}},
        {"SMART", kSmartRows, [=](RowSheet& s) { ShowSmartRows(smart, s); },
         {{"SMART Enabled", "status"}, {"Temperature", "temp"}, {"Modal Number", "model"}, {"Serial Number", "sn"},
          {"Firmware Revision", "fw"}, {"Size", "size"}}},
    };
}

TEST(WindowRows, EachFigureLandsBesideItsCaptionAndAControlsRowIsLeftAlone) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.window);
        std::vector<std::string> captions;
        for (const SheetRow& r : c.rows) captions.push_back(r.caption);
        MemoryRowSheet sheet(captions);
        c.show(sheet);
        std::map<std::string, std::string> shown;
        // Sheet rows count from 1 and the table from 0.
        for (int row = 1; row <= static_cast<int>(c.rows.size()); ++row) {
            const SheetRow& r = c.rows[static_cast<std::size_t>(row - 1)];
            // A row with a value component is collected under the label the sheet shows for it. A
            // row without one must still be empty after the write. Since the caption is the key,
            // value rows within one window need different captions.
            if (r.valueName)
                shown[sheet.label(row)] = sheet.value(row);
            else
                EXPECT_EQ(sheet.value(row), "") << r.caption << " holds a control of its own";
        }
        // Comparing whole maps finds a missing row and an unexpected one as well as a wrong text.
        // If the memory writer exchanged its totals, "Physical Total" would show "ft" instead of
        // "pt".
        EXPECT_EQ(shown, c.valueBesideCaption);
    }
}

}  // namespace
}  // namespace halvix::hardware
