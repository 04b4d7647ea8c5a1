// Scripted fakes of every platform interface: public fields say what the
// "system" answers, vectors record what the logic asked.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fakes/fake_registry.h"
#include "platform/platform.h"

namespace halvix::fakes {

struct FakeNativeQuery : platform::NativeSystemQuery {
    struct Reading {
        std::int32_t status = 0;  // applied to all three classes of this reading
        std::uint8_t processors = 1;
        std::int64_t systemTime = 0;
        std::int64_t idleTime = 0;
    };
    std::deque<Reading> readings;  // one is consumed per sample (at the class-0 call)
    Reading current;
    std::int32_t processorCount(std::uint8_t& count) override;
    std::int32_t systemTime(std::int64_t& time) override;
    std::int32_t idleTime(std::int64_t& time) override;
};

struct FakeSystem : platform::System {
    platform::VersionInfo versionInfo{5, 1, 2600, 2, "Service Pack 3"};
    platform::MemoryStatus memory{};
    platform::SystemInfo info{1, 4096, 65536, 0x10000, 0x7FFEFFFF};
    std::optional<platform::PowerStatus> power = platform::PowerStatus{1, 128};
    std::optional<std::string> timeZone = std::string("GMT Standard Time");
    std::uint32_t driveMask = 0;
    std::map<std::string, platform::DriveType> driveTypes;  // by root "C:\"
    std::map<std::string, platform::DiskSpace> diskSpace;
    std::map<std::string, platform::ClusterSpace> clusterSpace;
    std::map<std::string, platform::VolumeInfo> volumes;
    std::string driveStrings;
    std::uint32_t errorMode = 0;
    // Runs at each cluster query (GetDiskFreeSpace): lets tests look at the
    // error mode in force, or throw.
    std::function<void(std::string_view root)> onDiskFreeSpace;
    std::map<std::string, std::string> fullPaths;  // absent: the path itself
    platform::PriorityClass priorityClass = platform::PriorityClass::Normal;
    int threadPrio = 0;
    std::vector<std::uint32_t> sleeps;
    std::function<void(std::uint32_t)> onSleep;  // lets tests move the clock during a sleep
    std::uint32_t ticks = 0;
    std::uint64_t micros = 0;  // the precise clock; a sleep moves it too
    std::string windowsDir = "C:\\WINDOWS";
    std::string systemDir = "C:\\WINDOWS\\system32";
    std::optional<std::string> computer = std::string("VM");
    std::optional<std::string> user = std::string("root");
    bool hasNativeQuery = true;
    FakeNativeQuery nativeQuery;
    // The first megabyte as a 9x system shows it, exactly kLowMemorySize bytes; absent: it cannot be read.
    std::optional<std::vector<std::uint8_t>> lowMemory;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> lowMemoryReads;  // address, length
    platform::LocalTime now{2026, 12, 20, 22, 5, 14, 0};

    platform::VersionInfo version() override { return versionInfo; }
    platform::MemoryStatus memoryStatus() override { return memory; }
    platform::SystemInfo systemInfo() override { return info; }
    std::optional<platform::PowerStatus> powerStatus() override { return power; }
    std::optional<std::string> timeZoneStandardName() override { return timeZone; }
    std::uint32_t logicalDriveMask() override { return driveMask; }
    std::string logicalDriveStrings() override { return driveStrings; }
    platform::DriveType driveType(std::string_view root) override;
    std::optional<platform::DiskSpace> diskFreeSpaceEx(std::string_view root) override;
    std::optional<platform::ClusterSpace> diskFreeSpace(std::string_view root) override;
    std::optional<platform::VolumeInfo> volumeInformation(std::string_view root) override;
    std::uint32_t setErrorMode(std::uint32_t mode) override;
    std::string fullPathName(std::string_view path) override;
    platform::PriorityClass processPriority() override { return priorityClass; }
    void setProcessPriority(platform::PriorityClass p) override { priorityClass = p; }
    int threadPriority() override { return threadPrio; }
    void setThreadPriority(int p) override { threadPrio = p; }
    void sleep(std::uint32_t ms) override;
    std::uint32_t tickCount() override { return ticks; }
    std::uint64_t clockMicroseconds() override { return micros; }
    std::string windowsDirectory() override { return windowsDir; }
    std::string systemDirectory() override { return systemDir; }
    std::optional<std::string> computerName() override { return computer; }
    std::optional<std::string> userName() override { return user; }
    platform::NativeSystemQuery* nativeSystemQuery() override { return hasNativeQuery ? &nativeQuery : nullptr; }
    std::optional<std::vector<std::uint8_t>> readLowMemory(std::uint32_t address, std::uint32_t length) override;
    platform::LocalTime localTime() override { return now; }
    // File searches by pattern, matched ignoring case; absent: nothing found.
    std::map<std::string, std::vector<std::string>> folders;
    std::vector<std::string> searches;
    std::vector<std::string> findFiles(std::string_view pattern) override;
};

// A device that answers I/O control requests from a script and records the
// bytes it was sent, so that tests can check the exact request.
struct FakeDevice {
    struct Call {
        std::uint32_t code;
        std::vector<std::uint8_t> in;
        std::uint32_t outSize;
        std::size_t pointerOffset = 0;  // ioControlWithDataBuffer: where the layer puts the data address
    };
    // Given the request, fill the output (and data buffer) and return success.
    std::function<bool(std::uint32_t code, const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out,
                       std::vector<std::uint8_t>* data)>
        answer;
    std::vector<Call> calls;
    int opens = 0;
    int closes = 0;
};

struct FakeDevices : platform::Devices {
    // Keyed by path exactly as the logic passes it. A path without an entry does not open.
    std::map<std::string, FakeDevice> devices;
    std::vector<platform::OpenRequest> openRequests;
    // Files written through createFile, by path.
    std::map<std::string, std::string> files;
    std::map<std::string, platform::FileError> createErrors;  // path -> error on create
    struct WriteLimit {
        std::size_t bytes;  // what fits
        platform::FileError error;
    };
    std::map<std::string, WriteLimit> writeLimits;  // path -> the file's room
    std::unique_ptr<platform::Device> open(const platform::OpenRequest& request) override;
    std::unique_ptr<platform::OutputFile> createFile(std::string_view path, platform::FileError& error) override;
    // From `files`; a path without an entry does not open (error 2).
    std::optional<std::string> readFile(std::string_view path, std::size_t limit, platform::FileError& error) override;
};

struct FakeDisplay : platform::Display {
    std::map<platform::Metric, int> metrics;
    std::map<platform::DeviceCap, int> caps;
    std::vector<platform::DisplayDevice> devices;
    std::optional<std::array<std::uint8_t, 256>> keyboard = std::array<std::uint8_t, 256>{};
    int systemMetric(platform::Metric m) override;
    int screenCaps(platform::DeviceCap c) override;
    std::optional<platform::DisplayDevice> displayDevice(std::uint32_t index) override;
    std::optional<std::array<std::uint8_t, 256>> keyboardState() override { return keyboard; }
};

struct FakeNetwork : platform::Network {
    std::optional<std::vector<platform::NetworkAdapter>> adapterList;
    std::optional<std::vector<std::string>> addresses;
    std::vector<std::uint8_t> lanas;
    std::uint8_t enumResult = 0;
    std::map<std::uint8_t, std::uint8_t> resetResults;  // lana -> code (default 0)
    struct Status {
        std::uint8_t code = 0;
        std::array<std::uint8_t, 6> address{};
    };
    std::map<std::uint8_t, Status> statuses;  // lana -> answer; absent: code 0x34 (no answer)
    std::vector<std::uint8_t> askedLanas;
    std::vector<std::uint8_t> resetLanas;  // NCBRESET calls, in order
    std::optional<std::string> printer;
    std::map<std::string, std::string> universalNames;  // by local path; absent: not a network path
    std::optional<std::string> universalName(std::string_view path) override;
    std::optional<std::vector<platform::NetworkAdapter>> adapters() override { return adapterList; }
    std::optional<std::vector<std::string>> hostAddresses() override { return addresses; }
    std::uint8_t netbiosEnum(std::vector<std::uint8_t>& out) override;
    std::uint8_t netbiosReset(std::uint8_t lana) override;
    std::uint8_t netbiosAdapterAddress(std::uint8_t lana, std::array<std::uint8_t, 6>& address) override;
    std::optional<std::string> defaultPrinter() override { return printer; }
};

struct FakeMultimedia : platform::Multimedia {
    std::vector<std::optional<std::string>> waveOut;  // product names; nullopt: caps query fails
    std::vector<std::optional<std::uint16_t>> driverVersions;  // by device; absent or nullopt: the query fails
    std::uint32_t mixers = 0;
    std::vector<std::uint32_t> messageBeeps;
    std::vector<std::string> played;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> beeps;  // frequency, duration
    std::optional<std::uint16_t> waveOutDriverVersion(std::uint32_t device) override {
        return device < driverVersions.size() ? driverVersions[device] : std::nullopt;
    }
    void messageBeep(std::uint32_t type) override { messageBeeps.push_back(type); }
    bool playSoundFileAsync(std::string_view path) override {
        played.emplace_back(path);
        return true;
    }
    bool beep(std::uint32_t frequency, std::uint32_t milliseconds) override {
        beeps.emplace_back(frequency, milliseconds);
        return true;
    }
    std::uint32_t waveOutDeviceCount() override { return static_cast<std::uint32_t>(waveOut.size()); }
    std::optional<std::string> waveOutProductName(std::uint32_t device) override;
    std::uint32_t mixerDeviceCount() override { return mixers; }
};

struct FakeShell : platform::Shell {
    std::vector<platform::ShellOpenRequest> opened;
    std::vector<std::pair<std::string, int>> ran;
    std::vector<std::string> automationCalls;  // "Method", or "Method(argument)"
    std::string automationError;  // non-empty: automation throws this text
    // The system's reason, by file (open, whyNotFound) or command line (run): what cannot start.
    std::map<std::string, std::string> failures;
    platform::StartFailure open(const platform::ShellOpenRequest& r) override {
        opened.push_back(r);
        return failureOf(r.file);
    }
    platform::StartFailure run(std::string_view commandLine, int show) override {
        ran.emplace_back(std::string(commandLine), show);
        return failureOf(commandLine);
    }
    platform::StartFailure whyNotFound(std::string_view file) override { return failureOf(file); }
    platform::StartFailure failureOf(std::string_view what) const {
        const auto it = failures.find(std::string(what));
        return it == failures.end() ? std::nullopt : platform::StartFailure(it->second);
    }
    void automation(std::string_view method, const std::optional<std::string>& argument) override;
    std::map<platform::ShellFolder, std::string> shellFolders;  // absent: the system cannot say
    std::optional<std::string> folderPath(platform::ShellFolder folder) override;
};

struct FakeSecurity : platform::Security {
    std::optional<std::vector<std::string>> groups;
    std::optional<std::vector<std::string>> tokenGroupSids() override { return groups; }
};

struct FakeWmi : platform::Wmi {
    // Keyed by the WQL text; absent: the query fails.
    std::map<std::string, platform::WmiResult> results;
    std::vector<std::string> queries;
    std::vector<std::string> servers;
    std::optional<platform::WmiResult> query(std::string_view server, std::string_view ns,
                                             std::string_view wql) override;
    // Adds one instance of a class to "SELECT * FROM <class>".
    void addInstance(const std::string& wmiClass,
                     std::vector<std::pair<std::string, std::optional<std::string>>> properties);
};

// Replays recorded CPUID leaves; a leaf without a record answers zeros.
struct FakeProcessor : platform::Processor {
    bool idFlag = true;
    std::map<std::uint32_t, platform::CpuidResult> leaves;
    // Answers given one per execution before the leaf's entry in `leaves`
    // (leaf 2 changes between the executions its count asks for).
    std::map<std::uint32_t, std::deque<platform::CpuidResult>> firstAnswers;
    std::vector<std::uint32_t> asked;
    std::deque<std::uint64_t> tscReadings;
    std::uint64_t tsc = 0;
    std::function<void()> onRead;  // runs at each counter reading
    bool canToggleIdFlag() override { return idFlag; }
    platform::CpuidResult cpuid(std::uint32_t leaf) override;
    std::uint64_t readTimeStampCounter() override;
    // Loads "leaf eax ebx ecx edx" lines of hexadecimal numbers; "#" starts a
    // comment line. A leaf given on several lines answers them in turn, the
    // last one from then on.
    void loadDump(const std::string& dump);
    // The leaves of a recorded processor, tests/fixtures/cpuid/<name>.cpuid
    // (the lines before its "----"); throws when the file cannot be read.
    void loadFixture(const std::string& name);
};

struct FakeLocale : platform::Locale {
    char decimal = '.';
    char thousands = ',';
    char decimalSeparator() override { return decimal; }
    char thousandSeparator() override { return thousands; }
    std::string shortDate(const platform::LocalTime& t) override;  // dd/mm/yyyy
    std::string longTime(const platform::LocalTime& t) override;   // hh:mm:ss
    // Like the system's order for ASCII: letters ignoring case first, then a
    // lower-case letter before its capital ("a" < "A" < "b"), then bytes.
    int compare(const std::string& a, const std::string& b) override;
    // GetACP's answer; ansiToUtf8 answers what `conversions` holds for the
    // text, else the text with each byte above 0x7F as U+FFFD.
    std::uint32_t codePage = 1252;
    std::map<std::string, std::string> conversions;
    std::uint32_t ansiCodePage() override { return codePage; }
    std::string ansiToUtf8(std::string_view text) override;
};

// Records every desktop call as one line of text with its arguments, in
// order ("mixerOpen 0", "monitorPower 1234 2"); a mixer step answers the
// code set for it (0 by default).
struct FakeDesktop : platform::Desktop {
    std::vector<std::string> calls;
    bool hasTaskBar = true;
    std::uint32_t openResult = 0, lineResult = 0, controlResult = 0, setResult = 0;
    platform::MixerHandle handle = 0x4d1;
    std::uint32_t lineId = 0x10003, controlId = 7;
    void monitorPower(platform::WindowRef window, std::intptr_t value) override;
    std::uint32_t mciCommand(std::string_view command, platform::WindowRef notify) override;
    bool setBeep(bool on) override;
    bool showTaskBar(bool show) override;
    std::uint32_t mixerOpen(std::uint32_t device, platform::MixerHandle& mixer) override;
    std::uint32_t mixerLineByComponentType(platform::MixerHandle mixer, std::uint32_t componentType,
                                           std::uint32_t& line) override;
    std::uint32_t mixerControlByType(platform::MixerHandle mixer, std::uint32_t line, std::uint32_t controlType,
                                     std::uint32_t& control) override;
    std::uint32_t mixerSetBoolean(platform::MixerHandle mixer, std::uint32_t control, bool value) override;
    void mixerClose(platform::MixerHandle mixer) override;
};

// All fakes together, with the Platform that reaches them.
struct FakePlatform {
    FakeRegistry registry;
    FakeSystem system;
    FakeDevices devices;
    FakeDisplay display;
    FakeNetwork network;
    FakeMultimedia multimedia;
    FakeShell shell;
    FakeSecurity security;
    FakeWmi wmi;
    FakeProcessor processor;
    FakeLocale locale;
    FakeDesktop desktop;
    platform::Platform platform{registry, system,   devices, display,   network, multimedia,
                                shell,    security, wmi,     processor, locale,  desktop};
};

}  // namespace halvix::fakes
