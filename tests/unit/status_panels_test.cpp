#include <gtest/gtest.h>

#include "app/status_panels.h"
#include "fakes/fake_platform.h"

namespace halvix::app {
namespace {

using Reading = fakes::FakeNativeQuery::Reading;
constexpr std::int64_t kSecond = 10'000'000;

TEST(StatusTicker, FirstTickFillsDateTimeAndLocksButNotTheCpu) {
    fakes::FakePlatform fake;
    StatusTicker ticker(fake.platform);
    StatusPanels panels = InitialStatusPanels();
    (*fake.display.keyboard)[144] = 1;
    ticker.Tick(panels);
    EXPECT_EQ(panels[0], "Date: 20/12/2026");
    EXPECT_EQ(panels[1], "Time: 22:05:14");
    EXPECT_EQ(panels[2], "CPU Usage:");
    EXPECT_EQ(panels[3], "Num Lock: On");
    EXPECT_EQ(panels[4], "Caps Lock: Off");
    EXPECT_EQ(panels[5], "Scroll Lock: Off");
}

TEST(StatusTicker, CpuFigureUsesTheDecimalSeparator) {
    fakes::FakePlatform fake;
    fake.locale.decimal = ',';
    fake.system.nativeQuery.readings = {{0, 1, 10 * kSecond, 1}, {0, 1, 11 * kSecond, 1 + kSecond * 7 / 8}};
    StatusTicker ticker(fake.platform);
    StatusPanels panels = InitialStatusPanels();
    ticker.Tick(panels);
    ticker.Tick(panels);
    EXPECT_EQ(panels[2], "CPU Usage: 13,0 %");  // 12.5 % busy + 0.5
}

TEST(StatusTicker, AFailingGroupKeepsItsPanelsAndTheOthersStillRun) {
    fakes::FakePlatform fake;
    StatusTicker ticker(fake.platform);
    StatusPanels panels = InitialStatusPanels();
    (*fake.display.keyboard)[144] = 1;
    ticker.Tick(panels);
    ASSERT_EQ(panels[3], "Num Lock: On");
    fake.display.keyboard.reset();  // the keyboard state can no longer be read
    fake.system.now.second = 15;
    ticker.Tick(panels);
    EXPECT_EQ(panels[1], "Time: 22:05:15");
    EXPECT_EQ(panels[3], "Num Lock: On");
    EXPECT_EQ(panels[4], "Caps Lock: Off");
}

TEST(StatusTicker, AfterFrenchEveryPanelSpeaksFrench) {
    fakes::FakePlatform fake;
    fake.system.nativeQuery.readings = {{0, 1, 10 * kSecond, 1}, {0, 1, 11 * kSecond, 1 + kSecond * 7 / 8}};
    StatusTicker ticker(fake.platform);
    StatusPanels panels = InitialStatusPanels();
    (*fake.display.keyboard)[20] = 1;
    ticker.setLanguage(Language::French);
    ticker.Tick(panels);
    ticker.Tick(panels);
    EXPECT_EQ(panels, (StatusPanels{"Date : 20/12/2026", "Heure : 22:05:14", "CPU : 13.0 %", "Verr. num : non",
                                    "Verr. maj : oui", "Arr\xEAt d\xE9" "fil : non"}));
    ticker.setLanguage(Language::English);
    ticker.Tick(panels);
    EXPECT_EQ(panels[1], "Time: 22:05:14");
    EXPECT_EQ(panels[4], "Caps Lock: On");
}

TEST(StatusTicker, LockRule) {
    EXPECT_TRUE(LockIsOn(1));
    EXPECT_FALSE(LockIsOn(0));
    EXPECT_FALSE(LockIsOn(0x81));  // toggled on but held down
    EXPECT_FALSE(LockIsOn(0x80));
}

}  // namespace
}  // namespace halvix::app
