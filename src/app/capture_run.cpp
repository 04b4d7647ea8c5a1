#include "app/capture_run.h"

#include <exception>
#include <map>

#include "app/json_report.h"
#include "capture/capture_log.h"
#include "capture/capture_privacy.h"
#include "capture/recording_platform.h"
#include "hardware/cpu_view.h"
#include "hardware/device_drivers.h"
#include "hardware/disk_view.h"
#include "hardware/display_view.h"
#include "hardware/memory_view.h"
#include "hardware/sound_view.h"
#include "privacy/privacy_filter.h"
#include "software/installed_apps.h"
#include "software/personal_info.h"
#include "software/startup_programs.h"
#include "summary/summary_refresh.h"
#include "summary/summary_writer.h"

namespace halvix::app {

namespace {

// The CPU window's edits and check list, in memory.
class CpuModel : public hardware::CpuWindowTarget {
public:
    std::string text(std::string_view component) const override {
        auto it = texts_.find(std::string(component));
        return it == texts_.end() ? std::string() : it->second;
    }
    void setText(std::string_view component, const std::string& text) override { texts_[std::string(component)] = text; }
    void setFeatures(const std::vector<hardware::FeatureItem>&) override {}

private:
    std::map<std::string, std::string> texts_;
};

std::vector<std::string> RefreshSummaryRows(platform::Platform& platform, summary::MemorySheet& sheet) {
    std::vector<std::string> errors;
    summary::RefreshOptions options;
    options.onRowError = [&](int row, const std::string& error) { errors.push_back(app::RowErrorText(row, error)); };
    summary::RefreshSummary(platform, sheet, options);
    return errors;
}

template <typename F>
void Guarded(std::vector<std::string>& errors, const char* window, F f) {
    try {
        f();
    } catch (const std::exception& e) {
        errors.push_back(std::string(window) + ": " + e.what());
    }
}

}  // namespace

std::vector<std::string> GatherEverything(platform::Platform& platform) {
    summary::MemorySheet sheet;
    std::vector<std::string> errors = RefreshSummaryRows(platform, sheet);
    // In the order start-up creates the windows.
    Guarded(errors, "Personal information", [&] {
        software::MemoryPersonalSheet personal;
        software::RefreshPersonal(platform, personal);
        software::UpdateUptime(platform, personal);
        // What the HTML page adds to the rows: the date and time of the export.
        const platform::LocalTime now = platform.system.localTime();
        platform.locale.shortDate(now);
        platform.locale.longTime(now);
    });
    // What the JSON report adds to the windows: the system's product name.
    Guarded(errors, "Operating system", [&] { app::ReadProductName(platform); });
    Guarded(errors, "Memory", [&] { hardware::ReadMemoryView(platform); });
    Guarded(errors, "CPU", [&] {
        CpuModel cpu;
        hardware::RefreshCpuWindow(platform, cpu);
    });
    Guarded(errors, "Display", [&] { hardware::ReadDisplayView(platform); });
    Guarded(errors, "Disk", [&] {
        const hardware::DriveList drives = hardware::ListDrives(platform.system);
        for (const std::string& entry : drives.entries) hardware::ShowDrive(platform, entry);
    });
    Guarded(errors, "Devices", [&] { hardware::DeviceDrivers(platform).Refresh(); });
    Guarded(errors, "Installed applications", [&] { software::InstalledApps(platform).Refresh(); });
    Guarded(errors, "Sound", [&] { hardware::ReadSoundView(platform.multimedia); });
    Guarded(errors, "Startup programs", [&] { software::StartupPrograms(platform).Refresh(); });
    // What the replay's --private asks: the owner, organisation and domain are
    // read by the privacy filter alone, and a replay without them would show them.
    Guarded(errors, "Privacy filter", [&] { privacy::FindIdentifiers(platform); });
    return errors;
}

app::UnattendedResult RunCapture(platform::Platform& real, const std::string& file, const capture::Codec& codec,
                                 bool hidePersonalData) {
    app::UnattendedResult result;
    if (auto refusal = app::RefusalOf(real.system)) {
        result.errors.push_back(*refusal);
        result.exitCode = 1;
        return result;
    }
    capture::CaptureLog log(codec);
    {
        capture::RecordingPlatform recording(real, log);
        result.errors = GatherEverything(recording.platform());
    }
    capture::OrderedJson document = log.document();
    // Found over the system itself: the recording already holds these questions once.
    if (hidePersonalData) capture::FilterCapture(document, privacy::FindIdentifiers(real));
    if (auto error = summary::WriteSummaryFile(real.devices, file, document.dump(1) + "\n")) result.errors.push_back(*error);
    if (!result.errors.empty()) result.exitCode = 1;
    return result;
}

}  // namespace halvix::app
