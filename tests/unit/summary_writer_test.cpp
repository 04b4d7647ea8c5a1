#include "summary/summary_writer.h"

#include <gtest/gtest.h>

#include "fakes/fake_platform.h"

namespace halvix::summary {
namespace {

const platform::FileError kDenied{5, "C:\\ro\\out.txt", "Access is denied"};
const platform::FileError kDiskFull{112, "C:\\full\\out.htm", "There is not enough space on the disk"};

TEST(WriteSummaryFile, WritesTheBytesAsTheyAre) {
    fakes::FakePlatform fake;
    EXPECT_EQ(WriteSummaryFile(fake.devices, "out.txt", "Windows: XP\r\n"), std::nullopt);
    EXPECT_EQ(fake.devices.files.at("out.txt"), "Windows: XP\r\n");
}

TEST(WriteSummaryFile, CreateAndWriteFailuresNameTheFileAndTheReason) {
    fakes::FakePlatform fake;
    fake.devices.createErrors["ro"] = kDenied;
    fake.devices.writeLimits["full"] = {4, kDiskFull};
    EXPECT_EQ(WriteSummaryFile(fake.devices, "ro", "x"), "Cannot create file \"C:\\ro\\out.txt\". Access is denied");
    EXPECT_EQ(WriteSummaryFile(fake.devices, "full", "Windows: XP\r\n"),
              "Cannot create file \"C:\\full\\out.htm\". There is not enough space on the disk");
}

TEST(WriteHtmlFile, WritesThePageWholeWithItsLastLineUnended) {
    fakes::FakePlatform fake;
    const std::string page = "<html>\r\n<body>\r\n</html>";
    EXPECT_EQ(WriteHtmlFile(fake.devices, "p.htm", page), std::nullopt);
    EXPECT_EQ(fake.devices.files.at("p.htm"), page);
}

// A full disk keeps the lines that fitted: each line is its own write.
TEST(WriteHtmlFile, WhatWasWrittenBeforeAFailureStaysAndTheErrorIsTheLibrarysText) {
    fakes::FakePlatform fake;
    fake.devices.writeLimits["p.htm"] = {20, kDiskFull};
    const std::string page = "<html>\r\n<body>\r\n<table>\r\n</html>\r\n";
    EXPECT_EQ(WriteHtmlFile(fake.devices, "p.htm", page), "Disk full");
    EXPECT_EQ(fake.devices.files.at("p.htm"), "<html>\r\n<body>\r\n");

    fake.devices.createErrors["ro.htm"] = kDenied;
    EXPECT_EQ(WriteHtmlFile(fake.devices, "ro.htm", page), "File access denied");
}

}  // namespace
}  // namespace halvix::summary
