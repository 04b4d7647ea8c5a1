// The privacy filter over every output, on machines whose identifiers are
// words the program itself writes (labels, fixed texts, HTML markup). Each
// machine has a twin whose identifiers are made-up tokens found nowhere else:
// the twin's unfiltered output, with each token replaced by its placeholder
// (numbered in the order the output shows them), is what the filtered output
// of the machine must be, byte for byte.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/capture_run.h"
#include "app/summary_output.h"
#include "capture/replaying_platform.h"
#include "common/filtered_sheet.h"
#include "fakes/fake_platform.h"
#include "privacy/privacy_filter.h"
#include "software/personal_info.h"
#include "summary/summary_formats.h"
#include "summary/summary_refresh.h"
#include "summary/summary_rows.h"

namespace halvix {
namespace {

struct Identity {
    std::string computer, user, domain, owner, organisation, biosSerial, productId;
};

// One machine that shows each identifier where the program writes it: the
// summary (serial, printer on a share), the personal rows, a network drive's
// UNC name, an uninstall entry and a startup command holding them inside other data.
void build(fakes::FakePlatform& f, const Identity& id) {
    f.system.computer = id.computer;
    f.system.user = id.user;
    f.system.memory.totalPhys = 536870912;
    f.system.driveStrings = std::string("C:\\\0D:\\\0", 8);
    f.system.driveTypes["C:\\"] = platform::DriveType::Fixed;
    f.system.driveTypes["D:\\"] = platform::DriveType::Remote;
    f.system.volumes["C:\\"] = {"SYSTEM", 0x1A2B3C4D, 255, 0xA, "NTFS"};
    f.system.diskSpace["C:\\"] = {10737418240ull, 5368709120ull, 5368709120ull};
    f.system.clusterSpace["C:\\"] = {8, 512, 1310720, 2621440};
    f.network.universalNames["D:"] = "\\\\" + id.computer + "\\share";
    f.network.printer = "\\\\" + id.computer + "\\Laser";
    f.network.addresses = std::vector<std::string>{"192.168.7.42"};
    f.network.lanas = {0};
    f.network.statuses[0] = {0, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}};
    f.display.metrics[platform::Metric::Network] = 1;
    f.display.metrics[platform::Metric::MousePresent] = 1;
    f.display.metrics[platform::Metric::MouseButtons] = 2;
    f.shell.shellFolders[platform::ShellFolder::Startup] =
        "C:\\Documents and Settings\\" + id.user + "\\Start Menu\\Programs\\Startup";
    f.wmi.addInstance("Win32_BIOS", {{"Manufacturer", "Award"}, {"SerialNumber", id.biosSerial}});
    f.registry.load(
        "REGEDIT4\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
        "\"ProductID\"=\"" + id.productId + "\"\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
        "\"RegisteredOwner\"=\"" + id.owner + "\"\n"
        "\"RegisteredOrganization\"=\"" + id.organisation + "\"\n"
        "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters]\n"
        "\"Domain\"=\"" + id.domain + "\"\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Ledger]\n"
        "\"DisplayName\"=\"Ledger for " + id.owner + "\"\n"
        "\"Publisher\"=\"" + id.organisation + "\"\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\n"
        "\"Sync\"=\"C:\\\\Documents and Settings\\\\" + id.user + "\\\\sync.exe /host " + id.computer + "." + id.domain + "\"\n");
}

void PrintTo(const Identity& id, std::ostream* os) { *os << id.computer << "/" << id.user; }

// Made-up identifiers that stand nowhere else in any output.
const Identity kTokens{"QQCOMPUTERQQ", "qquserqq", "QQDOMAINQQ", "QQOWNERQQ", "QQORGQQ", "QQSERIALQQ", "QQPRODUCTQQ"};

// Names that are the program's own words: row labels ("Network", "Mouse",
// "Serial Number"), fixed texts ("Network Present", "Not Detected", "Yes"),
// window words ("Fixed", "NTFS", "OK") and the page's markup ("b", "td", "tr", "html").
const Identity kMachines[] = {
    {"Network", "Mouse", "Windows", "Yes", "OK", "Fixed", "NTFS"},
    {"tr", "td", "html", "table", "width", "b", "br"},
    {"Present", "Button", "Detected", "Not", "Serial", "Number", "bytes"},
    {"computer", "user", "Adapters", "Ports", "Name", "Address", "Installed"},
    {"Power", "Username", "Free", "Administrator", "Info", "Speed", "Count"},
};

using Encode = std::string (*)(const std::string&);
std::string asIs(const std::string& s) { return s; }
std::string inJson(const std::string& s) {
    const std::string quoted = nlohmann::json(s).dump();
    return quoted.substr(1, quoted.size() - 2);
}

// The twin's output with each of its identifiers replaced, as the output
// writes a text (escaped in HTML and JSON), numbered per kind as they first appear.
std::string withPlaceholders(const std::string& plain, const privacy::PrivacyFilter& twin, Encode encode) {
    std::map<std::size_t, std::string> given;
    std::map<privacy::IdentifierKind, int> counts;
    std::string out;
    for (std::size_t i = 0; i < plain.size();) {
        std::size_t best = twin.entries().size(), length = 0;
        for (std::size_t e = 0; e < twin.entries().size(); ++e) {
            const std::string value = encode(twin.entries()[e].value);
            if (value.size() > length && plain.compare(i, value.size(), value) == 0) best = e, length = value.size();
        }
        if (length == 0) {
            out += plain[i++];
            continue;
        }
        const privacy::PrivacyFilter::Entry& entry = twin.entries()[best];
        if (!given.count(best))
            given[best] = std::string("<") + privacy::PlaceholderWord(entry.kind) + " " +
                          std::to_string(++counts[entry.kind]) + ">";
        out += encode(given[best]);
        i += length;
    }
    return out;
}

// Every element that opens is closed in order (the void ones excepted), and
// nothing but markup stands between "<" and ">".
bool balancedHtml(const std::string& page, std::string& why) {
    std::vector<std::string> open;
    for (std::size_t i = page.find('<'); i != std::string::npos; i = page.find('<', i + 1)) {
        const std::size_t end = page.find('>', i);
        if (end == std::string::npos || page.find('<', i + 1) < end) return why = "unclosed tag at " + std::to_string(i), false;
        const bool closing = page[i + 1] == '/';
        const std::string tag = page.substr(i + (closing ? 2 : 1), end - i - (closing ? 2 : 1));
        const std::string name = tag.substr(0, tag.find(' '));
        if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos)
            return why = "not a tag: <" + tag + ">", false;
        if (name == "meta" || name == "hr" || name == "br") continue;
        if (!closing) {
            open.push_back(name);
        } else {
            if (open.empty() || open.back() != name) return why = "</" + name + "> closes nothing open", false;
            open.pop_back();
        }
    }
    if (!open.empty()) return why = "<" + open.back() + "> is never closed", false;
    return true;
}

// The first line where two outputs part, for the failure message.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t start = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    auto lineAt = [start](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
    return "at byte " + std::to_string(i) + ":\n  " + lineAt(a) + "\n  " + lineAt(b);
}

struct Outputs {
    std::map<std::string, std::string> files;  // by name: what each output writes
};

// Every output of one machine, filtered or not: the unattended ones and the
// replay's of a capture of it, the clipboard, and the windows' sheets (the
// summary and the personal rows) as the screen shows them.
Outputs outputsOf(const Identity& id, bool hide) {
    Outputs o;
    const std::pair<const char*, app::ReportFormat> unattended[] = {
        {"text", app::ReportFormat::Text}, {"csv", app::ReportFormat::Csv},
        {"html", app::ReportFormat::Html}, {"json", app::ReportFormat::Json}};
    for (const auto& [name, format] : unattended) {
        fakes::FakePlatform f;
        build(f, id);
        const app::ReportOutput out = app::SummaryReport(f.platform, format, hide);
        EXPECT_EQ(out.exitCode, 0) << name << ": " << ::testing::PrintToString(out.errors);
        o.files[name] = out.bytes;
        // halvix-replay of a capture of the machine, with --private when hiding.
        fakes::FakePlatform recorded;
        build(recorded, id);
        EXPECT_EQ(app::RunCapture(recorded.platform, "capture.json", capture::Codec(1252)).exitCode, 0);
        capture::ReplayingPlatform replay(capture::Json::parse(recorded.devices.files.at("capture.json")));
        o.files[std::string("replayed ") + name] = app::SummaryReport(replay.platform(), format, hide).bytes;
    }
    fakes::FakePlatform f;
    build(f, id);
    summary::MemorySheet screen;
    FilteredSheet sheet(screen, summary::kRowCount,
                        [](int row, const std::string&) { return !summary::ShowsOwnWordsOnly(row); });
    summary::RefreshSummary(f.platform, sheet, {});
    const privacy::PrivacyFilter found = privacy::FindIdentifiers(f.platform);
    o.files["clipboard"] = app::SummaryBytes(app::SummaryFormat::Clipboard, summary::ReadRows(sheet), hide ? &found : nullptr);
    sheet.show(hide ? privacy::HidingFilter(f.platform).again : ValueFilterMaker());
    o.files["main window"] = summary::SummaryTextFormat(summary::ReadRows(screen));

    software::MemoryPersonalSheet personalScreen;
    FilteredSheet personal(personalScreen, software::kPersonalRowCount, [](int row, const std::string&) {
        return software::kPersonalRows[static_cast<std::size_t>(row - 1)].gathered;
    });
    software::RefreshPersonal(f.platform, personal);
    personal.show(hide ? privacy::HidingFilter(f.platform).again : ValueFilterMaker());
    std::string rows;
    for (int row = 1; row <= software::kPersonalRowCount; ++row)
        rows += personalScreen.label(row) + ": " + personalScreen.value(row) + "\r\n";
    o.files["personal window"] = rows;
    return o;
}

class FilteredOutputs : public ::testing::TestWithParam<Identity> {};

TEST_P(FilteredOutputs, DifferFromTheUnfilteredOnlyByPlaceholdersWhereAnIdentifierStoodInData) {
    const Identity& id = GetParam();
    const Outputs filtered = outputsOf(id, true);
    const Outputs plain = outputsOf(id, false);
    const Outputs twin = outputsOf(kTokens, false);
    fakes::FakePlatform twinMachine;
    build(twinMachine, kTokens);
    const privacy::PrivacyFilter twinIdentifiers = privacy::FindIdentifiers(twinMachine.platform);
    ASSERT_GE(twinIdentifiers.entries().size(), 9u);

    for (const auto& [name, bytes] : filtered.files) {
        const Encode encode = name.ends_with("html")   ? +[](const std::string& s) { return summary::HtmlEscape(s); }
                              : name.ends_with("json") ? inJson
                                                       : asIs;
        std::string expected = withPlaceholders(twin.files.at(name), twinIdentifiers, encode);
        if (name.ends_with("json")) {  // the one member that says the document was filtered
            const std::string plainFlag = "\"personalDataHidden\": false";
            expected.replace(expected.find(plainFlag), plainFlag.size(), "\"personalDataHidden\": true");
        }
        EXPECT_NE(expected, twin.files.at(name)) << name << ": the twin shows no identifier";
        EXPECT_TRUE(bytes == expected) << name << " of the machine named " << id.computer << ", "
                                       << firstDifference(bytes, expected);
        EXPECT_NE(bytes, plain.files.at(name)) << name;
    }
    std::string why;
    EXPECT_TRUE(balancedHtml(filtered.files.at("html"), why)) << why;
    EXPECT_TRUE(balancedHtml(plain.files.at("html"), why)) << why;
    EXPECT_FALSE(nlohmann::json::parse(filtered.files.at("json"), nullptr, false).is_discarded());
}

INSTANTIATE_TEST_SUITE_P(WordsTheProgramWrites, FilteredOutputs, ::testing::ValuesIn(kMachines));

// The checker above finds a broken page: the fault the filter once made.
TEST(FilteredOutputs, TheTagCheckFindsAPageBrokenByAReplacedTagName) {
    std::string why;
    EXPECT_TRUE(balancedHtml("<html><td width=\"1\"><b>x</b></td></html>", why)) << why;
    EXPECT_FALSE(balancedHtml("<html><<user 1> width=\"1\"><b>x</b></td></html>", why));
    EXPECT_FALSE(balancedHtml("<html><td><b>x</td></b></html>", why));
}

}  // namespace
}  // namespace halvix
