#include "fakes/fake_platform.h"

#include "fakes/fixture_files.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/error.h"
#include "common/text.h"

namespace halvix::fakes {

// Starts a new sample: takes the next queued reading, which systemTime and idleTime then report
// from. Calling those two first would give the previous sample's values. With the queue empty, the
// current reading is repeated.
std::int32_t FakeNativeQuery::processorCount(std::uint8_t& count) {
    if (!readings.empty()) {
        current = readings.front();
        readings.pop_front();
    }
    count = current.processors;
    return current.status;
}

std::int32_t FakeNativeQuery::systemTime(std::int64_t& time) {
    time = current.systemTime;
    return current.status;
}

std::int32_t FakeNativeQuery::idleTime(std::int64_t& time) {
    time = current.idleTime;
    return current.status;
}

platform::DriveType FakeSystem::driveType(std::string_view root) {
    const auto it = driveTypes.find(std::string(root));
    return it == driveTypes.end() ? platform::DriveType::NoRootDir : it->second;
}

std::optional<platform::DiskSpace> FakeSystem::diskFreeSpaceEx(std::string_view root) {
    const auto it = diskSpace.find(std::string(root));
    if (it == diskSpace.end()) return std::nullopt;
    return it->second;
}

std::optional<platform::ClusterSpace> FakeSystem::diskFreeSpace(std::string_view root) {
    // Runs before the lookup, so a change the hook makes to clusterSpace already shows in this
    // answer.
    if (onDiskFreeSpace) onDiskFreeSpace(root);
    const auto it = clusterSpace.find(std::string(root));
    if (it == clusterSpace.end()) return std::nullopt;
    return it->second;
}

std::optional<platform::VolumeInfo> FakeSystem::volumeInformation(std::string_view root) {
    const auto it = volumes.find(std::string(root));
    if (it == volumes.end()) return std::nullopt;
    return it->second;
}

// Hands back the mode it replaces, so a caller can restore it afterwards.
std::uint32_t FakeSystem::setErrorMode(std::uint32_t mode) {
    const std::uint32_t previous = errorMode;
    errorMode = mode;
    return previous;
}

// A path without an entry is returned as it came, as if it were already full.
std::string FakeSystem::fullPathName(std::string_view path) {
    const auto it = fullPaths.find(std::string(path));
    return it == fullPaths.end() ? std::string(path) : it->second;
}

// Advances the simulated clocks without waiting: 250 ms adds 250 to ticks and 250000 to micros.
// The multiplication is done in 64 bits, since 32 would overflow from 4294968 ms on. The hook runs
// last and sees the new time.
void FakeSystem::sleep(std::uint32_t ms) {
    sleeps.push_back(ms);
    ticks += ms;
    micros += std::uint64_t{ms} * 1000u;
    if (onSleep) onSleep(ms);
}

std::optional<std::vector<std::uint8_t>> FakeSystem::readLowMemory(std::uint32_t address, std::uint32_t length) {
    lowMemoryReads.emplace_back(address, length);
    // Compares the length with what remains instead of adding it to the address, a sum that could
    // wrap in 32 bits; the address test before it keeps the subtraction from going below zero.
    // With 1024 bytes, address 1000 and length 24 succeed, length 25 fails. A refused read has
    // been recorded all the same.
    if (!lowMemory || address > lowMemory->size() || length > lowMemory->size() - address) return std::nullopt;
    // A copy of exactly the bytes asked for, so that reading past them is caught by a checked build.
    return std::vector<std::uint8_t>(lowMemory->begin() + address, lowMemory->begin() + address + length);
}

namespace {
class ScriptedDevice : public platform::Device {
public:
    // Works on the test's FakeDevice by reference, so calls and counts remain there after this
    // handle is gone. Comparing opens with closes shows whether a handle was left open.
    explicit ScriptedDevice(FakeDevice& d) : d_(d) { ++d_.opens; }
    ~ScriptedDevice() override { ++d_.closes; }
    bool ioControl(std::uint32_t code, const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out,
                   std::uint32_t outSize) override {
        d_.calls.push_back({code, in, outSize});
        // The answer receives a buffer of the requested size, but may replace it with a shorter or
        // longer one. Without an answer function the call fails.
        out.resize(outSize);
        return d_.answer ? d_.answer(code, in, out, nullptr) : false;
    }
    bool ioControlWithDataBuffer(std::uint32_t code, std::vector<std::uint8_t>& record, std::uint32_t inOutSize,
                                 std::size_t pointerOffset, std::vector<std::uint8_t>& data) override {
        // Copied before the answer runs, because the record serves as input and output and may be
        // overwritten. The smaller of the two sizes keeps the copy inside the record.
        std::vector<std::uint8_t> in(record.begin(), record.begin() + std::min<std::size_t>(inOutSize, record.size()));
        d_.calls.push_back({code, in, inOutSize, pointerOffset});
        return d_.answer ? d_.answer(code, in, record, &data) : false;
    }

private:
    FakeDevice& d_;
};

class MemoryFile : public platform::OutputFile {
public:
    MemoryFile(std::string& target, const FakeDevices::WriteLimit* limit) : target_(target), limit_(limit) {
        // Creating a file empties whatever an earlier one left under the same path.
        target_.clear();
    }
    // A write that would pass the limit writes nothing and fails, as a full disk does.
    std::optional<platform::FileError> write(std::string_view bytes) override {
        // With a limit of 10 bytes and 8 written, a write of 3 fails and leaves the 8 in place; a
        // write of 2 still fits.
        if (limit_ && target_.size() + bytes.size() > limit_->bytes) return limit_->error;
        target_.append(bytes);
        return std::nullopt;
    }

private:
    std::string& target_;
    const FakeDevices::WriteLimit* limit_;
};
}  // namespace

std::unique_ptr<platform::Device> FakeDevices::open(const platform::OpenRequest& request) {
    // Recorded before the lookup, so attempts on devices that do not exist show up too.
    openRequests.push_back(request);
    const auto it = devices.find(request.path);
    if (it == devices.end()) return nullptr;
    return std::make_unique<ScriptedDevice>(it->second);
}

std::unique_ptr<platform::OutputFile> FakeDevices::createFile(std::string_view path, platform::FileError& error) {
    const auto err = createErrors.find(std::string(path));
    // A scripted failure returns before the files table is touched, so earlier contents of that
    // path survive.
    if (err != createErrors.end()) {
        error = err->second;
        return nullptr;
    }
    const auto limit = writeLimits.find(std::string(path));
    // Indexing the table creates the entry at once: a file that is opened and never written exists
    // as an empty string. The MemoryFile writes directly into that entry, which therefore has to
    // outlive it.
    return std::make_unique<MemoryFile>(files[std::string(path)], limit == writeLimits.end() ? nullptr : &limit->second);
}

int FakeDisplay::systemMetric(platform::Metric m) {
    const auto it = metrics.find(m);
    return it == metrics.end() ? 0 : it->second;
}

int FakeDisplay::screenCaps(platform::DeviceCap c) {
    const auto it = caps.find(c);
    return it == caps.end() ? 0 : it->second;
}

std::optional<platform::DisplayDevice> FakeDisplay::displayDevice(std::uint32_t index) {
    if (index >= devices.size()) return std::nullopt;
    return devices[index];
}

std::optional<std::string> FakeNetwork::universalName(std::string_view path) {
    const auto it = universalNames.find(std::string(path));
    if (it == universalNames.end()) return std::nullopt;
    return it->second;
}

// Fills in the adapter list whatever the result code, so a test can pair a failure with data.
std::uint8_t FakeNetwork::netbiosEnum(std::vector<std::uint8_t>& out) {
    out = lanas;
    return enumResult;
}

std::uint8_t FakeNetwork::netbiosReset(std::uint8_t lana) {
    resetLanas.push_back(lana);
    const auto it = resetResults.find(lana);
    // An adapter without a scripted result resets successfully.
    return it == resetResults.end() ? 0 : it->second;
}

std::uint8_t FakeNetwork::netbiosAdapterAddress(std::uint8_t lana, std::array<std::uint8_t, 6>& address) {
    askedLanas.push_back(lana);
    const auto it = statuses.find(lana);
    if (it == statuses.end()) return 0x34;  // NRC_ENVNOTDEF-like: nothing answered
    // The address is set even when the scripted code reports an error; only an adapter with no
    // entry leaves it untouched.
    address = it->second.address;
    return it->second.code;
}

std::optional<std::string> FakeMultimedia::waveOutProductName(std::uint32_t device) {
    if (device >= waveOut.size()) return std::nullopt;
    return waveOut[device];
}

std::uint32_t FakeMultimedia::mciCommand(std::string_view command) {
    mciCommands.emplace_back(command);
    return 0;
}

namespace {
// Lower-case digits with no prefix or padding: 255 becomes "ff" and 0 becomes "0".
std::string hex(std::uint64_t v) {
    char b[32];
    std::snprintf(b, sizeof b, "%llx", static_cast<unsigned long long>(v));
    return b;
}
}  // namespace

// The desktop's calls share one list of text lines, so a test can check the order across different
// kinds of call. Window 0x1f and value 2 give "monitorPower 1f 2".
void FakeDesktop::monitorPower(platform::WindowRef window, std::intptr_t value) {
    calls.push_back("monitorPower " + hex(window) + " " + std::to_string(value));
}

std::uint32_t FakeDesktop::mciCommand(std::string_view command, platform::WindowRef notify) {
    calls.push_back("mci \"" + std::string(command) + "\" " + hex(notify));
    return 0;
}

bool FakeDesktop::setBeep(bool on) {
    calls.push_back(std::string("setBeep ") + (on ? "1" : "0"));
    return true;
}

bool FakeDesktop::showTaskBar(bool show) {
    calls.push_back(std::string("showTaskBar ") + (show ? "show" : "hide"));
    // The call is recorded either way; the result says only whether there is a task bar.
    return hasTaskBar;
}

std::uint32_t FakeDesktop::mixerDeviceCount() {
    calls.push_back("mixerGetNumDevs");
    return mixers;
}

std::uint32_t FakeDesktop::mixerOpen(std::uint32_t device, platform::MixerHandle& mixer) {
    calls.push_back("mixerOpen " + std::to_string(device));
    // A nonzero result is a failure and yields handle 0, so code that ignores the result shows up
    // in the log with mixer 0. The line and control lookups below do the same with their
    // identifiers.
    mixer = openResult ? 0 : handle;
    return openResult;
}

std::uint32_t FakeDesktop::mixerLineByComponentType(platform::MixerHandle mixer, std::uint32_t componentType,
                                                    std::uint32_t& line) {
    calls.push_back("mixerGetLineInfo " + hex(mixer) + " " + hex(componentType));
    line = lineResult ? 0 : lineId;
    return lineResult;
}

std::uint32_t FakeDesktop::mixerControlByType(platform::MixerHandle mixer, std::uint32_t line,
                                              std::uint32_t controlType, std::uint32_t& control) {
    calls.push_back("mixerGetLineControls " + hex(mixer) + " " + hex(line) + " " + hex(controlType));
    control = controlResult ? 0 : controlId;
    return controlResult;
}

std::uint32_t FakeDesktop::mixerSetBoolean(platform::MixerHandle mixer, std::uint32_t control, bool value) {
    calls.push_back("mixerSetControlDetails " + hex(mixer) + " " + hex(control) + " " + (value ? "1" : "0"));
    return setResult;
}

void FakeDesktop::mixerClose(platform::MixerHandle mixer) { calls.push_back("mixerClose " + hex(mixer)); }

std::optional<std::string> FakeShell::folderPath(platform::ShellFolder folder) {
    const auto it = shellFolders.find(folder);
    if (it == shellFolders.end()) return std::nullopt;
    return it->second;
}

// Compares the pattern as plain text, ignoring case, and expands no wildcards: a folder entry has
// to be keyed by the very pattern the code searches for. The first match wins.
std::vector<std::string> FakeSystem::findFiles(std::string_view pattern) {
    searches.emplace_back(pattern);
    for (const auto& [p, names] : folders)
        if (text::EqualsIgnoreCase(p, pattern)) return names;
    return {};
}

void FakeShell::automation(std::string_view method, const std::optional<std::string>& argument) {
    // Gives "Name(argument)", or the bare name without an argument; an empty argument still shows
    // as "Name()". Recorded before the throw, so failed calls are listed too.
    automationCalls.emplace_back(argument ? std::string(method) + "(" + *argument + ")" : std::string(method));
    if (!automationError.empty()) throw Error(automationError);
}

// The query text has to match a key exactly, including case and spacing. Nullopt means that no
// result was set up, which differs from a result without instances. The namespace plays no part.
std::optional<platform::WmiResult> FakeWmi::query(std::string_view server, std::string_view /*ns*/,
                                                  std::string_view wql) {
    queries.emplace_back(wql);
    servers.emplace_back(server);
    const auto it = results.find(std::string(wql));
    if (it == results.end()) return std::nullopt;
    return it->second;
}

void FakeWmi::addInstance(const std::string& wmiClass,
                          std::vector<std::pair<std::string, std::optional<std::string>>> properties) {
    // Builds the same text a caller has to send, so the instance is found by a plain SELECT * on
    // its class.
    auto& result = results["SELECT * FROM " + wmiClass];
    // The names come from the first instance added and are copied before the properties are moved
    // away below.
    if (result.propertyNames.empty())
        for (const auto& [name, value] : properties) result.propertyNames.push_back(name);
    result.instances.push_back({std::move(properties)});
}

platform::CpuidResult FakeProcessor::cpuid(std::uint32_t leaf) {
    asked.push_back(leaf);
    const auto first = firstAnswers.find(leaf);
    // Queued answers go first, in order; once they run out, the leaf's lasting answer is given
    // each time.
    if (first != firstAnswers.end() && !first->second.empty()) {
        const platform::CpuidResult r = first->second.front();
        first->second.pop_front();
        return r;
    }
    const auto it = leaves.find(leaf);
    return it == leaves.end() ? platform::CpuidResult{} : it->second;
}

std::uint64_t FakeProcessor::readTimeStampCounter() {
    // Runs before the queue is examined, so the hook can still supply the reading for this call.
    if (onRead) onRead();
    if (!tscReadings.empty()) {
        tsc = tscReadings.front();
        tscReadings.pop_front();
    }
    return tsc;
}

void FakeProcessor::loadDump(const std::string& dump) {
    std::istringstream in(dump);
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = text::Trim(line);
        if (t.empty() || t[0] == '#') continue;
        std::istringstream fields(t);
        std::uint32_t leaf = 0;
        platform::CpuidResult r;
        fields >> std::hex >> leaf >> r.eax >> r.ebx >> r.ecx >> r.edx;
        // Fails on a line with fewer than five hexadecimal numbers or one too large for 32 bits.
        // Anything after the fifth is ignored.
        if (!fields) throw std::runtime_error("not a CPUID dump line: " + t);
        const auto earlier = leaves.find(leaf);
        // A leaf listed again pushes its earlier value into the queue. Lines with values A, B and
        // C for one leaf leave A and B queued and C lasting, so cpuid answers A, B, C, C and so
        // on.
        if (earlier != leaves.end()) firstAnswers[leaf].push_back(earlier->second);
        leaves[leaf] = r;
    }
}

void FakeProcessor::loadFixture(const std::string& name) { loadDump(LoadCpuidFixture(name).leaves); }

// A fixed day-first form, independent of the system's settings: 7 March 2001 gives 07/03/2001.
std::string FakeLocale::shortDate(const platform::LocalTime& t) {
    return text::Format("%02d/%02d/%04d", t.day, t.month, t.year);
}

std::string FakeLocale::longTime(const platform::LocalTime& t) {
    return text::Format("%02d:%02d:%02d", t.hour, t.minute, t.second);
}

std::string FakeLocale::ansiToUtf8(std::string_view text) {
    // Applies to the whole text only; a listed string inside a longer one is not converted.
    if (auto it = conversions.find(std::string(text)); it != conversions.end()) return it->second;
    std::string out;
    // ASCII bytes are kept; any other byte becomes U+FFFD, three bytes in UTF-8, so an unexpected
    // conversion stands out in the result.
    for (const char c : text) out += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : std::string("\xEF\xBF\xBD");
    return out;
}

// Orders in three steps: letters without regard to ASCII case, then length, then case. So "a"
// comes before "A", and both before "b". Negative, zero and positive results mean before, equal
// and after.
int FakeLocale::compare(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int d = lower(static_cast<unsigned char>(a[i])) - lower(static_cast<unsigned char>(b[i]));
        if (d != 0) return d;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Reached only with equal lengths and texts that match apart from case; the first difference
    // decides, lower case first.
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        const bool aLower = a[i] >= 'a' && a[i] <= 'z';
        const bool bLower = b[i] >= 'a' && b[i] <= 'z';
        if (aLower != bLower) return aLower ? -1 : 1;
        return static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]);
    }
    return 0;
}

}  // namespace halvix::fakes
