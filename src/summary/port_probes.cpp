#include "summary/port_probes.h"

#include <exception>

#include "common/text.h"
#include "platform/windows_version.h"
#include "readers/registry_reader.h"
#include "storage/scsi_inquiry.h"

namespace halvix::summary {

using platform::OpenRequest;
using platform::RootKey;
using storage::kInquiryDataLength;
using storage::kIoctlScsiPassThroughDirect;
using storage::PassThroughDirectLayout;
namespace access = platform::access;
namespace share = platform::share;

namespace {

constexpr std::uint64_t kOneGiB = 1073741824u;

std::string driveRoot(char letter) { return std::string(1, letter) + ":\\"; }

bool opens(platform::Platform& p, const OpenRequest& request) { return p.devices.open(request) != nullptr; }

// Rows 16 and 17: one entry per fixed drive from C on, with the figure that
// `pick` takes from the drive's space record.
template <typename Pick>
std::string fixedDriveList(platform::Platform& p, Pick pick) {
    try {
        const std::uint32_t mask = p.system.logicalDriveMask();
        std::string out;
        for (int n = 2; n < 26; ++n) {  // floppy drives A and B are never touched
            if (!(mask & (1u << n))) continue;
            const char letter = static_cast<char>('A' + n);
            const std::string root = driveRoot(letter);
            if (p.system.driveType(root) != platform::DriveType::Fixed) continue;
            try {
                const auto space = p.system.diskFreeSpaceEx(root);
                if (!space) continue;
                const std::uint64_t bytes = pick(*space);
                const char separator = p.locale.decimalSeparator();
                const std::string figure =
                    bytes > kOneGiB ? text::FormatDecimal("%3.1fGB", bytes / 1024.0 / 1024.0 / 1024.0, separator)
                                    : text::FormatDecimal("%3.1fMB", bytes / 1024.0 / 1024.0, separator);
                out += std::string(1, letter) + ":  " + figure + " | ";
            } catch (const std::exception&) {
                // this drive only
            }
        }
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

std::string countControllers(platform::Platform& p, const char* prefix) {
    try {
        int count = 0;
        // Numbering gaps end the count.
        while (opens(p, OpenRequest{prefix + std::to_string(count), access::kNone, share::kRead | share::kWrite,
                                    platform::disposition::kOpenExisting}))
            ++count;
        if (count == 0) return "Not Detected";
        return "Detected: " + std::to_string(count) + " host controllers.";
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string GetCOMPorts(platform::Platform& p) {
    try {
        const RegKey key = RegKey::open(p.registry, RootKey::LocalMachine, "hardware\\devicemap\\serialcomm");
        std::string out;
        for (const std::string& name : key.valueNames()) out += key.readString(name) + " | ";
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetLPTPorts(platform::Platform& p) {
    try {
        const int tries = platform::ClassifyWindows(p.system.version()).isNT() ? 256 : 9;
        std::string out;
        for (int n = 1; n <= tries; ++n) {
            // From 10 on, the names exist only in the device namespace.
            const std::string name = (n <= 9 ? "LPT" : "\\\\.\\LPT") + std::to_string(n);
            if (opens(p, OpenRequest{name, access::kGenericRead | access::kGenericWrite, share::kNone,
                                     platform::disposition::kOpenExisting}))
                out += name + " | ";
        }
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetLPTPortsFromRegistry(platform::Platform& p) {
    try {
        const RegKey key = RegKey::open(p.registry, RootKey::LocalMachine, "hardware\\devicemap\\PARALLEL PORTS");
        std::string out;
        for (const std::string& name : key.valueNames()) {
            const std::string target = key.readString(name);  // \DosDevices\LPT1
            const auto cut = target.find_last_of("\\:");
            out += cut == std::string::npos ? target : target.substr(cut + 1);
        }
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

std::string GetHardDiskSizes(platform::Platform& p) {
    return fixedDriveList(p, [](const platform::DiskSpace& s) { return s.totalBytes; });
}

std::string GetHardDiskFree(platform::Platform& p) {
    return fixedDriveList(p, [](const platform::DiskSpace& s) { return s.freeBytesAvailable; });
}

std::string GetCDDrives(platform::Platform& p) {
    try {
        const std::uint32_t mask = p.system.logicalDriveMask();
        std::string out;
        for (int n = 0; n < 26; ++n) {
            if (!(mask & (1u << n))) continue;
            const char letter = static_cast<char>('A' + n);
            if (p.system.driveType(driveRoot(letter)) != platform::DriveType::CdRom) continue;
            // Vendor (8 bytes) and product (16 bytes) identification.
            out += std::string(1, letter) + ": " + InquireCDDrive(p, letter).substr(0, 24) + " | ";
        }
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

std::string InquireCDDrive(platform::Platform& p, char letter) {
    try {
        const auto device = p.devices.open(OpenRequest{text::Format("\\\\.\\%c:", letter),
                                                       access::kGenericRead | access::kGenericWrite,
                                                       share::kRead | share::kWrite,
                                                       platform::disposition::kOpenExisting});
        if (!device) return {};
        const PassThroughDirectLayout layout = storage::DirectLayoutFor(sizeof(void*));
        std::vector<std::uint8_t> request = storage::DirectInquiryRequest(layout);
        std::vector<std::uint8_t> data(kInquiryDataLength, 0);
        if (!device->ioControlWithDataBuffer(kIoctlScsiPassThroughDirect, request, layout.requestSize,
                                             layout.dataBufferOffset, data))
            return {};
        return storage::InquiryReplyText(data);
    } catch (const std::exception&) {
        return {};
    }
}

std::string CountUSBHostControllers(platform::Platform& p) { return countControllers(p, "\\\\.\\HCD"); }

std::string Count1394HostControllers(platform::Platform& p) { return countControllers(p, "\\\\.\\1394BUS"); }

std::string GetPCMCIAStatus(platform::Platform& p) {
    try {
        if (RegKey::open(p.registry, RootKey::LocalMachine, "SYSTEM\\CurrentControlSet\\Enum\\PCMCIA"))
            return "Installed";
    } catch (const std::exception&) {
    }
    return "Not Installed";
}

}  // namespace halvix::summary
