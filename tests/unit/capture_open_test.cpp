// Opening a capture file: /REPLAY's unattended runs write what the replay
// tool prints, the user's own files stay real, and a file that is not a good
// capture is refused with its name and what is wrong, never half read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/capture_run.h"
#include "app/unattended_run.h"
#include "capture/capture_file.h"
#include "common/error.h"
#include "fakes/fake_platform.h"

namespace halvix::capture {
namespace {

std::string fixtureCapture() {
    std::ifstream in(std::string(HALVIX_FIXTURES) + "/captures/wine8_x64.json", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What halvix-replay prints for the capture in each format.
std::string replayed(const std::string& capture, app::ReportFormat format, bool hide) {
    ReplayingPlatform replay(Json::parse(capture));
    return app::SummaryReport(replay.platform(), format, hide).bytes;
}

TEST(CaptureOpen, ReplayBeforeAutoOrJsonWritesWhatTheReplayToolPrints) {
    const std::string capture = fixtureCapture();
    ASSERT_FALSE(capture.empty());
    const struct {
        std::vector<std::string> args;
        app::ReportFormat format;
        bool hide;
    } cases[] = {
        {{"/REPLAY", "cap.json", "/AUTO", "out"}, app::ReportFormat::Text, false},
        {{"/REPLAY", "cap.json", "/JSON", "out"}, app::ReportFormat::Json, false},
        {{"/REPLAY", "cap.json", "/PRIVATE", "/JSON", "out"}, app::ReportFormat::Json, true},
        {{"/REPLAY", "cap.json", "/PRIVATE", "/AUTO", "out"}, app::ReportFormat::Text, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        fakes::FakePlatform session;  // the machine the program runs on: nothing like the captured one
        session.devices.files["cap.json"] = capture;
        const auto result = app::RunWithoutWindows(session.platform, app::CommandLine(c.args));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->exitCode, 0) << ::testing::PrintToString(result->errors);
        ASSERT_EQ(session.devices.files.count("out"), 1u) << "written among the user's own files";
        EXPECT_EQ(session.devices.files.at("out"), replayed(capture, c.format, c.hide));
        EXPECT_NE(session.devices.files.at("out").find("Wine"), std::string::npos);
    }
}

// Writing and reading the user's files over a replay reaches the machine the
// program runs on; the captured machine's own questions never do.
TEST(CaptureOpen, TheUsersFilesStayRealWhileTheMachineIsTheCaptures) {
    fakes::FakePlatform session;
    session.devices.files["cap.json"] = fixtureCapture();
    session.devices.devices["\\\\.\\PhysicalDrive0"] = {};
    const auto replay = OpenCapture(session.platform.devices, "cap.json");
    auto& p = replay->platform();
    platform::FileError error;
    auto file = p.devices.createFile("saved.txt", error);
    ASSERT_NE(file, nullptr) << error.systemMessage;
    EXPECT_FALSE(file->write("bytes"));
    file.reset();
    EXPECT_EQ(session.devices.files.at("saved.txt"), "bytes");
    EXPECT_EQ(p.devices.readFile("saved.txt", 100, error), "bytes");
    session.devices.openRequests.clear();
    p.devices.open({"\\\\.\\PhysicalDrive0", 0, 3, 3});
    EXPECT_TRUE(session.devices.openRequests.empty()) << "a device is a question about the captured machine";
    EXPECT_EQ(p.system.computerName().value_or(""), "<computer 1>");
}

TEST(CaptureOpen, AFileThatIsNoGoodCaptureIsRefusedNamingItAndWhatIsWrong) {
    const std::string head = R"({"format": "halvix-capture", "version": 1, "codePage": 1252, "records": )";
    std::string deep = head;
    for (int i = 0; i < 100000; ++i) deep += '[';
    const struct {
        const char* name;
        std::string bytes;
        const char* why;  // a part of the message
    } cases[] = {
        {"empty", "", "not JSON"},
        {"text", "Hello, this is my PC", "not JSON"},
        {"cut short", head + "[{\"interface\": \"System\"", "not JSON"},
        {"not UTF-8", head + "[], \"x\": \"\xff\xfe\"}", "not JSON"},
        // Found by fuzzing: nlohmann's out_of_range escaped the refusal and ended the program.
        {"a number too large", head + R"([{"interface": "System", "call": "tickCount", "answer": 1e400}]})", "not JSON"},
        {"a report, not a capture", R"({"format": "halvix-report", "version": 1})", "not a capture"},
        {"newer", R"({"format": "halvix-capture", "version": 2, "codePage": 1252, "records": []})", "version 2"},
        {"no records", R"({"format": "halvix-capture", "version": 1, "codePage": 1252})", "no list of records"},
        {"a record of the wrong shape", head + "[[1, 2]]}", "record 1"},
        {"a mistyped interface", head + R"([{"interface": 7, "call": "version", "answer": null}]})", "record 1"},
        {"bad hex in a question", head + R"([{"interface": "Devices", "call": "open", "args": {"path": {"hex": "zz"}}, "answer": "d1"}]})",
         "hex"},
        {"deep nesting", deep, "nests deeper"},
        {"too large", std::string(kCaptureFileLimit + 1, ' '), "larger than 32 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::FakePlatform session;
        session.devices.files["C:\\mail\\cap.json"] = c.bytes;
        try {
            OpenCapture(session.platform.devices, "C:\\mail\\cap.json");
            ADD_FAILURE() << "opened";
        } catch (const Error& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.rfind("The capture C:\\mail\\cap.json cannot be opened: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.why), std::string::npos) << what;
        }
    }
    fakes::FakePlatform session;
    EXPECT_THROW(OpenCapture(session.platform.devices, "missing.json"), Error);
    // In the unattended mode: one line, exit code 1, nothing written.
    const auto result = app::RunWithoutWindows(session.platform, app::CommandLine({"/REPLAY", "missing.json", "/AUTO", "o"}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exitCode, 1);
    ASSERT_EQ(result->errors.size(), 1u);
    EXPECT_NE(result->errors[0].find("missing.json"), std::string::npos);
    EXPECT_EQ(session.devices.files.count("o"), 0u);
}

// Nesting is counted outside the texts: a name full of brackets is no deeper
// than any other.
TEST(CaptureOpen, BracketsInsideTextsDoNotCountAsNesting) {
    const std::string name = std::string(40, '[') + "\\\"" + std::string(40, '{') + "\\\\";
    const std::string capture = R"({"format": "halvix-capture", "version": 1, "codePage": 1252, "records": )"
                                R"([{"interface": "System", "call": "computerName", "answer": ")" +
                                name + R"("}]})";
    EXPECT_EQ(NestingDepth(capture), 3);
    const auto replay = OpenCaptureBytes(capture, "cap.json", nullptr);
    EXPECT_EQ(replay->platform().system.computerName().value_or(""),
              std::string(40, '[') + "\"" + std::string(40, '{') + "\\");
}

TEST(CaptureOpen, AFileGivenAloneOpensAsACaptureOnlyWhenItSaysItIsOne) {
    fakes::FakePlatform session;
    session.devices.files["cap.json"] = fixtureCapture();
    session.devices.files["report.json"] = R"({"format": "halvix-report", "version": 1})";
    session.devices.files["compact.json"] = R"({"format":"halvix-capture","version":1})";
    EXPECT_TRUE(LooksLikeCapture(session.platform.devices, "cap.json"));
    EXPECT_TRUE(LooksLikeCapture(session.platform.devices, "compact.json"));
    // Saved again by Notepad, which starts UTF-8 with a byte order mark.
    session.devices.files["notepad.json"] = "\xEF\xBB\xBF" + fixtureCapture();
    EXPECT_TRUE(LooksLikeCapture(session.platform.devices, "notepad.json"));
    EXPECT_NO_THROW(OpenCapture(session.platform.devices, "notepad.json"));
    EXPECT_FALSE(LooksLikeCapture(session.platform.devices, "report.json"));
    EXPECT_FALSE(LooksLikeCapture(session.platform.devices, "missing.json"));
}

}  // namespace
}  // namespace halvix::capture
