/*
 * Builds reports from a fake machine and checks what they say, how they are encoded and what they
 * hide. A test sets the fake's values first, because they are read when the report is built;
 * BuildJsonReport then gives a JSON document and JsonReportBytes the bytes of the file. For
 * hiding, FindIdentifiers gathers the machine's identifiers into a PrivacyFilter, and an
 * OutputFilter made over it replaces them and counts placeholders for one output. Other tests call
 * the code page conversions directly or run the unattended path through to the file it writes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "app/json_report.h"
#include "app/startup.h"
#include "app/summary_output.h"
#include "common/json_text.h"
#include "common/version.h"
#include "fakes/fake_platform.h"
#include "fakes/sector_dump.h"
#include "privacy/privacy_filter.h"
#include "summary/summary_formats.h"
#include "summary/summary_refresh.h"

namespace halvix::report {
namespace {

using json = nlohmann::ordered_json;
using text::Cp1252ToUtf8;
using text::Utf16ToUtf8;

// A machine whose every identifier is known, and which shows them in as many
// places as it can: the summary, the personal rows, the list windows' paths.
struct KnownMachine {
    fakes::FakePlatform fake;
    KnownMachine() {
        fake.system.computer = "ALICE-PC";
        fake.system.user = "alice";
        fake.system.memory.totalPhys = 536870912;
        fake.system.memory.availPhys = 268435456;
        // The length of 4 keeps the NUL that ends "C:\"; built from the literal alone, the string
        // would stop before it.
        fake.system.driveStrings = std::string("C:\\\0", 4);
        fake.system.driveTypes["C:\\"] = platform::DriveType::Fixed;
        // This serial number shows up as 1A2B-3C4D, its two 16-bit halves joined by a dash, which
        // is the form in the list of identifiers.
        fake.system.volumes["C:\\"] = {"SYSTEM", 0x1A2B3C4D, 255, 0xA, "NTFS"};
        fake.system.diskSpace["C:\\"] = {10737418240ull, 5368709120ull, 5368709120ull};
        // Agrees with the byte counts above: a cluster is 8 x 512 = 4096 bytes, so 2621440
        // clusters make 10737418240 bytes and 1310720 free ones make 5368709120.
        fake.system.clusterSpace["C:\\"] = {8, 512, 1310720, 2621440};
        fake.network.addresses = std::vector<std::string>{"192.168.7.42", "127.0.0.1"};
        fake.network.lanas = {0};
        fake.network.statuses[0] = {0, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}};
        fake.shell.shellFolders[platform::ShellFolder::Startup] =
            "C:\\Documents and Settings\\alice\\Start Menu\\Programs\\Startup";
        fake.wmi.addInstance("Win32_BIOS", {{"Manufacturer", "Award"}, {"SerialNumber", "BSN-4711"}});
        fake.wmi.addInstance("Win32_BaseBoard", {{"Product", "P4P800"}, {"SerialNumber", "MB-998877"}});
        fake.wmi.addInstance("Win32_ComputerSystemProduct", {{"Name", "Tower"}, {"IdentifyingNumber", "SYS-123ABC"}});
        // Several values here hold an identifier inside a longer text: a name within a program's
        // title, the user's folder at the start of a path, the computer name joined to its domain.
        // Hiding has to work within a text and not just on a whole cell.
        fake.registry.load(
            "REGEDIT4\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n"
            "\"ProductID\"=\"55274-640-1234567-23456\"\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
            "\"ProductName\"=\"Microsoft Windows XP\"\n"
            "\"RegisteredOwner\"=\"Alice Martin\"\n"
            "\"RegisteredOrganization\"=\"Martin Consulting\"\n"
            "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters]\n"
            "\"Domain\"=\"corp.example\"\n"
            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Ledger]\n"
            "\"DisplayName\"=\"Ledger for Alice Martin\"\n"
            "\"Publisher\"=\"Martin Consulting\"\n"
            "\"InstallLocation\"=\"C:\\\\Documents and Settings\\\\alice\\\\Ledger\"\n"
            "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\n"
            "\"Sync\"=\"C:\\\\Documents and Settings\\\\alice\\\\sync.exe /host ALICE-PC.corp.example\"\n");
    }
};

// Every identifier of the machine, written out by hand: a source of the table
// that stopped finding one is caught here too.
const char* const kKnownIdentifiers[] = {
    "ALICE-PC",     "alice",        "192.168.7.42",      "00-1A-2B-3C-4D-5E", "55274-640-1234567-23456",
    "Alice Martin", "Martin Consulting", "corp.example", "BSN-4711",          "MB-998877",
    "SYS-123ABC",   "1A2B-3C4D",    "C:\\Documents and Settings\\alice",
};

// Only A to Z are lowered, by hand, so the result does not depend on the C locale. An empty needle
// counts as found, since find gives 0 for it.
bool containsIgnoringCase(const std::string& haystack, const std::string& needle) {
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return s;
    };
    return lower(haystack).find(lower(needle)) != std::string::npos;
}

TEST(PrivacyFilter, NoIdentifierOfTheMachineIsLeftInAnyOutput) {
    KnownMachine m;
    const privacy::PrivacyFilter filter = privacy::FindIdentifiers(m.fake.platform);
    // What the table's sources find must cover everything known.
    for (const char* id : kKnownIdentifiers) {
        bool found = false;
        for (const auto& e : filter.entries()) found = found || containsIgnoringCase(id, e.value);
        EXPECT_TRUE(found) << id << " is not found by any source";
    }
    summary::MemorySheet sheet;
    summary::RefreshSummary(m.fake.platform, sheet, {});
    const auto rows = summary::ReadRows(sheet);
    app::ReportOptions options;
    options.hidePersonalData = true;
    // options keeps only a pointer, so filter has to outlive the building of the report.
    options.filter = &filter;
    const app::PageExtras page{"ALICE-PC", "20/12/2026 22:05:14", 1252};
    const std::string outputs[] = {
        app::SummaryBytes(app::SummaryFormat::Text, rows, &filter),
        app::SummaryBytes(app::SummaryFormat::Csv, rows, &filter),
        app::SummaryBytes(app::SummaryFormat::Clipboard, rows, &filter),
        app::SummaryBytes(app::SummaryFormat::Html, rows, &filter, page),
        app::JsonReportBytes(app::BuildJsonReport(m.fake.platform, options)),
    };
    // Without the filter the report does hold them: the check below can fail.
    // (The board's and the system's serials are in no window; the path is escaped in JSON.)
    const std::string plain = app::JsonReportBytes(app::BuildJsonReport(m.fake.platform, {}));
    for (const char* id : kKnownIdentifiers) {
        // dump gives the text as a quoted JSON string and substr takes the quotes off: the
        // backslashes of C:\Documents come out doubled, as they stand in the report.
        const std::string escaped = json(id).dump();
        if (std::string(id) != "MB-998877" && std::string(id) != "SYS-123ABC") {
            EXPECT_TRUE(containsIgnoringCase(plain, escaped.substr(1, escaped.size() - 2))) << id;
        }
    }
    for (const std::string& out : outputs) {
        // Both spellings are looked for in each output, as a path has single backslashes in the
        // text formats and doubled ones in JSON.
        for (const char* id : kKnownIdentifiers) {
            const std::string escaped = json(id).dump();
            EXPECT_FALSE(containsIgnoringCase(out, id)) << id << " in\n" << out;
            EXPECT_FALSE(containsIgnoringCase(out, escaped.substr(1, escaped.size() - 2))) << id << " in\n" << out;
        }
        for (const auto& e : filter.entries()) EXPECT_FALSE(containsIgnoringCase(out, e.value)) << e.value;
    }
    EXPECT_NE(outputs[4].find("<user folder 1>\\\\Ledger"), std::string::npos);
    EXPECT_NE(outputs[4].find("Ledger for <owner 1>"), std::string::npos);
}

// The drive serial's failure text was once taken for a serial and hidden.
TEST(PrivacyFilter, TheDriveSerialsFailureTextIsNoIdentifier) {
    // On an empty fake no device opens, so the drive serial lookup gives "Error!". Had that been
    // added as a serial, value would return <serial 1> here.
    fakes::FakePlatform fake;
    const privacy::PrivacyFilter filter = privacy::FindIdentifiers(fake.platform);
    EXPECT_EQ(privacy::OutputFilter(filter).value("Error!"), "Error!");
}

// Numbered in the order an output shows them, not in the order the sources
// found them: a report that shows only the second serial found starts at 1.
TEST(PrivacyFilter, NumbersEachValueOfAKindFromOneInTheOrderItFirstAppears) {
    privacy::PrivacyFilter f;
    f.add(privacy::IdentifierKind::Serial, "WD-111");
    f.add(privacy::IdentifierKind::Serial, "ST-222");
    f.add(privacy::IdentifierKind::Serial, "wd-111");  // the same value again
    f.add(privacy::IdentifierKind::MacAddress, "00-11-22-33-44-55");
    privacy::OutputFilter out(f);
    // ST-222 is met first and gets 1 although it was added second. out remembers the numbers, so
    // in the next call wd-111, equal to WD-111 but for case, is still 2, while the MAC address
    // counts from 1 in its own kind.
    EXPECT_EQ(out.value("a ST-222 b WD-111"), "a <serial 1> b <serial 2>");
    EXPECT_EQ(out.value("c wd-111 d 00-11-22-33-44-55 ST-222"), "c <serial 2> d <MAC 1> <serial 1>");
    EXPECT_EQ(privacy::OutputFilter(f).value("WD-111"), "<serial 1>");  // another output numbers anew
}

TEST(PrivacyFilter, ReplacesOnlyWholeWordsAndIgnoresValuesThatIdentifyNothing) {
    privacy::PrivacyFilter f;
    f.add(privacy::IdentifierKind::ComputerName, "VM");
    f.add(privacy::IdentifierKind::IpAddress, "10.0.0.5");
    f.add(privacy::IdentifierKind::Serial, "0");         // Wine's BIOS serial
    f.add(privacy::IdentifierKind::Serial, "00000000");  // an unset one
    f.add(privacy::IdentifierKind::Serial, "   ");
    // Of five values added only two are kept. Were "0" among them, the plain figure in "0 MB"
    // would be hidden as a serial.
    EXPECT_EQ(f.entries().size(), 2u);
    EXPECT_EQ(privacy::OutputFilter(f).value("VMware on VM, vm; 10.0.0.50 10.0.0.5 | 0 MB 00000000"),
              "VMware on <computer 1>, <computer 1>; 10.0.0.50 <IP 1> | 0 MB 00000000");
}

TEST(PrivacyFilter, AUserFolderGoesWholeBeforeTheUserNameInsideIt) {
    privacy::PrivacyFilter f;
    f.add(privacy::IdentifierKind::UserName, "bob");
    // Added after the user name, so the order of adding must not decide. If bob were replaced
    // first, the path would read C:\Users\<user 1> and the folder could no longer be found in it.
    f.add(privacy::IdentifierKind::UserFolder, "C:\\Users\\bob");
    EXPECT_EQ(privacy::OutputFilter(f).value("C:\\Users\\bob\\x.exe by bob"), "<user folder 1>\\x.exe by <user 1>");
}

TEST(PrivacyFilter, WithoutTheFilterTheTextFileIsUnchangedByteForByte) {
    KnownMachine a, b;
    app::RunUnattended(a.fake.platform, "out.txt");
    // The first flag asks for JSON and the second for hiding; with both off the file must equal
    // the one written with no options. Each run gets its own machine, as the files are kept in its
    // fake.
    app::RunUnattended(b.fake.platform, "out.txt", {false, false});
    EXPECT_EQ(a.fake.devices.files["out.txt"], b.fake.devices.files["out.txt"]);
    KnownMachine c;
    app::RunUnattended(c.fake.platform, "out.txt", {false, true});
    EXPECT_NE(c.fake.devices.files["out.txt"], a.fake.devices.files["out.txt"]);
    EXPECT_EQ(c.fake.devices.files["out.txt"].find("ALICE"), std::string::npos);
}

TEST(JsonText, CodePage1252BecomesUtf8WithNothingLost) {
    EXPECT_EQ(Cp1252ToUtf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");         // euro sign
    EXPECT_EQ(Cp1252ToUtf8("\x9F\xFF"), "\xC5\xB8\xC3\xBF");  // Y diaeresis, y diaeresis
    EXPECT_EQ(Cp1252ToUtf8("\x81\x8D"), "\xC2\x81\xC2\x8D");  // unassigned: kept as C1 controls
    EXPECT_EQ(Cp1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    // The second character takes two UTF-16 units, a surrogate pair, and has to become one
    // four-byte sequence. The lone D800 on the next line has no partner and becomes U+FFFD, EF BF
    // BD.
    EXPECT_EQ(Utf16ToUtf8(u"\u00E9\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

// The system's ANSI code page decides what a byte above 0x7F is: 0xC0 is
// A grave in 1252, the Cyrillic A in 1251, the Polish A ogonek (0xA5) in 1250.
TEST(JsonText, EachSingleByteCodePageByItsOwnTable) {
    struct Case {
        std::uint32_t codePage;
        const char* bytes;
        // Empty when the page has no table and the bytes are not plain ASCII; the caller then has
        // to ask the system.
        std::optional<std::string> utf8;
    };
    const Case cases[] = {
        {1252, "\xC0\xA5\x80", "\xC3\x80\xC2\xA5\xE2\x82\xAC"},
        {1251, "\xC0\xA5\x80", "\xD0\x90\xD2\x90\xD0\x82"},
        {1250, "\xC0\xA5\x80", "\xC5\x94\xC4\x84\xE2\x82\xAC"},
        {1253, "\xC1\xAA", "\xCE\x91\xEF\xBF\xBD"},  // 0xAA: no character in Greek
        {1251, "\x98", "\xC2\x98"},                     // unassigned below 0xA0: its C1 control, as in 1252
        {874, "\xA1", "\xE0\xB8\x81"},
        {932, "plain ASCII", "plain ASCII"},
        {932, "\x83\x41", std::nullopt},  // Shift JIS: only the system converts it
    };
    for (const Case& c : cases) EXPECT_EQ(text::AnsiToUtf8(c.codePage, c.bytes), c.utf8) << c.codePage << " " << c.bytes;
    // 1252 through the tables is byte for byte what it was.
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(text::AnsiToUtf8(1252, all), Cp1252ToUtf8(all));
    for (std::uint32_t cp : {874u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u, 1256u, 1257u, 1258u})
        EXPECT_TRUE(text::HasCodePageTable(cp)) << cp;
    EXPECT_FALSE(text::HasCodePageTable(932));
}

// The report's texts are read in the code page the system names, not in 1252.
TEST(JsonReport, TextsAreConvertedByTheSystemsCodePage) {
    struct Case {
        std::uint32_t codePage;
        const char* productName;
    };
    const Case cases[] = {
        {1252, "Windows \xC3\x80 jour"},
        {1251, "Windows \xD0\x90 jour"},
        {932, "Windows \xEF\xBE\x80 jour"},  // the system's own conversion, asked through the locale
    };
    for (const Case& c : cases) {
        KnownMachine m;
        m.fake.locale.codePage = c.codePage;
        // Set for each case, yet only 932 may use it: the answers expected for 1252 and 1251
        // differ from it, so asking the system where a table exists would fail the test.
        m.fake.locale.conversions["Windows \xC0 jour"] = "Windows \xEF\xBE\x80 jour";
        m.fake.registry.load(
            "REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
            "\"ProductName\"=\"Windows \xC0 jour\"\n");
        const json doc = app::BuildJsonReport(m.fake.platform, {});
        EXPECT_EQ(doc["operatingSystem"]["productName"], c.productName) << c.codePage;
    }
}

TEST(JsonReport, StartsWithTheFormatAndHoldsEverySection) {
    KnownMachine m;
    const json doc = app::BuildJsonReport(m.fake.platform, {});
    ASSERT_TRUE(doc.is_object());
    // json is ordered_json here, which keeps keys in the order they were added; the plain json
    // type would sort them and begin() would not be "format".
    EXPECT_EQ(doc.begin().key(), "format");
    EXPECT_EQ(doc["format"], "halvix-report");
    EXPECT_EQ(doc["version"], app::kJsonReportVersion);
    EXPECT_EQ(doc["generator"], version::Generator());
    for (const char* section : {"summary", "operatingSystem", "processor", "memory", "display", "sound", "drives",
                                "deviceDrivers", "installedApplications", "startupPrograms", "personal"})
        EXPECT_TRUE(doc.contains(section)) << section;
    ASSERT_EQ(doc["summary"].size(), 29u);
    EXPECT_EQ(doc["summary"][2]["label"], "Memory (RAM)");
    EXPECT_EQ(doc["summary"][2]["value"], "513 MB");
    const json& os = doc["operatingSystem"];
    EXPECT_EQ(os["major"], 5);
    EXPECT_EQ(os["minor"], 1);
    EXPECT_EQ(os["build"], 2600);
    EXPECT_EQ(os["servicePackNumber"], 3);
    EXPECT_EQ(os["productName"], "Microsoft Windows XP");
    EXPECT_EQ(os["text"], doc["summary"][0]["value"]);
    // value is the exact byte count for programs and text is what a person reads. 536870912 /
    // 1048576 is 512, while the text says 513 MB, so a reader should not work back from the text.
    EXPECT_EQ(doc["memory"]["physicalTotal"]["value"], 536870912u);
    EXPECT_EQ(doc["memory"]["physicalTotal"]["text"], "536,870,912 bytes   (513 MB)");
    ASSERT_EQ(doc["drives"].size(), 1u);
    EXPECT_EQ(doc["drives"][0]["capacity"]["value"], 10737418240ull);
    EXPECT_EQ(doc["drives"][0]["serial"], "1A2B-3C4D");
    EXPECT_EQ(doc["installedApplications"]["count"], 1u);
    EXPECT_EQ(doc["startupPrograms"]["count"], 1u);
}

// A reader of the report finds every cell by its column's name: a list column
// that the window shows without a heading still has one, and no two are alike.
TEST(JsonReport, EveryListColumnHasANameOfItsOwn) {
    KnownMachine m;
    const json doc = app::BuildJsonReport(m.fake.platform, {});
    for (const char* section : {"deviceDrivers", "installedApplications", "startupPrograms"}) {
        const json& columns = doc[section]["columns"];
        ASSERT_FALSE(columns.empty()) << section;
        std::set<std::string> names;
        for (const json& c : columns) {
            EXPECT_FALSE(c.get<std::string>().empty()) << section;
            EXPECT_TRUE(names.insert(c.get<std::string>()).second) << section << ": " << c;
        }
        // Cells are matched to headings by position alone, so a row of another length would shift
        // them.
        for (const json& row : doc[section]["rows"]) EXPECT_EQ(row.size(), columns.size()) << section;
    }
    EXPECT_EQ(doc["installedApplications"]["rows"][0].back(), "Ledger") << "the subkey's column";
}

// A family-26 processor (AMD EPYC 9655, leaf 1 EAX 00B00F21) reads as the vendor
// numbers it, in the decoded values and in the CPU window's row; the raw fields
// stay beside them. Family 6 (Skylake, 000506E3) takes the extended model too.
TEST(JsonReport, FamilyAndModelAreTheVendorsNumbersWithTheRawFieldsBeside) {
    // In 00B00F21 the base family is F and the extended family 0B, so 15 + 11 = 26. In 000506E3
    // the extended model 5 goes in front of E: 5 x 16 + 14 = 94. The extended family is added only
    // to a base family of 15, which is why 6 and 5 stay as they are.
    const struct {
        const char* leaf1;
        int family, model, baseFamily, extendedFamily, baseModel, extendedModel;
        const char* modelId;
    } cases[] = {
        {"00B00F21", 26, 2, 15, 11, 2, 0, "Model ID: Family 26  Model 2  Stepping 1"},
        {"000506E3", 6, 94, 6, 0, 14, 5, "Model ID: Family 6  Model 94  Stepping 3"},
        {"00000543", 5, 4, 5, 0, 4, 0, "Model ID: Family 5  Model 4  Stepping 3"},
    };
    for (const auto& c : cases) {
        fakes::FakePlatform fake;
        fake.processor.loadDump(std::string("00000000 00000001 68747541 444D4163 69746E65\n00000001 ") + c.leaf1 +
                                " 00000800 00000000 178BFBFF\n");
        const json doc = app::BuildJsonReport(fake.platform, {});
        const json& id = doc["processor"]["identification"];
        EXPECT_EQ(id["family"], c.family) << c.leaf1;
        EXPECT_EQ(id["model"], c.model) << c.leaf1;
        EXPECT_EQ(id["baseFamily"], c.baseFamily) << c.leaf1;
        EXPECT_EQ(id["extendedFamily"], c.extendedFamily) << c.leaf1;
        EXPECT_EQ(id["baseModel"], c.baseModel) << c.leaf1;
        EXPECT_EQ(id["extendedModel"], c.extendedModel) << c.leaf1;
        bool shown = false;
        for (const json& row : doc["processor"]["rows"]) shown = shown || row["value"] == c.modelId;
        EXPECT_TRUE(shown) << c.modelId;
    }
}

TEST(JsonReport, AnNvmeDisksHealthLogAndNullForOtherDisks) {
    KnownMachine m;
    EXPECT_TRUE(app::BuildJsonReport(m.fake.platform, {})["drives"][0]["smart"]["nvme"].is_null());
    // Windows 10, C: on disk 0, an NVMe disk that answers only the storage class driver.
    m.fake.system.versionInfo = {10, 0, 19045, 2, ""};
    // The volume gives this answer whatever it is asked; it leads from C: to disk 0, and so to the
    // PhysicalDrive0 device set up below.
    m.fake.devices.devices["\\\\.\\C:"].answer = [](std::uint32_t, const std::vector<std::uint8_t>&,
                                                      std::vector<std::uint8_t>& out, std::vector<std::uint8_t>*) {
        out = {7, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
        return true;
    };
    m.fake.devices.devices["\\\\.\\PhysicalDrive0"] =
        fakes::StorageDisk(fakes::LoadStorageFixture("nvme_critical_warning.hex"));
    const json smart = app::BuildJsonReport(m.fake.platform, {})["drives"][0]["smart"];
    EXPECT_EQ(smart["status"], "SMART Test Failed, Critical Warning 0x09");
    EXPECT_EQ(smart["model"], "Samsung SSD 970 EVO Plus 1TB");
    EXPECT_EQ(smart["size"]["value"], 1000204886016ull);
    EXPECT_TRUE(smart["attributes"].empty());
    const json& nvme = smart["nvme"];
    // 9 is 1 + 8, so bits 0 and 3 are set, and each set bit gives one of the two warnings below.
    EXPECT_EQ(nvme["criticalWarning"], 9);
    EXPECT_EQ(nvme["warnings"], json({"Available spare below threshold", "Media read-only"}));
    ASSERT_EQ(nvme["figures"].size(), 19u);
    // value keeps the log's kelvin and text shows Celsius: 321 - 273 = 48. The literal is split
    // before C because C is a hex digit and would be read as part of \xB0.
    EXPECT_EQ(nvme["figures"][1], json({{"key", "compositeTemperature"}, {"name", "Composite Temperature"},
                                        {"text", "48\xC2\xB0" "C"}, {"value", 321}}));
    EXPECT_EQ(nvme["figures"][11]["key"], "powerOnHours");
    EXPECT_EQ(nvme["figures"][11]["value"], 20871);
}

TEST(JsonReport, AbsentDataIsNullNotAMadeUpValue) {
    fakes::FakePlatform fake;  // no CPUID answers, no product name, no clock
    // Says that the processor has no CPUID instruction, so the identification is null as a whole
    // instead of an object full of zeros.
    fake.processor.idFlag = false;
    const json doc = app::BuildJsonReport(fake.platform, {});
    EXPECT_TRUE(doc["operatingSystem"]["productName"].is_null());
    EXPECT_TRUE(doc["processor"]["identification"].is_null());
    EXPECT_TRUE(doc["processor"]["clock"]["value"].is_null());
    EXPECT_EQ(doc["processor"]["clock"]["text"], "");
}

TEST(JsonReport, SystemTextsAreConvertedAndControlCharactersEscaped) {
    KnownMachine m;
    m.fake.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
                         "\"ProductName\"=\"Caf\xE9 \x80 \x01tab\tend\"\n");
    const std::string bytes = app::JsonReportBytes(app::BuildJsonReport(m.fake.platform, {}));
    EXPECT_NE(bytes.find("\"productName\": \"Caf\xC3\xA9 \xE2\x82\xAC \\u0001tab\\tend\""), std::string::npos);
    const json back = json::parse(bytes);  // valid UTF-8, parses back to the same text
    EXPECT_EQ(back["operatingSystem"]["productName"], "Caf\xC3\xA9 \xE2\x82\xAC \x01tab\tend");
    EXPECT_TRUE(bytes.ends_with("}\r\n"));
    // Looks at the second line: from just after the first line feed, the next line feed must have
    // its carriage return directly before it.
    EXPECT_EQ(bytes.find("\n", bytes.find('\n') + 1) - 1, bytes.find("\r\n", bytes.find('\n') + 1));
}

TEST(JsonReport, RowLabelsFollowTheLanguage) {
    KnownMachine m;
    app::ReportOptions options;
    options.language = Language::French;
    // The labels shown to people are translated, while keys such as summary and label stay as they
    // are, so a program can read the report in either language.
    const json doc = app::BuildJsonReport(m.fake.platform, options);
    EXPECT_EQ(doc["language"], "French");
    EXPECT_EQ(doc["summary"][5]["label"], "Cartes son");
}

TEST(RunUnattended, JsonWritesTheDocumentWithTheSameRowsAsTheTextFile) {
    KnownMachine a, b;
    EXPECT_EQ(app::RunUnattended(a.fake.platform, "out.json", {true, false}).exitCode, 0);
    app::RunUnattended(b.fake.platform, "out.txt");
    const json doc = json::parse(a.fake.devices.files["out.json"]);
    // The text file's lines are rebuilt from the JSON rows, so the two outputs must agree in texts
    // and in order.
    std::string text;
    for (const json& row : doc["summary"])
        text += row["label"].get<std::string>() + ": " + row["value"].get<std::string>() + "\r\n";
    EXPECT_EQ(text, b.fake.devices.files["out.txt"]);
}

TEST(RunUnattended, JsonKeepsTheErrorsAndExitCodeOfTheTextFile) {
    fakes::FakePlatform fake;
    // Version is a number here where a text is expected. That row gives an error and the exit code
    // 1, but the report is still written with all 29 rows.
    fake.registry.load("REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Internet Explorer]\n"
                       "\"Version\"=dword:00000006\n");
    const app::UnattendedResult result = app::RunUnattended(fake.platform, "out.json", {true, false});
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0], "Row 2: Invalid data type for 'Version'");
    EXPECT_EQ(json::parse(fake.devices.files["out.json"])["summary"].size(), 29u);
}

}  // namespace
}  // namespace halvix::report
