// What the display window shows: the display adapters that the registry's
// device classes know, each with the chipset, DAC and memory of its own
// device key, the video BIOS, and the screen's device capabilities.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/row_sheet.h"
#include "platform/platform.h"

namespace halvix::hardware {

constexpr const char* kInfoNotAvailable = "<info not available>";

// The bytes as text: every non-zero byte a character, up to two zero bytes in
// a row; a UTF-16 text of ASCII characters becomes that text.
std::string WideBytesToText(std::span<const std::uint8_t> bytes);

// "Vector Plotter" ... "Display File" for 0 to 6; empty for anything else.
std::string TechnologyText(int technology);

// A device of the first class whose "Class" is the class name.
struct ClassDevice {
    std::string keyPath;  // below HKEY_LOCAL_MACHINE: class root \ key name \ device subkey
    std::string value;    // the value asked for, as text
};
struct ClassDeviceList {
    std::string keyName;  // NT: the class subkey; 9x: its "Link" in upper case
    std::vector<ClassDevice> devices;  // one per distinct value (compared ignoring case)
};
ClassDeviceList ClassDevices(platform::Registry& registry, bool isNT, const std::string& classRoot,
                             const std::string& className, const std::string& valueName);

// What one adapter's key reports; nothing where it reports nothing.
struct AdapterDetails {
    std::optional<std::string> chipset;  // with " Rev " and the revision when it has one
    std::optional<std::string> dac;
    std::optional<std::string> memory;   // bytes, decimal
};

struct DisplayView {
    std::vector<std::string> adapters;
    std::vector<AdapterDetails> details;  // indexed like adapters
    std::string bios;            // "version (date)"
    std::string technology;
    std::string metrics;         // "1024 x 768 - 32 bit"
    std::string fontResolution;  // "96 dpi"
    std::string pixelWidth, pixelHeight, pixelDiagonal;
};

DisplayView ReadDisplayView(platform::Platform& platform);

// The three adapter rows (chipset, DAC, memory) for a selection: "<info not
// available>" where the adapter reports nothing or nothing is selected. Right
// after a Refresh the memory carries " bytes"; after a pick it does not.
struct AdapterRows {
    std::string chipset, dac, memory;
};
AdapterRows AdapterRowsOf(const DisplayView& view, std::optional<std::size_t> selected, bool afterRefresh);

// The window's rows, from 1: the adapter box in row 1, the selected adapter's
// rows after it, then the screen's.
constexpr int kDisplayRowCount = 11;
extern const std::array<SheetRow, kDisplayRowCount> kDisplayRows;
void ShowAdapterRows(const AdapterRows& rows, RowSheet& sheet);
// The rows after the adapter's.
void ShowScreenRows(const DisplayView& view, RowSheet& sheet);

}  // namespace halvix::hardware
