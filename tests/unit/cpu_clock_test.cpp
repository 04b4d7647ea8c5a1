// The one clock measurement, shared by the CPU window and the summary's speed row.
#include <gtest/gtest.h>

#include <stdexcept>

#include "cpuid/cpu_clock.h"
#include "fakes/fake_platform.h"

namespace halvix::cpuid {
namespace {

using platform::PriorityClass;

void giveTimeStampCounter(fakes::FakeProcessor& cpu) {
    cpu.leaves[0] = {1, 0, 0, 0};
    cpu.leaves[1] = {0x0543, 0, 0, 0x10};
}

TEST(MeasureCPUClock, CountsPerMicrosecondOverTheWhole64BitDifference) {
    struct Case {
        std::uint64_t first, second;
        double mhz;
    } cases[] = {
        {1000, 1000 + 1400000000ull, 2800.0},
        {0, 500000, 1.0},                   // the slowest figure taken
        {0, 50000000000ull, 100000.0},      // the fastest
        {0x00000001FFFFFF00ull, 0x00000001FFFFFF00ull + 1400000000ull, 2800.0},  // the low word wraps
        // 2^32 counts and more: 8.59 GHz or a sleep that overran; no wrap.
        {0, (1ull << 32) + 1400000000ull, 11389.934592},
        {0xFFFFFFFF00000000ull, 0xFFFFFFFF00000000ull + 5000000000ull, 10000.0},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        giveTimeStampCounter(f.processor);
        f.processor.tscReadings = {c.first, c.second};
        const std::optional<double> mhz = MeasureCPUClock(f.platform);
        ASSERT_TRUE(mhz.has_value());
        EXPECT_DOUBLE_EQ(*mhz, c.mhz) << c.second - c.first;
        EXPECT_EQ(f.system.sleeps, std::vector<std::uint32_t>{500});
        EXPECT_TRUE(f.processor.tscReadings.empty());
    }
}

// A counter that stood still or ran backwards made the figure overflow, and
// the digit display drew "-2147" from it.
TEST(MeasureCPUClock, AReadingThatCannotBeRightIsNoMeasurement) {
    struct Case {
        const char* name;
        std::uint64_t first, second;
    } cases[] = {
        {"backwards", 1000 + 1400000000ull, 1000},
        {"backwards by one", 1000, 999},
        {"backwards across the top", 10, 0xFFFFFFFFFFFFFF00ull},
        {"standing still", 5000, 5000},
        {"below 1 MHz", 0, 499999},
        {"above 100,000 MHz", 0, 50000000001ull},
        {"the counter's whole range", 0, 0xFFFFFFFFFFFFFFFFull},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        giveTimeStampCounter(f.processor);
        f.processor.tscReadings = {c.first, c.second};
        f.system.priorityClass = PriorityClass::High;
        EXPECT_FALSE(MeasureCPUClock(f.platform).has_value()) << c.name;
        EXPECT_EQ(f.system.sleeps, std::vector<std::uint32_t>{500}) << c.name;
        EXPECT_EQ(f.system.priorityClass, PriorityClass::High) << c.name << ": priorities put back";
    }
}

TEST(MeasureCPUClock, RaisesPrioritiesForTheSleepAndRestoresThem) {
    fakes::FakePlatform f;
    giveTimeStampCounter(f.processor);
    f.processor.tscReadings = {0, 1000000000};
    f.system.priorityClass = PriorityClass::BelowNormal;
    f.system.threadPrio = -1;
    PriorityClass duringClass = PriorityClass::Normal;
    int duringThread = 0;
    f.system.onSleep = [&](std::uint32_t) {
        duringClass = f.system.priorityClass;
        duringThread = f.system.threadPrio;
    };
    EXPECT_EQ(MeasureCPUClock(f.platform), 2000.0);
    EXPECT_EQ(duringClass, PriorityClass::Realtime);
    EXPECT_EQ(duringThread, platform::kThreadPriorityTimeCritical);
    EXPECT_EQ(f.system.priorityClass, PriorityClass::BelowNormal);
    EXPECT_EQ(f.system.threadPrio, -1);
}

TEST(MeasureCPUClock, RestoresPrioritiesWhenItFails) {
    fakes::FakePlatform f;
    giveTimeStampCounter(f.processor);
    f.system.priorityClass = PriorityClass::High;
    f.system.threadPrio = 2;
    f.system.onSleep = [](std::uint32_t) { throw std::runtime_error("interrupted"); };
    EXPECT_THROW(MeasureCPUClock(f.platform), std::runtime_error);
    EXPECT_EQ(f.system.priorityClass, PriorityClass::High);
    EXPECT_EQ(f.system.threadPrio, 2);
}

// Work between the two halves takes the place of the sleep: the figure is the
// counter's difference over the time the clock measured, so it comes out the
// same however long the work took.
TEST(ClockMeasurement, WorkBetweenTheHalvesLeavesTheFigureAsItWas) {
    struct Case {
        std::uint64_t workMicros;
        std::vector<std::uint32_t> sleeps;  // what is left of the 500 ms, rounded up
        std::uint64_t endMicros;            // when the second readings are taken
    } cases[] = {
        {0, {500}, 500000},
        {120000, {380}, 500000},
        {250500, {250}, 500500},
        {499000, {1}, 500000},
        {500000, {}, 500000},
        {730000, {}, 730000},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        giveTimeStampCounter(f.processor);
        f.system.micros = 1000000;  // the clock does not start at 0
        // 2800 counts per microsecond over the whole interval, whatever it is.
        f.processor.tscReadings = {7000, 7000 + 2800 * c.endMicros};
        ClockMeasurement clock(f.platform);
        ASSERT_TRUE(clock.started());
        f.system.micros += c.workMicros;
        EXPECT_EQ(clock.remainingMs(), c.sleeps.empty() ? 0u : c.sleeps[0]) << c.workMicros;
        const std::optional<double> mhz = clock.finish();
        ASSERT_TRUE(mhz.has_value()) << c.workMicros;
        EXPECT_DOUBLE_EQ(*mhz, 2800.0) << c.workMicros;
        EXPECT_EQ(f.system.sleeps, c.sleeps) << c.workMicros;
        EXPECT_EQ(f.system.micros, 1000000 + c.endMicros) << c.workMicros;
        EXPECT_FALSE(clock.finish().has_value()) << "once only";
        EXPECT_EQ(f.processor.tscReadings.size(), 0u);
    }
}

// The old figure took the sleep to last exactly 500 ms; one that overran by
// 20 ms read 4 % fast.
TEST(ClockMeasurement, DividesByTheMeasuredTimeNotTheAskedSleep) {
    fakes::FakePlatform f;
    giveTimeStampCounter(f.processor);
    f.processor.tscReadings = {0, 1000ull * 520000};
    f.system.onSleep = [&](std::uint32_t) { f.system.micros += 20000; };
    EXPECT_DOUBLE_EQ(MeasureCPUClock(f.platform).value_or(0), 1000.0);
}

TEST(ClockMeasurement, AClockThatDidNotMoveIsNoMeasurement) {
    fakes::FakePlatform f;
    giveTimeStampCounter(f.processor);
    f.processor.tscReadings = {0, 1000000000};
    f.system.onSleep = [&](std::uint32_t ms) { f.system.micros -= std::uint64_t{ms} * 1000u; };
    EXPECT_FALSE(MeasureCPUClock(f.platform).has_value());
}

// The readings are taken at the top priorities; the work between them runs at
// the caller's own.
TEST(ClockMeasurement, TopPrioritiesOnlyForTheReadingsAndTheSleep) {
    fakes::FakePlatform f;
    giveTimeStampCounter(f.processor);
    f.processor.tscReadings = {0, 1000000000};
    f.system.priorityClass = PriorityClass::BelowNormal;
    f.system.threadPrio = -1;
    std::vector<PriorityClass> atReading;
    f.processor.onRead = [&] { atReading.push_back(f.system.priorityClass); };
    ClockMeasurement clock(f.platform);
    EXPECT_EQ(f.system.priorityClass, PriorityClass::BelowNormal) << "between the halves";
    EXPECT_EQ(f.system.threadPrio, -1) << "between the halves";
    f.system.micros += 100000;
    PriorityClass duringSleep = PriorityClass::Normal;
    f.system.onSleep = [&](std::uint32_t) { duringSleep = f.system.priorityClass; };
    EXPECT_EQ(clock.finish(), 2000.0);  // 100 ms of work and 400 ms of sleep
    EXPECT_EQ(duringSleep, PriorityClass::Realtime);
    EXPECT_EQ(atReading, (std::vector<PriorityClass>{PriorityClass::Realtime, PriorityClass::Realtime}));
    EXPECT_EQ(f.system.priorityClass, PriorityClass::BelowNormal);
    EXPECT_EQ(f.system.threadPrio, -1);
}

TEST(MeasureCPUClock, WithoutTimeStampCounterNothingIsMeasured) {
    struct Case {
        const char* name;
        bool idFlag;
        std::uint32_t highestLeaf, edx;
        std::vector<std::uint32_t> asked;
    } cases[] = {
        {"no CPUID", false, 1, 0x10, {}},
        {"no leaf 1", true, 0, 0x10, {0}},
        {"TSC bit clear", true, 1, 0xFFFFFFEF, {0, 1}},
    };
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        f.processor.idFlag = c.idFlag;
        f.processor.leaves[0] = {c.highestLeaf, 0, 0, 0};
        f.processor.leaves[1] = {0, 0, 0, c.edx};
        f.processor.tscReadings = {0, 1000000000};
        EXPECT_FALSE(MeasureCPUClock(f.platform).has_value()) << c.name;
        EXPECT_EQ(f.processor.asked, c.asked) << c.name;
        EXPECT_EQ(f.processor.tscReadings.size(), 2u) << c.name;
        EXPECT_TRUE(f.system.sleeps.empty()) << c.name;
        EXPECT_EQ(f.system.priorityClass, PriorityClass::Normal) << c.name;
    }
}

}  // namespace
}  // namespace halvix::cpuid
