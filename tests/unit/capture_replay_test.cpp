// Capture and replay: a capture recorded over a machine replays to the same
// outputs as the machine itself; what the capture lacks is not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/capture_run.h"
#include "capture/capture_log.h"
#include "capture/recording_platform.h"
#include "capture/replaying_platform.h"
#include "common/error.h"
#include "common/version.h"
#include "fakes/fake_platform.h"
#include "fakes/fixture_files.h"
#include "fakes/sector_dump.h"
#include "hardware/cpu_view.h"
#include "hardware/device_drivers.h"
#include "hardware/disk_view.h"
#include "hardware/display_view.h"
#include "hardware/memory_view.h"
#include "hardware/sound_view.h"
#include "privacy/privacy_filter.h"
#include "readers/cpu_load_sampler.h"
#include "software/installed_apps.h"
#include "software/personal_info.h"
#include "software/startup_programs.h"

namespace halvix::capture {
namespace {

using platform::DriveType;
using platform::VolumeInfo;

// An XP machine with something in every window: texts outside ASCII in code
// page 1252, a SMART disk, a CD drive, a share, WMI, NetBIOS, the clock.
void machine(fakes::FakePlatform& f) {
    f.registry.load(
        "REGEDIT4\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Internet Explorer]\n\"Version\"=\"6.0.2900.5512\"\n"
        "[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System]\n\"Identifier\"=\"AT/AT COMPATIBLE\"\n"
        "\"SystemBiosDate\"=\"08/14/03\"\n\"SystemBiosVersion\"=hex(7):41,4d,49,00,00\n"
        "[HKEY_LOCAL_MACHINE\\HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0]\n"
        "\"Identifier\"=\"x86 Family 15 Model 2 Stepping 9\"\n\"~MHz\"=dword:00000a8c\n"
        "[HKEY_LOCAL_MACHINE\\HARDWARE\\DEVICEMAP\\SERIALCOMM]\n\"\\\\Device\\\\Serial0\"=\"COM1\"\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion]\n"
        "\"ProductId\"=\"55274-OEM-0011903-00102\"\n\"RegisteredOwner\"=\"Ren\xe9 M\xfcller\"\n"
        "\"ProductName\"=\"Microsoft Windows XP\"\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Caf\xe9]\n"
        "\"DisplayName\"=\"Caf\xe9 \x80uro Editor\"\n\"UninstallString\"=\"C:\\\\Caf\xe9\\\\uninst.exe\"\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zip]\n"
        "\"DisplayName\"=\"Zip Tools\"\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run]\n"
        "\"Agent\"=\"C:\\\\Programme\\\\agent.exe /q\"\n"
        "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run]\n"
        "\"Mail\"=\"C:\\\\Mail\\\\mail.exe\"\n"
        "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Class\\Display\\0000]\n"
        "\"DriverDesc\"=\"RADEON 9200\"\n");
    auto& s = f.system;
    s.versionInfo = {5, 1, 2600, 2, "Service Pack 3"};
    s.memory.totalPhys = 536330240;
    s.memory.availPhys = 201326592;
    s.memory.totalPhysLegacy = 536330240;
    s.memory.availPhysLegacy = 201326592;
    s.memory.memoryLoad = 62;
    s.driveMask = 0x2D;
    s.driveStrings = std::string("A:\\\0C:\\\0D:\\\0F:\\\0\0", 17);
    s.driveTypes = {{"A:\\", DriveType::Removable}, {"C:\\", DriveType::Fixed}, {"D:\\", DriveType::CdRom},
                    {"F:\\", DriveType::Remote}};
    s.clusterSpace = {{"C:\\", {8, 512, 2441880, 9767519}}, {"D:\\", {1, 2048, 0, 322454}},
                      {"F:\\", {64, 512, 1000, 4000}}};
    s.diskSpace = {{"C:\\", {40007729152ull, 10001940480ull, 10001940480ull}},
                   {"D:\\", {660385792ull, 0, 0}},
                   {"F:\\", {131072000ull, 32768000ull, 32768000ull}}};
    s.volumes = {{"C:\\", VolumeInfo{"SYST\xc8ME", 0x1A2B3C4D, 255, 0x000700FF, "NTFS"}},
                 {"D:\\", VolumeInfo{"WIN98SE", 0x0000AF12, 221, 0x00080005, "CDFS"}},
                 {"F:\\", VolumeInfo{"", 0xDEADBEEF, 255, 0x3, "NTFS"}}};
    s.fullPaths = {{"C:", "C:\\WINDOWS"}, {"F:", "F:\\"}};
    s.ticks = 98765432;
    s.computer = "B\xdcRO-PC";
    s.user = "Ren\xe9";
    f.network.universalNames = {{"F:\\", "\\\\server\\share\\"}};
    f.network.adapterList = std::vector<platform::NetworkAdapter>{{"Realtek RTL8139"}};
    f.network.addresses = std::vector<std::string>{"192.168.1.20"};
    f.network.lanas = {1, 0};
    f.network.statuses[0] = {0, {0x00, 0x0C, 0x29, 0x3A, 0x4B, 0x5C}};
    f.network.printer = "HP LaserJet 4,winspool,LPT1:";
    f.devices.devices["\\\\.\\C:"].answer = [](std::uint32_t, const std::vector<std::uint8_t>&,
                                               std::vector<std::uint8_t>& out, std::vector<std::uint8_t>*) {
        out = {7, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
        return true;
    };
    f.devices.devices["\\\\.\\PhysicalDrive0"] = fakes::SmartDisk(fakes::LoadSmartFixture("healthy_disk.hex"));
    f.display.metrics = {{platform::Metric::ScreenWidth, 1280}, {platform::Metric::ScreenHeight, 1024},
                         {platform::Metric::MousePresent, 1}, {platform::Metric::MouseButtons, 3}};
    f.display.caps = {{platform::DeviceCap::BitsPixel, 32}, {platform::DeviceCap::HorzRes, 1280},
                      {platform::DeviceCap::VertRes, 1024}, {platform::DeviceCap::LogPixelsY, 96}};
    f.display.devices = {{"\\\\.\\DISPLAY1", "RADEON 9200", 5}};
    f.multimedia.waveOut = {std::string("SB Live! Wave Device")};
    f.multimedia.driverVersions = {std::uint16_t{0x050A}};
    f.multimedia.mixers = 1;
    f.security.groups = std::vector<std::string>{"S-1-1-0", "S-1-5-32-544"};
    f.shell.shellFolders = {{platform::ShellFolder::Startup, "C:\\Dokumente und Einstellungen\\Ren\xe9\\Startmen\xfc"}};
    f.wmi.addInstance("Win32_BIOS", {{"Manufacturer", "Award Software"}, {"SerialNumber", "BIOS-0042"}});
    f.wmi.addInstance("Win32_BaseBoard", {{"Manufacturer", "ASUSTeK"}, {"Product", "P4P800"}});
    f.processor.loadFixture("intel_pentium_4_northwood");
    f.processor.tscReadings = {1000000000ull, 2400000000ull + 1000000000ull};
}

// Everything the program shows of a machine, as one text to compare.
std::string everything(platform::Platform& p) {
    std::ostringstream o;
    for (auto format : {app::ReportFormat::Text, app::ReportFormat::Csv, app::ReportFormat::Html}) {
        const app::ReportOutput r = app::SummaryReport(p, format);
        o << r.bytes << "|exit " << r.exitCode << "\n";
        for (const auto& e : r.errors) o << "error " << e << "\n";
    }
    software::MemoryPersonalSheet personal;
    software::RefreshPersonal(p, personal);
    software::UpdateUptime(p, personal);
    for (int row = 1; row <= software::kPersonalRowCount; ++row) o << "personal " << personal.value(row) << "\n";
    const hardware::MemoryView m = hardware::ReadMemoryView(p);
    o << "memory " << m.physicalTotal << m.physicalFree << m.pageFileTotal << m.virtualTotal << m.memoryLoad
      << m.addressRange << m.pageSize << "\n";
    const hardware::DisplayView d = hardware::ReadDisplayView(p);
    for (const auto& a : d.adapters) o << "adapter " << a << "\n";
    o << "display " << d.bios << d.technology << d.metrics << d.fontResolution << d.pixelWidth << "\n";
    for (const std::string& entry : hardware::ListDrives(p.system).entries) {
        const hardware::DiskView v = hardware::ShowDrive(p, entry);
        o << "drive " << v.entry << "|" << v.driveType << "|" << v.unc << "|" << v.serial << "|" << v.capacity << "|"
          << v.freeSpace << "|" << v.smart.status << "|" << v.smart.model << "|" << v.smart.serial << "|"
          << v.smart.attributes.size() << "\n";
    }
    auto table = [&](const char* name, const TableModel& t) {
        for (std::size_t i = 0; i < t.rowCount(); ++i) {
            o << name << " " << t.row(i).caption;
            for (const auto& cell : t.row(i).subItems) o << "|" << cell;
            o << "\n";
        }
    };
    hardware::DeviceDrivers drivers(p);
    drivers.Refresh();
    table("driver", drivers.table());
    software::InstalledApps apps(p);
    apps.Refresh();
    table("app", apps.table());
    software::StartupPrograms startup(p);
    startup.Refresh();
    table("startup", startup.table());
    const hardware::SoundView sound = hardware::ReadSoundView(p.multimedia);
    o << "sound " << sound.soundCard << sound.mixers << sound.version << "\n";
    return o.str();
}

// The capture of a full gathering over the machine, through its file's text.
Json captureOf(fakes::FakePlatform& f) {
    CaptureLog log{Codec(1252)};
    RecordingPlatform recording(f.platform, log);
    app::GatherEverything(recording.platform());
    return Json::parse(log.document().dump(1));
}

// What the replay tool prints: each output from a fresh replay of the
// gathering that /CAPTURE makes, against the machine itself.
TEST(CaptureReplay, TheSummaryOutputsOfACaptureAreTheMachinesOwn) {
    fakes::FakePlatform recorded;
    machine(recorded);
    const Json capture = captureOf(recorded);
    for (auto format : {app::ReportFormat::Text, app::ReportFormat::Csv, app::ReportFormat::Html}) {
        fakes::FakePlatform live;
        machine(live);
        const app::ReportOutput expected = app::SummaryReport(live.platform, format);
        ReplayingPlatform replay(capture);
        const app::ReportOutput replayed = app::SummaryReport(replay.platform(), format);
        EXPECT_EQ(replayed.bytes, expected.bytes) << static_cast<int>(format);
        EXPECT_EQ(replayed.errors, expected.errors);
        EXPECT_EQ(replayed.exitCode, expected.exitCode);
    }
}

// Every window's model: recorded over the machine, replayed, and compared
// with the same questions asked of the machine itself.
TEST(CaptureReplay, EveryWindowsModelReplaysToWhatTheMachineItselfShows) {
    fakes::FakePlatform live;
    machine(live);
    const std::string expected = everything(live.platform);
    ASSERT_NE(expected.find("Caf\xe9 \x80uro Editor"), std::string::npos);  // the fixture reaches the list windows
    ASSERT_NE(expected.find("SMART Test Passed"), std::string::npos);

    fakes::FakePlatform recorded;
    machine(recorded);
    CaptureLog log{Codec(1252)};
    {
        RecordingPlatform recording(recorded.platform, log);
        EXPECT_EQ(everything(recording.platform()), expected);
    }
    ReplayingPlatform replay(Json::parse(log.document().dump()));
    EXPECT_EQ(everything(replay.platform()), expected);
}

// /JSON over the machine itself and the replay tool's JSON over its capture:
// the same document byte for byte, filtered or not.
TEST(CaptureReplay, TheJsonReportOfACaptureIsTheMachinesOwn) {
    fakes::FakePlatform recorded;
    machine(recorded);
    const Json capture = captureOf(recorded);
    for (const bool hide : {false, true}) {
        fakes::FakePlatform live;
        machine(live);
        const app::ReportOutput expected = app::SummaryReport(live.platform, app::ReportFormat::Json, hide);
        ASSERT_NE(expected.bytes.find("\"format\": \"halvix-report\""), std::string::npos);
        ASSERT_NE(expected.bytes.find("SMART Test Passed"), std::string::npos);  // the drives are in it
        EXPECT_EQ(expected.bytes.find("5JV4ABCD") == std::string::npos, hide);  // the disk serial
        ReplayingPlatform replay(capture);
        const app::ReportOutput replayed = app::SummaryReport(replay.platform(), app::ReportFormat::Json, hide);
        EXPECT_EQ(replayed.bytes, expected.bytes) << hide;
        EXPECT_EQ(replayed.errors, expected.errors);
        EXPECT_EQ(replayed.exitCode, expected.exitCode);
    }
}

// A machine whose code page is not 1252: the capture names it, and the
// replayed report reads the recorded bytes in it as the live one does.
TEST(CaptureReplay, TheJsonReportOfACaptureInAnotherCodePageIsTheMachinesOwn) {
    fakes::FakePlatform recorded;
    machine(recorded);
    recorded.locale.codePage = 1251;
    CaptureLog log{Codec(recorded.locale.ansiCodePage())};
    {
        RecordingPlatform recording(recorded.platform, log);
        app::GatherEverything(recording.platform());
    }
    const Json capture = Json::parse(log.document().dump(1));
    EXPECT_EQ(capture.at("codePage"), 1251);
    EXPECT_EQ(capture.at("generator"), version::Generator());
    fakes::FakePlatform live;
    machine(live);
    live.locale.codePage = 1251;
    const app::ReportOutput expected = app::SummaryReport(live.platform, app::ReportFormat::Json);
    ASSERT_NE(expected.bytes.find("Caf\xD0\xB9"), std::string::npos);  // 0xE9 read as Cyrillic
    ReplayingPlatform replay(capture);
    EXPECT_EQ(replay.platform().locale.ansiCodePage(), 1251u);
    EXPECT_EQ(app::SummaryReport(replay.platform(), app::ReportFormat::Json).bytes, expected.bytes);
}

// /PRIVATE /CAPTURE: no identifier of the machine is left in the file, in
// texts or in the bytes beside them, and the filtered capture still replays.
TEST(CaptureReplay, APrivateCaptureHoldsNoIdentifierAndStillReplays) {
    fakes::FakePlatform f;
    machine(f);
    f.system.user = "root";  // as the WMI namespace's first word
    const privacy::PrivacyFilter found = privacy::FindIdentifiers(f.platform);
    ASSERT_GE(found.entries().size(), 4u);
    const app::UnattendedResult result = app::RunCapture(f.platform, "cap.json", Codec(1252), true);
    ASSERT_EQ(result.exitCode, 0) << ::testing::PrintToString(result.errors);
    const std::string text = f.devices.files.at("cap.json");
    for (const auto& e : found.entries()) {
        const std::string utf8 = Cp1252ToUtf8(e.value);
        if (e.value != "root") {
            EXPECT_EQ(text.find(utf8), std::string::npos) << utf8;
        }
        EXPECT_EQ(text.find(HexOf(e.value)), std::string::npos) << "bytes of " << utf8;
    }
    EXPECT_EQ(text.find("1a2b3c4d"), std::string::npos);
    ReplayingPlatform replay(Json::parse(text));
    const app::ReportOutput replayed = app::SummaryReport(replay.platform(), app::ReportFormat::Text);
    EXPECT_EQ(replayed.exitCode, 0) << ::testing::PrintToString(replayed.errors);
    fakes::FakePlatform live;
    machine(live);
    const app::ReportOutput normal = app::SummaryReport(live.platform, app::ReportFormat::Text);
    EXPECT_NE(replayed.bytes.find("Award Software"), std::string::npos);  // the WMI rows still replay
    // The same rows, the identifiers hidden.
    EXPECT_EQ(std::count(replayed.bytes.begin(), replayed.bytes.end(), '\n'), 29);
    for (const auto& e : found.entries()) EXPECT_EQ(replayed.bytes.find(e.value), std::string::npos) << e.value;
    EXPECT_NE(replayed.bytes, normal.bytes);
    // Without the filter the capture is the plain one.
    fakes::FakePlatform plain;
    machine(plain);
    app::RunCapture(plain.platform, "cap.json", Codec(1252), false);
    EXPECT_NE(plain.devices.files.at("cap.json").find(Cp1252ToUtf8(found.entries().front().value)), std::string::npos);
}

// Every string of a capture that reads as hex bytes, decoded.
void hexBytesOf(const Json& node, std::vector<std::vector<std::uint8_t>>& out) {
    if (node.is_string()) {
        try {
            const auto& s = node.get_ref<const std::string&>();
            if (s.size() >= 2) out.push_back(BytesOfHex(s));
        } catch (const Error&) {
        }
    } else if (node.is_structured()) {
        for (const Json& item : node) hexBytesOf(item, out);
    }
}

// Whether `text` is in `bytes` in reading order or as an ATA string (each
// word's bytes swapped), at either word alignment.
bool holdsInAnyByteOrder(std::vector<std::uint8_t> bytes, const std::string& text) {
    auto holds = [&] {
        return std::search(bytes.begin(), bytes.end(), text.begin(), text.end(),
                           [](std::uint8_t b, char c) { return b == static_cast<std::uint8_t>(c); }) != bytes.end();
    };
    if (holds()) return true;
    for (std::size_t first : {0u, 1u}) {
        std::vector<std::uint8_t> swapped = bytes;
        for (std::size_t i = first; i + 1 < swapped.size(); i += 2) std::swap(swapped[i], swapped[i + 1]);
        std::swap(bytes, swapped);
        const bool found = holds();
        std::swap(bytes, swapped);
        if (found) return true;
    }
    return false;
}

// The SMART disk's IDENTIFY answer holds its serial byte-swapped in words
// 10-19: /PRIVATE /CAPTURE hides it there too, and the replay shows the
// placeholder where the serial was, the model as it is.
TEST(CaptureReplay, APrivateCaptureHidesTheDiskSerialInTheRawIdentifyBytes) {
    const std::string serial = "5JV4ABCD";  // tests/fixtures/smart/healthy_disk.hex
    auto capturedBytes = [](bool hide) {
        fakes::FakePlatform f;
        machine(f);
        const app::UnattendedResult result = app::RunCapture(f.platform, "cap.json", Codec(1252), hide);
        EXPECT_EQ(result.exitCode, 0) << ::testing::PrintToString(result.errors);
        std::vector<std::vector<std::uint8_t>> all;
        hexBytesOf(Json::parse(f.devices.files.at("cap.json")), all);
        return std::make_pair(all, f.devices.files.at("cap.json"));
    };
    const auto [plainBytes, plainFile] = capturedBytes(false);
    ASSERT_TRUE(std::any_of(plainBytes.begin(), plainBytes.end(),
                            [&](const auto& b) { return holdsInAnyByteOrder(b, serial); }));  // the search finds it
    const auto [privateBytes, privateFile] = capturedBytes(true);
    for (const auto& bytes : privateBytes) EXPECT_FALSE(holdsInAnyByteOrder(bytes, serial)) << HexOf(bytes);
    EXPECT_EQ(privateFile.find(serial), std::string::npos);

    ReplayingPlatform replay(Json::parse(privateFile));
    bool shown = false;
    for (const std::string& entry : hardware::ListDrives(replay.platform().system).entries) {
        const hardware::DiskView v = hardware::ShowDrive(replay.platform(), entry);
        if (v.smart.model.empty()) continue;
        EXPECT_EQ(v.smart.model, "ST380011A");
        // Numbered where it first appears in the capture.
        EXPECT_TRUE(v.smart.serial.starts_with("<serial ") && v.smart.serial.ends_with(">")) << v.smart.serial;
        EXPECT_EQ(v.smart.status, "SMART Test Passed");
        shown = true;
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(app::SummaryReport(replay.platform(), app::ReportFormat::Text).exitCode, 0);
}

// Windows 10 with C: on an NVMe disk: the storage property, the length and
// the health log go through the device seam, so a capture records them and a
// replay shows the same health log; a private capture holds no disk serial
// in the descriptor's bytes.
TEST(CaptureReplay, AnNvmeDisksRepliesReplayAndAPrivateCaptureHidesItsSerial) {
    const std::string serial = "S4EWNX0N123456X";  // tests/fixtures/storage/nvme_critical_warning.hex
    const auto nvmeMachine = [](fakes::FakePlatform& f) {
        machine(f);
        f.system.versionInfo = {10, 0, 19045, 2, ""};
        f.devices.devices["\\\\.\\PhysicalDrive0"] =
            fakes::StorageDisk(fakes::LoadStorageFixture("nvme_critical_warning.hex"));
    };
    fakes::FakePlatform live;
    nvmeMachine(live);
    const std::string expected = everything(live.platform);
    ASSERT_NE(expected.find("SMART Test Failed, Critical Warning 0x09"), std::string::npos);
    fakes::FakePlatform recorded;
    nvmeMachine(recorded);
    CaptureLog log{Codec(1252)};
    {
        RecordingPlatform recording(recorded.platform, log);
        EXPECT_TRUE(everything(recording.platform()) == expected);
    }
    ReplayingPlatform replay(Json::parse(log.document().dump()));
    EXPECT_TRUE(everything(replay.platform()) == expected);
    const hardware::DiskView c = hardware::ShowDrive(replay.platform(), std::string("C:"));
    EXPECT_EQ(c.smart.health.size(), 19u);
    EXPECT_EQ(c.smart.serial, serial);

    fakes::FakePlatform hidden;
    nvmeMachine(hidden);
    ASSERT_EQ(app::RunCapture(hidden.platform, "cap.json", Codec(1252), true).exitCode, 0);
    const std::string file = hidden.devices.files.at("cap.json");
    std::vector<std::vector<std::uint8_t>> all;
    hexBytesOf(Json::parse(file), all);
    for (const auto& bytes : all) EXPECT_FALSE(holdsInAnyByteOrder(bytes, serial)) << HexOf(bytes);
    EXPECT_EQ(file.find(serial), std::string::npos);
    ReplayingPlatform privateReplay(Json::parse(file));
    const hardware::DiskView shown = hardware::ShowDrive(privateReplay.platform(), std::string("C:"));
    EXPECT_EQ(shown.smart.model, "Samsung SSD 970 EVO Plus 1TB");
    EXPECT_NE(shown.smart.serial, serial);
    EXPECT_FALSE(shown.smart.serial.empty());
}

TEST(CaptureReplay, TheFileStartsWithItsFormatAndVersionAndNamesEveryCall) {
    fakes::FakePlatform f;
    machine(f);
    CaptureLog log{Codec(1252)};
    RecordingPlatform recording(f.platform, log);
    app::GatherEverything(recording.platform());
    const std::string text = log.document().dump(1);
    EXPECT_EQ(text.rfind("{\n \"format\": \"halvix-capture\",\n \"version\": 1,", 0), 0u) << text.substr(0, 80);
    const Json doc = Json::parse(text);
    for (const Json& r : doc.at("records")) {
        EXPECT_TRUE(r.at("interface").is_string());
        EXPECT_TRUE(r.at("call").is_string());
        EXPECT_TRUE(r.contains("answer"));
    }
    // Texts are UTF-8; a registry value keeps its raw bytes beside the text.
    EXPECT_NE(text.find("\"text\": \"Caf\xc3\xa9 \xe2\x82\xacuro Editor\\u0000\""), std::string::npos);
    EXPECT_NE(text.find("\"hex\": \"436166e92080"), std::string::npos);
}

// The replayed row must be what the program shows when the key is not there:
// the same machine without the key, gathered live, is the reference.
TEST(CaptureReplay, AKeyRemovedFromTheCaptureIsAbsentAsOnAMachineWithoutIt) {
    fakes::FakePlatform withKey;
    machine(withKey);
    Json capture = captureOf(withKey);
    auto& records = capture.at("records");
    const auto before = records.size();
    for (auto it = records.begin(); it != records.end();) {
        const bool ieKey = it->at("call") == "open" && it->contains("args") && it->at("args").contains("path") &&
                           it->at("args").at("path") == "Software\\Microsoft\\Internet Explorer";
        it = ieKey ? records.erase(it) : it + 1;
    }
    ASSERT_LT(records.size(), before);

    fakes::FakePlatform without;
    machine(without);
    without.registry.load("REGEDIT4\n[-HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Internet Explorer]\n");
    const app::ReportOutput live = app::SummaryReport(without.platform, app::ReportFormat::Text);
    ReplayingPlatform replay(std::move(capture));
    const app::ReportOutput replayed = app::SummaryReport(replay.platform(), app::ReportFormat::Text);
    EXPECT_EQ(replayed.bytes, live.bytes);
    EXPECT_NE(replayed.bytes.find("\r\nInternet Explorer: Not Installed\r\n"), std::string::npos);
}

TEST(CaptureReplay, AnEmptyCaptureAnswersNothingFound) {
    ReplayingPlatform replay(Json{{"format", "halvix-capture"}, {"version", 1}, {"codePage", 1252},
                                  {"records", Json::array()}});
    auto& p = replay.platform();
    EXPECT_EQ(p.registry.open(platform::RootKey::LocalMachine, "Software"), nullptr);
    EXPECT_EQ(p.devices.open({"\\\\.\\PhysicalDrive0", 0, 3, 3}), nullptr);
    EXPECT_EQ(p.wmi.query("", "root\\cimv2", "SELECT * FROM Win32_BIOS"), std::nullopt);
    EXPECT_EQ(p.system.computerName(), std::nullopt);
    EXPECT_EQ(p.system.volumeInformation("C:\\"), std::nullopt);
    EXPECT_EQ(p.system.nativeSystemQuery(), nullptr);
    EXPECT_EQ(p.network.adapters(), std::nullopt);
    EXPECT_EQ(p.processor.cpuid(0).eax, 0u);
    EXPECT_FALSE(p.processor.canToggleIdFlag());
    EXPECT_EQ(p.multimedia.waveOutDeviceCount(), 0u);
}

// Capturing asks; it never starts a program or changes a setting.
TEST(CaptureReplay, RecordingPassesNoActionOn) {
    fakes::FakePlatform f;
    CaptureLog log{Codec(1252)};
    RecordingPlatform recording(f.platform, log);
    auto& p = recording.platform();
    p.shell.open({"open", "http://example.invalid", "", "", 1});
    p.shell.run("notepad.exe", 1);
    EXPECT_THROW(p.shell.automation("MinimizeAll", std::nullopt), Error);
    p.multimedia.beep(440, 100);
    EXPECT_NE(p.desktop.mciCommand("set cdaudio door open", 0), 0u);
    EXPECT_FALSE(p.desktop.setBeep(false));
    EXPECT_FALSE(p.desktop.showTaskBar(false));
    p.desktop.monitorPower(1, 2);
    EXPECT_TRUE(f.shell.opened.empty());
    EXPECT_TRUE(f.shell.ran.empty());
    EXPECT_TRUE(f.shell.automationCalls.empty());
    EXPECT_TRUE(f.multimedia.beeps.empty());
    EXPECT_TRUE(f.desktop.calls.empty());
}

// An answer given twice in a row replays twice: a clock read before and after
// a pause that did not move it must not take the later reading's place.
TEST(CaptureReplay, TheSameQuestionGivesItsAnswersInTurnThenTheLastAgain) {
    fakes::FakePlatform f;
    f.processor.tscReadings = {10, 20, 20, 20, 30};
    CaptureLog log{Codec(1252)};
    RecordingPlatform recording(f.platform, log);
    for (int i = 0; i < 5; ++i) recording.platform().processor.readTimeStampCounter();
    ReplayingPlatform replay(Json::parse(log.document().dump()));
    auto& cpu = replay.platform().processor;
    for (const std::uint64_t expected : {10u, 20u, 20u, 20u, 30u, 30u}) EXPECT_EQ(cpu.readTimeStampCounter(), expected);
    EXPECT_EQ(log.size(), 3u) << "a repeated answer is counted, not written again";
}

TEST(CaptureReplay, AFileThatIsNotACaptureOfThisVersionIsRefused) {
    struct Case {
        Json doc;
        const char* why;
    } cases[] = {
        {Json::array(), "not an object"},
        {Json{{"format", "halvix-report"}, {"version", 1}, {"codePage", 1252}, {"records", Json::array()}}, "format"},
        {Json{{"format", "halvix-capture"}, {"version", 2}, {"codePage", 1252}, {"records", Json::array()}}, "version"},
        {Json{{"format", "halvix-capture"}, {"version", 1}, {"records", Json::array()}}, "code page"},
        {Json{{"format", "halvix-capture"}, {"version", 1}, {"codePage", 1252}}, "records"},
        {Json{{"format", "halvix-capture"}, {"version", 1}, {"codePage", 1252}, {"records", Json::array({1})}},
         "a record that is not one"},
    };
    for (const auto& c : cases) EXPECT_THROW(ReplayingPlatform{c.doc}, Error) << c.why;
}

// The live figures replay as the machine gave its readings: in turn, then the
// last one again, whose difference from itself is no figure (not a division by zero).
TEST(CaptureReplay, TheLoadReadingsReplayInTurnThenGiveNoFigure) {
    const std::deque<fakes::FakeNativeQuery::Reading> readings = {
        {0, 2, 1000000, 100000}, {0, 2, 2000000, 600000}, {0, 2, 3000000, 1600000}};
    fakes::FakePlatform recorded;
    machine(recorded);
    recorded.system.nativeQuery.readings = readings;
    ReplayingPlatform replay(captureOf(recorded));
    fakes::FakePlatform live;
    live.system.nativeQuery.readings = readings;
    readers::CpuLoadSampler fromCapture(replay.platform().system), fromMachine(live.platform.system);
    std::vector<std::optional<double>> replayed, measured;
    for (int i = 0; i < 5; ++i) {
        replayed.push_back(fromCapture.TakeSample());
        measured.push_back(fromMachine.TakeSample());
    }
    EXPECT_EQ(replayed, measured);
    EXPECT_EQ(replayed[1], std::optional(75.5));  // half the time idle on two processors
    EXPECT_EQ(replayed[3], std::nullopt);
}

// An answer of the wrong shape is refused with the question it answers,
// never read as a made-up value or left to escape as a JSON library error.
TEST(CaptureReplay, AnAnswerOfTheWrongShapeIsRefusedNamingItsQuestion) {
    struct Case {
        const char* interface;
        const char* call;
        Json args;
        Json answer;
        std::function<void(platform::Platform&)> ask;
    } cases[] = {
        {"System", "logicalDriveMask", {}, "C", [](auto& p) { p.system.logicalDriveMask(); }},
        {"System", "version", {}, Json{{"major", 5}}, [](auto& p) { p.system.version(); }},
        {"Network", "netbiosReset", Json{{"lana", 0}}, 300, [](auto& p) { p.network.netbiosReset(0); }},
        {"Display", "keyboardState", {}, "00ff", [](auto& p) { p.display.keyboardState(); }},
        {"Processor", "canToggleIdFlag", {}, 1, [](auto& p) { p.processor.canToggleIdFlag(); }},
        {"Multimedia", "waveOutDeviceCount", {}, -1, [](auto& p) { p.multimedia.waveOutDeviceCount(); }},
    };
    for (const auto& c : cases) {
        Json record = {{"interface", c.interface}, {"call", c.call}, {"answer", c.answer}};
        if (!c.args.is_null()) record["args"] = c.args;
        ReplayingPlatform replay(Json{{"format", "halvix-capture"}, {"version", 1}, {"codePage", 1252},
                                      {"records", Json::array({record})}});
        try {
            c.ask(replay.platform());
            ADD_FAILURE() << c.call << " accepted " << c.answer.dump();
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string(c.interface) + "." + c.call), std::string::npos) << e.what();
        }
    }
    // The processor count's answer lacks its count: the NT query fails loudly, not with a JSON error.
    ReplayingPlatform replay(Json{{"format", "halvix-capture"}, {"version", 1}, {"codePage", 1252},
                                  {"records", Json::array({{{"interface", "System"}, {"call", "nativeSystemQuery"}, {"answer", true}},
                                                           {{"interface", "NativeSystemQuery"}, {"call", "processorCount"},
                                                            {"answer", {{"status", 0}}}}})}});
    std::uint8_t count = 0;
    EXPECT_THROW(replay.platform().system.nativeSystemQuery()->processorCount(count), Error);
}

TEST(CaptureCodec, EveryByteOfCodePage1252GoesToUtf8AndBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
    EXPECT_EQ(Cp1252ToUtf8("\x80\xe9\x9f"), "\xe2\x82\xac\xc3\xa9\xc5\xb8");
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xc2\x81");  // undefined in 1252: the C1 control
    EXPECT_EQ(Utf8ToCp1252("\xe2\x82\xac"), "\x80");
    EXPECT_EQ(Utf8ToCp1252("\xd0\x96"), std::nullopt);  // Cyrillic: not in 1252
    EXPECT_EQ(Utf8ToCp1252("\xc3"), std::nullopt);      // cut short
}

// The text beside the bytes: by the code page's table where there is one, as the
// JSON report reads it; by the system's conversion only where there is none.
TEST(CaptureCodec, AnotherCodePageKeepsItsBytesBesideTheText) {
    const auto system = [](std::string_view) { return std::string("by the system"); };
    const Codec c(1251, system);
    const Json j = c.text("\xc6");
    EXPECT_EQ(j, (Json{{"text", "\xd0\x96"}, {"hex", "c6"}}));  // Cyrillic Zhe, by the table
    EXPECT_EQ(Codec(932, system).text("\x83\x41"), (Json{{"text", "by the system"}, {"hex", "8341"}}));
    EXPECT_EQ(Codec(932).text("\x83\x41"), (Json{{"hex", "8341"}}));
    EXPECT_EQ(c.textOf(j), "\xc6");
    EXPECT_EQ(c.textOf(Json("plain")), "plain");
    EXPECT_THROW(c.textOf(Json("\xd0\x96")), Error);  // no bytes and no table for 1251
    // A question finds its answer whichever form its text took.
    EXPECT_EQ(c.canonical(Json{{"name", j}}), c.canonical(Json{{"name", Json{{"hex", "c6"}}}}));
}

// Two different questions never share a key, however their texts are made.
TEST(CaptureCodec, DifferentQuestionsHaveDifferentKeys) {
    const Codec c(1252);
    const std::pair<Json, Json> pairs[] = {
        {Json{{"name", "a,s1:b"}}, Json{{"name", "a"}, {"x", "b"}}},
        {Json{{"name", "1"}}, Json{{"name", 1}}},
        {Json{{"a", Json::array({"b", "c"})}}, Json{{"a", Json::array({"b,c"})}}},
        {Json{{"a", "}"}}, Json{{"a", Json::object()}}},
        {Json{{"key", "k1"}, {"name", ""}}, Json{{"key", "k1"}}},
        {Json{{"n", 12}}, Json{{"n", 1}, {"2", nullptr}}},
    };
    for (const auto& [a, b] : pairs) EXPECT_NE(c.canonical(a), c.canonical(b)) << a.dump() << " " << b.dump();
    EXPECT_EQ(c.canonical(Json{{"a", 1}, {"b", "x"}}), c.canonical(Json{{"b", "x"}, {"a", 1}}));
}

TEST(CaptureCodec, HexOfBytesAndBack) {
    const std::vector<std::uint8_t> bytes{0x00, 0x7f, 0x80, 0xff};
    EXPECT_EQ(HexOf(bytes), "007f80ff");
    EXPECT_EQ(BytesOfHex("007F80ff"), bytes);
    EXPECT_THROW(BytesOfHex("abc"), Error);
    EXPECT_THROW(BytesOfHex("zz"), Error);
}

}  // namespace
}  // namespace halvix::capture
