/*
 * Checks how CommandLine turns an argument list into a mode, a file and a privacy setting, and how
 * split breaks raw command line text into arguments. The lists in the tables start at the first
 * switch, without the program name, whereas split keeps that name as its first element. Each table
 * row builds its own CommandLine, so no state passes from one row to the next. The rows that
 * expect false matter as much as the others: a malformed form must select no mode at all.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace halvix::app {
namespace {

TEST(CommandLine, Forms) {
    // A mode needs exactly one non-empty file after its switch, so a missing, empty or additional
    // argument leaves unattended false. /NOCOM is looser and still counts with "x" behind it. The
    // case of the letters does not matter, but the slash does, as "-AUTO" shows.
    struct Case {
        std::vector<std::string> args;
        bool unattended;
        bool noCom;
    } cases[] = {
        {{"/AUTO", "out.txt"}, true, false},
        {{"/auto", "out.txt"}, true, false},
        {{"/Auto", "C:\\DETAILS.TXT"}, true, false},
        {{"/AUTO"}, false, false},
        {{"/AUTO", ""}, false, false},
        {{"/AUTO", "out.txt", "extra"}, false, false},
        {{"/NOCOM"}, false, true},
        {{"/nocom", "x"}, false, true},
        {{"-AUTO", "out.txt"}, false, false},
        {{}, false, false},
    };
    for (const auto& c : cases) {
        const CommandLine cl(c.args);
        EXPECT_EQ(cl.isUnattended(), c.unattended) << ::testing::PrintToString(c.args);
        EXPECT_EQ(cl.noCom(), c.noCom) << ::testing::PrintToString(c.args);
    }
    EXPECT_EQ(CommandLine({"/auto", "out.txt"}).unattendedFile(), "out.txt");
}

TEST(CommandLine, JsonAndThePrivacyFilter) {
    // Between "/AUTO" and its file, /PRIVATE makes a third argument, so that row yields neither a
    // mode nor the filter. {"/PRIVATE", "/JSON"} lacks its file and gives hidden false too, while
    // {"/PRIVATE", "/nocom", "x"} gives true without any mode.
    struct Case {
        std::vector<std::string> args;
        bool unattended, json, hidden;
    } cases[] = {
        {{"/JSON", "out.json"}, true, true, false},
        {{"/json", "out.json"}, true, true, false},
        {{"/PRIVATE", "/AUTO", "out.txt"}, true, false, true},
        {{"/private", "/Json", "out.json"}, true, true, true},
        {{"/PRIVATE", "/JSON"}, false, false, false},
        {{"/AUTO", "/PRIVATE", "out.txt"}, false, false, false},
        {{"/PRIVATE", "/nocom", "x"}, false, false, true},
        {{"/JSON", ""}, false, false, false},
    };
    for (const auto& c : cases) {
        const CommandLine cl(c.args);
        EXPECT_EQ(cl.isUnattended(), c.unattended) << ::testing::PrintToString(c.args);
        // A JSON run is unattended as well, so isJson narrows isUnattended down and does not
        // replace it.
        EXPECT_EQ(cl.isJson(), c.json) << ::testing::PrintToString(c.args);
        EXPECT_EQ(cl.isPrivate(), c.hidden) << ::testing::PrintToString(c.args);
    }
    EXPECT_EQ(CommandLine({"/PRIVATE", "/JSON", "r.json"}).unattendedFile(), "r.json");
}

// "/PRIVATE" alone is a normal start with the filter on; anywhere but first it is no switch.
TEST(CommandLine, PrivateFirstHidesPersonalDataAlsoWithoutAMode) {
    // "/PRIVATEX" guards against matching the switch by its beginning only.
    const struct {
        std::vector<std::string> args;
        bool hides;
    } cases[] = {
        {{"/PRIVATE"}, true},
        {{"/private"}, true},
        {{"/PRIVATE", "/AUTO", "out.txt"}, true},
        {{"/PRIVATE", "/CAPTURE", "c.json"}, true},
        {{}, false},
        {{"/AUTO", "out.txt"}, false},
        {{"/nocom", "/PRIVATE"}, false},
        {{"/PRIVATEX"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandLine(c.args).hidesPersonalData(), c.hides) << ::testing::PrintToString(c.args);
    EXPECT_FALSE(CommandLine({"/PRIVATE"}).isUnattended()) << "a normal start";
}

TEST(CommandLine, CaptureForms) {
    struct Case {
        std::vector<std::string> args;
        bool capture;
    } cases[] = {
        {{"/CAPTURE", "cap.json"}, true},
        {{"/capture", "C:\\cap.json"}, true},
        {{"/CAPTURE"}, false},
        {{"/CAPTURE", ""}, false},
        {{"/CAPTURE", "cap.json", "extra"}, false},
        {{"/AUTO", "cap.json"}, false},
        {{"cap.json", "/CAPTURE"}, false},
        {{"/PRIVATE", "/CAPTURE", "cap.json"}, true},
        {{"/CAPTURE", "/PRIVATE", "cap.json"}, false},
        {{"/PRIVATE", "/CAPTURE"}, false},
    };
    for (const auto& c : cases) {
        const CommandLine cl(c.args);
        EXPECT_EQ(cl.isCapture(), c.capture) << ::testing::PrintToString(c.args);
        // The two modes exclude each other; a row that set both would leave it open which file the
        // run writes.
        EXPECT_FALSE(cl.isCapture() && cl.isUnattended()) << ::testing::PrintToString(c.args);
    }
    EXPECT_EQ(CommandLine({"/Capture", "cap.json"}).captureFile(), "cap.json");
    EXPECT_EQ(CommandLine({"/private", "/CAPTURE", "c.json"}).captureFile(), "c.json");
    EXPECT_TRUE(CommandLine({"/private", "/CAPTURE", "c.json"}).isPrivate());
}

// "/REPLAY file" comes first; what follows it is read as a command line of its own.
TEST(CommandLine, ReplayForms) {
    // The sole column is filled only when the one argument is no switch: "/nocom" alone and two
    // plain files both leave it empty.
    struct Case {
        std::vector<std::string> args;
        const char* replay;
        bool unattended, json, isPrivate, capture;
        const char* sole;
    } cases[] = {
        {{"/REPLAY", "cap.json"}, "cap.json", false, false, false, false, ""},
        {{"/replay", "cap.json", "/AUTO", "out.txt"}, "cap.json", true, false, false, false, ""},
        {{"/REPLAY", "cap.json", "/JSON", "out.json"}, "cap.json", true, true, false, false, ""},
        {{"/REPLAY", "cap.json", "/PRIVATE", "/AUTO", "out.txt"}, "cap.json", true, false, true, false, ""},
        {{"/REPLAY", "cap.json", "/PRIVATE", "/CAPTURE", "p.json"}, "cap.json", false, false, true, true, ""},
        {{"/REPLAY"}, "", false, false, false, false, ""},
        {{"/REPLAY", ""}, "", false, false, false, false, ""},
        {{"/AUTO", "out.txt", "/REPLAY", "cap.json"}, "", false, false, false, false, ""},
        {{"/PRIVATE", "/REPLAY", "cap.json", "/AUTO", "out.txt"}, "", false, false, false, false, ""},
        {{"C:\\Mes documents\\cap.json"}, "", false, false, false, false, "C:\\Mes documents\\cap.json"},
        {{"/nocom"}, "", false, false, false, false, ""},
        {{"a.json", "b.json"}, "", false, false, false, false, ""},
    };
    for (const auto& c : cases) {
        // Names the row in every failure below, so the six checks need no message of their own.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CommandLine cl(c.args);
        EXPECT_EQ(cl.replayFile(), c.replay);
        EXPECT_EQ(cl.isUnattended(), c.unattended);
        EXPECT_EQ(cl.isJson(), c.json);
        EXPECT_EQ(cl.isPrivate(), c.isPrivate);
        EXPECT_EQ(cl.isCapture(), c.capture);
        EXPECT_EQ(cl.soleFile(), c.sole);
    }
    // With two files on the line, each getter must keep to its own: "c.json" is replayed, "o.json"
    // is written.
    EXPECT_EQ(CommandLine({"/REPLAY", "c.json", "/JSON", "o.json"}).unattendedFile(), "o.json");
}

TEST(CommandLine, SplitsLikeTheCRuntime) {
    using V = std::vector<std::string>;
    EXPECT_EQ(CommandLine::split("halvix.exe /AUTO out.txt"), (V{"halvix.exe", "/AUTO", "out.txt"}));
    // The quotes keep the blanks inside a path and are dropped themselves, and the two blanks
    // before /AUTO produce no empty argument.
    EXPECT_EQ(CommandLine::split("\"C:\\Program Files\\halvix.exe\"  /AUTO \"C:\\My Files\\s.txt\""),
              (V{"C:\\Program Files\\halvix.exe", "/AUTO", "C:\\My Files\\s.txt"}));
    // The raw text is a\\"b c": two backslashes before a quote give one backslash, and the quote
    // still opens a quoted part, hence a\b c.
    EXPECT_EQ(CommandLine::split("x a\\\\\"b c\" d"), (V{"x", "a\\b c", "d"}));
    EXPECT_EQ(CommandLine::split("x C:\\dir\\ \"q\\\"t\""), (V{"x", "C:\\dir\\", "q\"t"}));
    // An empty pair of quotes is an argument too; this is how the empty file names in the tables
    // above can arise.
    EXPECT_EQ(CommandLine::split("x \"\""), (V{"x", ""}));
}

}  // namespace
}  // namespace halvix::app
