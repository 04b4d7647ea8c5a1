#include "software/personal_info.h"

#include <cmath>

#include "common/text.h"
#include "readers/registry_reader.h"
#include "software/hdd_serial.h"

namespace halvix::software {

namespace {

constexpr const char* kAdministratorsSid = "S-1-5-32-544";
constexpr const char* kZeroAddress = "00-00-00-00-00-00";
// NetBIOS return codes that carry an adapter status: good return, message incomplete.
constexpr std::uint8_t kNrcGoodRet = 0x00;
constexpr std::uint8_t kNrcIncomplete = 0x06;

std::string addressText(const std::array<std::uint8_t, 6>& a) {
    return text::Format("%02X-%02X-%02X-%02X-%02X-%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
}

struct UptimeParts {
    std::uint16_t centuries, years, months, weeks, days, hours, minutes;
    std::int64_t seconds;
};

UptimeParts split(std::int64_t seconds) {
    // Counts are kept in 16 bits, as the unit fields always were.
    auto take = [&seconds](std::int64_t unit) {
        const auto count = static_cast<std::uint16_t>(seconds / unit);
        seconds -= static_cast<std::int64_t>(count) * unit;
        return count;
    };
    UptimeParts p{};
    p.centuries = take(3157920000LL);
    p.years = take(31579200);  // 365.5 days
    p.months = take(2678400);  // 31 days
    p.weeks = take(604800);
    p.days = take(86400);
    p.hours = take(3600);
    p.minutes = take(60);
    p.seconds = seconds;
    return p;
}

}  // namespace

std::string ReadComputerName(platform::Platform& platform) {
    try {
        return platform.system.computerName().value_or(std::string());
    } catch (...) {
        return {};
    }
}

std::string ReadUserName(platform::Platform& platform) {
    try {
        return platform.system.userName().value_or(std::string());
    } catch (...) {
        return {};
    }
}

std::string ReadIpAddresses(platform::Platform& platform) {
    try {
        const auto addresses = platform.network.hostAddresses();
        std::string out;
        if (addresses)
            for (const std::string& a : *addresses) out += a + " | ";
        return out;
    } catch (...) {
        return {};
    }
}

std::string ReadMacAddress(platform::Platform& platform) {
    try {
        platform::Network& net = platform.network;
        std::vector<std::uint8_t> lanas;
        net.netbiosEnum(lanas);
        const std::size_t count = lanas.size();
        std::string out;
        // The first adapter is tried even when none is listed (LANA 0 then);
        // further ones only while the addresses come back all zero.
        for (std::size_t i = 0;; ++i) {
            const std::uint8_t lana = i < count ? lanas[i] : 0;
            net.netbiosReset(lana);
            std::array<std::uint8_t, 6> address{};
            const std::uint8_t rc = net.netbiosAdapterAddress(lana, address);
            if (rc == kNrcGoodRet || rc == kNrcIncomplete) out = addressText(address);
            if (!(i + 1 < count && out == kZeroAddress)) break;
        }
        return out;
    } catch (...) {
        return {};
    }
}

std::string ReadProductId(platform::Platform& platform) {
    try {
        // Opened for reading only; a missing key stays missing.
        const RegKey key = RegKey::open(platform.registry, platform::RootKey::LocalMachine,
                                        "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\");
        if (!key) return {};
        return key.readString("ProductID");
    } catch (...) {
        return {};
    }
}

bool IsAdministrator(platform::Platform& platform) {
    const auto groups = platform.security.tokenGroupSids();
    if (!groups) return false;
    for (const std::string& sid : *groups)
        if (sid == kAdministratorsSid) return true;
    return false;
}

std::string FormatUptime(std::int64_t seconds, bool wholeSeconds, bool full, bool clock, char decimalSeparator) {
    const UptimeParts p = split(seconds);
    const double rest = static_cast<double>(p.seconds);

    if (clock) {
        const long long s = std::llround(rest);
        if (full)
            return text::Format("%2.2d.%2.2d.%2.2d %2.2d:%2.2d:%2.2d", p.years, p.months, p.weeks * 7 + p.days,
                                p.hours, p.minutes, static_cast<int>(s));
        return text::Format("%2.2d:%2.2d:%2.2d", p.hours, p.minutes, static_cast<int>(s));
    }

    const double shown = wholeSeconds ? std::trunc(rest) : rest;
    const std::string secondsText = text::FormatDecimal(wholeSeconds ? "%.0f" : "%.2f", shown, decimalSeparator) +
                                    (shown == 1.0 ? " Second." : " Seconds.");

    struct Pair {
        std::uint16_t count;
        const char* one;
        const char* many;
    };
    const Pair pairs[] = {
        {p.centuries, " Century, ", " Centuries, "}, {p.years, " Year, ", " Years, "},
        {p.months, " Month, ", " Months, "},         {p.weeks, " Week, ", " Weeks, "},
        {p.days, " Day, ", " Days, "},               {p.hours, " Hour, ", " Hours, "},
        {p.minutes, " Minute, ", " Minutes, "},
    };
    constexpr std::size_t kPairs = sizeof pairs / sizeof pairs[0];

    // All seven units when asked for, or when there are centuries; otherwise
    // from the largest unit that is not zero. A zero count inside still prints as 0.
    std::size_t first = kPairs;
    if (full || p.centuries != 0) {
        first = 0;
    } else {
        for (std::size_t i = 1; i < kPairs; ++i)
            if (pairs[i].count != 0) {
                first = i;
                break;
            }
    }
    std::string out;
    for (std::size_t i = first; i < kPairs; ++i)
        out += std::to_string(pairs[i].count) + (pairs[i].count == 1 ? pairs[i].one : pairs[i].many);
    return out + secondsText;
}

std::string UptimeTickText(std::uint32_t tickCount) {
    // Rounded half to even, as the system's default rounding does.
    const double seconds = std::nearbyint(static_cast<double>(tickCount) / 1000.0);
    return FormatUptime(static_cast<std::int64_t>(seconds), true, false, true);
}

const std::array<PersonalRow, kPersonalRowCount> kPersonalRows = {{
    {1, "Desc1", "Info1", "Computer Name", true},
    {2, "Desc2", "Info2", "Username", true},
    {3, "Desc3", "Info3", "IP Addresses", true},
    {4, "Desc4", "Info4", "MAC Address", true},
    {5, "Desc6", "Info6", "Product ID", true},
    {6, "Desc21", "Info21", "HD Serial Number", true},
    {7, "Edit2", "Edit1", "Administrator"},
    {8, "Edit4", "Edit3", "System Uptime"},
}};

namespace {
std::vector<std::string> personalCaptions() {
    std::vector<std::string> captions;
    for (const PersonalRow& r : kPersonalRows) captions.emplace_back(r.caption);
    return captions;
}
}  // namespace

MemoryPersonalSheet::MemoryPersonalSheet() : MemoryRowSheet(personalCaptions()) {}

void RefreshPersonal(platform::Platform& platform, PersonalSheet& sheet, const std::function<void(bool)>& setBusy) {
    ScopedBusy busy(setBusy);

    sheet.setValue(1, ReadComputerName(platform));
    sheet.setValue(2, ReadUserName(platform));
    sheet.setValue(3, ReadIpAddresses(platform));
    sheet.setValue(4, ReadMacAddress(platform));
    sheet.setValue(5, ReadProductId(platform));
    sheet.setValue(6, ReadDriveSerial(platform));
    std::string admin;
    try {
        admin = IsAdministrator(platform) ? kAdministratorText : kNotAdministratorText;
    } catch (...) {
        admin.clear();
    }
    sheet.setValue(7, admin);
}

void UpdateUptime(platform::Platform& platform, PersonalSheet& sheet) {
    sheet.setValue(kUptimeRow, UptimeTickText(platform.system.tickCount()));
}

}  // namespace halvix::software
