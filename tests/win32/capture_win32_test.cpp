// A capture of this system through the real system layer replays to the same
// summary as the gathering that it recorded, and a full gathering is written
// as a capture file.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/capture_run.h"
#include "capture/capture_log.h"
#include "capture/recording_platform.h"
#include "capture/replaying_platform.h"
#include "platform/win32/ansi_text.h"
#include "platform/win32/win32_platform.h"

namespace halvix::capture {
namespace {

Codec systemCodec() { return Codec(GetACP(), platform::win32::AnsiToUtf8); }

// The clock measurement and the free figures change from run to run: the
// live text is the one gathered while recording.
TEST(CaptureWin32, TheSummaryOfThisSystemReplaysByteForByte) {
    platform::win32::Win32Platform win32;
    CaptureLog log(systemCodec());
    std::string live;
    {
        RecordingPlatform recording(win32.platform, log);
        live = app::SummaryReport(recording.platform(), app::ReportFormat::Text).bytes;
    }
    ASSERT_EQ(live.rfind("Windows: ", 0), 0u) << live;
    ReplayingPlatform replay(Json::parse(log.document().dump()));
    EXPECT_EQ(app::SummaryReport(replay.platform(), app::ReportFormat::Text).bytes, live);
}

TEST(CaptureWin32, RunCaptureWritesACaptureFileOfTheFullGathering) {
    char temp[MAX_PATH] = {};
    ASSERT_NE(GetTempPathA(MAX_PATH, temp), 0u);
    char file[MAX_PATH] = {};
    ASSERT_NE(GetTempFileNameA(temp, "cap", 0, file), 0u);  // a unique name of this run
    platform::win32::Win32Platform win32;
    const app::UnattendedResult result = app::RunCapture(win32.platform, file, systemCodec());
    EXPECT_EQ(result.exitCode, 0);
    for (const auto& e : result.errors) ADD_FAILURE() << e;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    DeleteFileA(file);
    const Json doc = Json::parse(text.str());
    EXPECT_EQ(doc.at("format"), "halvix-capture");
    EXPECT_EQ(doc.at("version"), 1);
    EXPECT_EQ(doc.at("codePage"), GetACP());
    // Every window's sources are in it: the registry, WMI, CPUID, devices, drives.
    std::set<std::string> calls;
    for (const Json& r : doc.at("records")) calls.insert(r.at("interface").get<std::string>() + "." + r.at("call").get<std::string>());
    for (const char* call : {"Registry.open", "RegistryKey.value", "Wmi.query", "Processor.cpuid", "Devices.open",
                             "System.volumeInformation", "Processor.readTimeStampCounter", "Locale.shortDate",
                             "Shell.folderPath", "Network.adapters"})
        EXPECT_EQ(calls.count(call), 1u) << call;
    ReplayingPlatform replay(doc);
    const app::ReportOutput replayed = app::SummaryReport(replay.platform(), app::ReportFormat::Text);
    EXPECT_EQ(replayed.exitCode, 0);
    EXPECT_EQ(replayed.bytes.rfind("Windows: ", 0), 0u);
}

}  // namespace
}  // namespace halvix::capture
