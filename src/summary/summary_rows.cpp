#include "summary/summary_rows.h"

#include "common/text.h"
#include "summary/identity_probes.h"
#include "summary/os_probes.h"
#include "summary/port_probes.h"

namespace halvix::summary {

namespace {
using G = ProtectionGroup;

std::string stripped(const std::string& s) { return StripTrailingSeparator(s); }

// Row 25 strips twice, for the empty fourth part. Where every part is empty
// (the key cannot be read) that still leaves bars; the row is then empty.
std::string biosRowText(const std::string& s) {
    std::string out = stripped(stripped(s));
    return out.find_first_not_of("| ") == std::string::npos ? std::string() : out;
}
}  // namespace

// Row n at index n-1. The fill rules are those of the sheet: row 4 falls back
// to the registry identifier, row 14 to the registry's unstripped port names.
const std::array<SummaryRow, kRowCount> kSummaryRows = {{
    {1, "Windows", G::None, [](RowFiller& r) { r.set(GetWindowsVersionText(r.platform)); }, false, true},
    {2, "Internet Explorer", G::None, [](RowFiller& r) { r.set(GetIEVersion(r.platform)); }, false, true},
    {3, "Memory (RAM)", G::None, [](RowFiller& r) { r.set(GetMemorySize(r.platform)); }, false, true},
    {4, "CPU Info", G::None,
     [](RowFiller& r) {
         r.set(GetCPUBrandString(r.platform));
         if (r.value().empty()) r.set(GetCPUIdentifier(r.platform));
     }},
    {5, "CPU Speed", G::None,
     [](RowFiller& r) { r.set(r.clock ? CPUSpeedText(r.platform, *r.clock) : GetCPUSpeed(r.platform)); }, true, true},
    {6, "Sound card", G::None,
     [](RowFiller& r) { r.set(HasSoundCard(r.platform) ? GetSoundCardName(r.platform) : "Not detected"); }},
    {7, "Display Adapters", G::None, [](RowFiller& r) { r.set(stripped(GetDisplayAdapters(r.platform))); }},
    {8, "Screen Resolution", G::Devices,
     [](RowFiller& r) { r.set(GetScreenResolution(r.platform) + " - " + GetColourDepth(r.platform)); }, false, true},
    {9, "Network", G::Devices, [](RowFiller& r) { r.set(GetNetworkPresent(r.platform)); }, false, true},
    {10, "Network Adapters", G::Devices, [](RowFiller& r) { r.set(stripped(GetNetworkAdapters(r.platform))); }},
    {11, "CD / DVD Drives", G::Devices, [](RowFiller& r) { r.set(stripped(GetCDDrives(r.platform))); }},
    {12, "Default Printer", G::Devices, [](RowFiller& r) { r.set(GetDefaultPrinter(r.platform)); }},
    {13, "COM Ports", G::Devices,
     [](RowFiller& r) { r.set(r.options.noCom ? std::string() : stripped(GetCOMPorts(r.platform))); }},
    {14, "LPT Ports", G::Devices,
     [](RowFiller& r) {
         r.set(stripped(GetLPTPorts(r.platform)));
         if (r.value().empty()) r.set(GetLPTPortsFromRegistry(r.platform));
     }},
    {15, "Mouse", G::Devices, [](RowFiller& r) { r.set(GetMouseInfo(r.platform)); }, false, true},
    {16, "Hard Disks", G::Devices, [](RowFiller& r) { r.set(stripped(GetHardDiskSizes(r.platform))); }, false, true},
    {17, "Hard Disks - Free", G::Devices, [](RowFiller& r) { r.set(stripped(GetHardDiskFree(r.platform))); }, false, true},
    {18, "USB Controllers", G::Devices, [](RowFiller& r) { r.set(CountUSBHostControllers(r.platform)); }, false, true},
    {19, "Firewire (1394)", G::Devices, [](RowFiller& r) { r.set(Count1394HostControllers(r.platform)); }, false, true},
    {20, "PCMCIA (Laptops)", G::Devices, [](RowFiller& r) { r.set(GetPCMCIAStatus(r.platform)); }, false, true},
    {21, "Manufacturer", G::Wmi,
     [](RowFiller& r) { r.set(QueryWMIProperty(r.platform, ".", "Win32_BIOS", "Manufacturer")); }},
    {22, "Product Make", G::Wmi,
     [](RowFiller& r) { r.set(QueryWMIProperty(r.platform, "", "Win32_ComputerSystemProduct", "Name")); }},
    {23, "Serial Number", G::Wmi,
     [](RowFiller& r) { r.set(QueryWMIProperty(r.platform, "", "Win32_BIOS", "SerialNumber")); }},
    {24, "AC Power Status", G::None, [](RowFiller& r) { r.set(GetACPowerStatus(r.platform)); }, false, true},
    {25, "BIOS Info", G::None, [](RowFiller& r) { r.set(biosRowText(GetBIOSInfo(r.platform))); }},
    {26, "Time Zone", G::None, [](RowFiller& r) { r.set(GetTimeZoneName(r.platform)); }},
    {27, "Battery", G::None, [](RowFiller& r) { r.set(GetBatteryStatus(r.platform)); }, false, true},
    {28, "Motherboard", G::None, [](RowFiller& r) { r.set(GetMotherboard(r.platform)); }},
    {29, "Modems", G::None, [](RowFiller& r) { r.set(GetModems(r.platform)); }},
}};

std::string LabelComponentName(int row) { return "Desc" + std::to_string(row); }

std::string ValueComponentName(int row) { return row == 29 ? "info29" : "Info" + std::to_string(row); }

bool ShowsOwnWordsOnly(int row) {
    return row >= 1 && row <= kRowCount && kSummaryRows[static_cast<std::size_t>(row - 1)].ownWords;
}

std::string StripTrailingSeparator(const std::string& text) {
    std::string s = text::Trim(text);
    if (!s.empty() && s.back() == '|') s.pop_back();
    return text::Trim(s);
}

}  // namespace halvix::summary
