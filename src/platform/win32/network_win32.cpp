// Network adapters and the default printer.
#include "platform/win32/network_win32.h"

#include <windows.h>
#include <iphlpapi.h>
#include <winnetwk.h>
#include <winspool.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "platform/win32/exports.h"
#include "platform/win32/system_win32.h"

namespace halvix::platform::win32 {

std::optional<std::vector<NetworkAdapter>> Win32Network::adapters() {
    // The IP helper library is missing on Windows 95 and on NT4 before Service Pack 4:
    // loaded when first needed; without it there are no adapters to list.
    static const auto getAdaptersInfo =
        ExportOf<DWORD(WINAPI*)(PIP_ADAPTER_INFO, PULONG)>("iphlpapi.dll", "GetAdaptersInfo", ModuleLoad::Load);
    if (!getAdaptersInfo) return std::nullopt;
    // The first call only reports the size the chain needs.
    ULONG size = 4;
    getAdaptersInfo(nullptr, &size);
    std::vector<unsigned char> buffer(size, 0);
    if (getAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()), &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<NetworkAdapter> out;
    for (auto* a = reinterpret_cast<const IP_ADAPTER_INFO*>(buffer.data()); a; a = a->Next)
        out.push_back({text::FromFixedField(a->Description, sizeof a->Description)});
    return out;
}

namespace {

bool isWindowsNT() { return RunningWindows().isNT(); }

// The printer list as the printing service gives it: a printer's name per
// entry on NT; on Windows 9x one entry per port of a printer, "<name> on <port>".
struct PrinterEntry {
    std::string printer;
    std::string entry;
};

std::vector<PrinterEntry> printerList() {
    const bool nt = isWindowsNT();
    const DWORD flags = nt ? (PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS) : PRINTER_ENUM_LOCAL;
    const DWORD level = nt ? 4 : 5;  // level 4 exists on NT only
    DWORD needed = 0, count = 0;
    EnumPrintersA(flags, nullptr, level, nullptr, 0, &needed, &count);
    std::vector<PrinterEntry> out;
    if (needed == 0) return out;
    std::vector<BYTE> buffer(needed);
    if (!EnumPrintersA(flags, nullptr, level, buffer.data(), needed, &needed, &count)) return out;
    for (DWORD i = 0; i < count; ++i) {
        if (nt) {
            const auto& info = reinterpret_cast<const PRINTER_INFO_4A*>(buffer.data())[i];
            if (info.pPrinterName) out.push_back({info.pPrinterName, info.pPrinterName});
            continue;
        }
        const auto& info = reinterpret_cast<const PRINTER_INFO_5A*>(buffer.data())[i];
        if (!info.pPrinterName) continue;
        const std::string ports = info.pPortName ? info.pPortName : "";
        std::size_t start = 0;
        do {
            const std::size_t comma = ports.find(',', start);
            const std::string port =
                text::Trim(ports.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (!port.empty()) out.push_back({info.pPrinterName, std::string(info.pPrinterName) + " on " + port});
            start = comma == std::string::npos ? ports.size() + 1 : comma + 1;
        } while (start <= ports.size());
    }
    return out;
}

}  // namespace

std::optional<std::string> Win32Network::universalName(std::string_view localPath) {
    const std::string path(localPath);
    // The record's string lives in the same buffer, after it.
    std::vector<char> buffer(sizeof(UNIVERSAL_NAME_INFOA) + 1024, 0);
    DWORD size = static_cast<DWORD>(buffer.size());
    // Looked up: not every system the program runs on answers it from mpr.dll.
    using UniversalNameFn = DWORD(WINAPI*)(LPCSTR, DWORD, LPVOID, LPDWORD);
    const auto universal = ExportOf<UniversalNameFn>("mpr.dll", "WNetGetUniversalNameA", ModuleLoad::Load);
    if (!universal) return std::nullopt;
    DWORD rc = universal(path.c_str(), UNIVERSAL_NAME_INFO_LEVEL, buffer.data(), &size);
    if (rc == ERROR_MORE_DATA) {
        buffer.assign(size, 0);
        rc = universal(path.c_str(), UNIVERSAL_NAME_INFO_LEVEL, buffer.data(), &size);
    }
    if (rc != NO_ERROR) return std::nullopt;
    const auto* info = reinterpret_cast<const UNIVERSAL_NAME_INFOA*>(buffer.data());
    if (!info->lpUniversalName) return std::nullopt;
    return std::string(info->lpUniversalName);
}

std::string DefaultPrinterName() {
    char device[512] = {};
    GetProfileStringA("windows", "device", "", device, sizeof device);
    const std::string entry(device);
    return text::Trim(entry.substr(0, entry.find(',')));
}

std::optional<std::string> Win32Network::defaultPrinter() {
    const std::string name = DefaultPrinterName();
    if (name.empty()) return std::nullopt;
    for (const auto& e : printerList())
        if (text::EqualsIgnoreCase(e.printer, name)) return e.entry;
    return std::nullopt;
}

}  // namespace halvix::platform::win32
