// What the CPU window shows: its 17 rows and the feature check list (the
// Refresh), the WMI read of the processor's properties, and the timer's
// load, clock and counter displays.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cpuid/cpu_identification.h"
#include "draw/surface.h"
#include "platform/platform.h"
#include "readers/cpu_load_sampler.h"

namespace halvix::hardware {

// The rows top to bottom: label edit, its text, value edit.
struct CpuRow {
    const char* labelName;
    const char* caption;
    const char* valueName;
};
constexpr int kCpuRowCount = 17;
extern const std::array<CpuRow, kCpuRowCount> kCpuRows;

// The rows by what they show, in the table's order.
enum class CpuField {
    Brand, Chip, Family, CodeName, Vendor, Manufacturer, Transistors, SerialNumber, CpuId, ExtClockSpeed,
    CurrentVoltage, MaxClockSpeed, SocketDesignation, DataWidth, Revision, L2CacheSize, L2CacheSpeed,
};
constexpr int kCpuFieldCount = static_cast<int>(CpuField::L2CacheSpeed) + 1;
static_assert(kCpuFieldCount == kCpuRowCount);
// The row showing `field`; its valueName is the component the field is written to.
const CpuRow& RowOf(CpuField field);

// Win32_Processor's properties as texts, in the order they are read; a
// missing instance leaves all of them empty.
struct CpuWmiInfo {
    std::string ExtClock, MaxClockSpeed, CurrentVoltage, DataWidth, Family, L2CacheSize, L2CacheSpeed,
        SocketDesignation, ProcessorID, ProcessorType, Revision, Manufacturer, Name;
};
struct CpuInfoProperty {
    const char* name;
    std::string CpuWmiInfo::*field;
};
extern const std::array<CpuInfoProperty, 13> kCpuInfoProperties;

// "SELECT * FROM Win32_Processor" in root\CIMV2 of this computer. The texts
// are taken only when exactly one instance answers with more than one
// property; otherwise (no WMI, a failed query, two processors) all stay empty.
CpuWmiInfo ReadCpuInfo(platform::Platform& platform);

// "%x%x%x%x" of 0, family, model and stepping, upper case: 0686, 0F29.
std::string CpuIdText(const cpuid::CpuSignature& signature);
// "%d x %s": the processor count and the trimmed chip name.
std::string CpuChipText(std::uint32_t processors, const std::string& chip);
// "Model ID: Family %d  Model %d  Stepping %d", family and model as the vendors
// define them (the base fields alone read 15 for every family above it).
std::string CpuFamilyText(const cpuid::CpuSignature& signature);

struct FeatureItem {
    std::string caption;
    bool checked = false;
    friend bool operator==(const FeatureItem&, const FeatureItem&) = default;
};
// One item per line: the text before its first ":", checked exactly when the
// text from the second character after it on is "Yes".
std::vector<FeatureItem> FeatureItems(const std::vector<std::string>& lines);

// The window as the Refresh writes it: value edits by component name, the check list.
class CpuWindowTarget {
public:
    virtual ~CpuWindowTarget() = default;
    virtual std::string text(std::string_view component) const = 0;
    virtual void setText(std::string_view component, const std::string& text) = 0;
    virtual void setFeatures(const std::vector<FeatureItem>& items) = 0;
};

// Refresh: the processor count, the identification from one record of
// the CPUID leaves (nothing of it without CPUID), the WMI rows, the brand's
// fallback to WMI's Name, the 24 feature items (none without CPUID) and
// "FDIV Bug" last.
void RefreshCpuWindow(platform::Platform& platform, CpuWindowTarget& target);

// What the timer draws on.
class CpuDisplays {
public:
    virtual ~CpuDisplays() = default;
    // The load figure's text and both bars' position.
    virtual void showLoad(const std::string& text, int position) = 0;
    // Lets the window system handle what waits (repaints, input).
    virtual void processMessages() = 0;
    virtual draw::Surface& clockDigits() = 0;    // the clock: five digits
    virtual draw::Surface& counterDigits() = 0;  // the time-stamp counter: sixteen digits
};

class CpuTicker {
public:
    explicit CpuTicker(platform::Platform& platform) : platform_(platform), sampler_(platform.system) {}
    // OnTimer: load, clock, counter, each group in its own guard (an
    // error ends that group silently), then pending messages once more.
    void Tick(CpuDisplays& displays);
    // MeasureClock: the clock group alone, without message processing or
    // guard. Returns the digits drawn; empty without a time-stamp counter.
    std::string MeasureClock(CpuDisplays& displays);

private:
    void loadGroup(CpuDisplays& displays);
    std::string clockGroup(CpuDisplays& displays, bool processMessages);
    void counterGroup(CpuDisplays& displays);
    platform::Platform& platform_;
    readers::CpuLoadSampler sampler_;
};

// Lets one of a window's long handlers run at a time: the tick, the Refresh
// and the clock measurement wait for messages inside (the tick on purpose,
// WMI's COM calls while they wait), and none may start inside another. A tick
// that arrives meanwhile is skipped (the next one comes a second later); a
// command the user gave waits and runs once the running one has finished.
class OneAtATime {
public:
    // Runs `f` unless another runs; false when skipped.
    template <class F>
    bool run(F&& f) {
        if (running_) return false;
        running_ = true;
        Finish finish{*this};
        f();
        runWaiting();
        return true;
    }
    // Runs `f` now, or after the one that runs. A command that already waits
    // is not queued twice: two clicks of Refresh during a tick give one Refresh.
    void runOrWait(int command, std::function<void()> f) {
        if (running_) {
            for (const auto& w : waiting_)
                if (w.first == command) return;
            waiting_.emplace_back(command, std::move(f));
            return;
        }
        run(f);
    }
    bool running() const { return running_; }
    std::size_t waiting() const { return waiting_.size(); }

private:
    // An error ends the run and drops what waited: its box is what the user
    // sees, and a command queued behind it would run at a moment nobody chose.
    struct Finish {
        OneAtATime& guard;
        ~Finish() {
            guard.running_ = false;
            guard.waiting_.clear();
        }
    };
    void runWaiting() {
        while (!waiting_.empty()) {
            const std::function<void()> next = std::move(waiting_.front().second);
            waiting_.erase(waiting_.begin());
            next();
        }
    }
    bool running_ = false;
    std::vector<std::pair<int, std::function<void()>>> waiting_;
};

}  // namespace halvix::hardware
