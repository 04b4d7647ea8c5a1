/*
 * Checks the processor load worked out from successive pairs of system time and idle time, which a
 * fake native query hands out in order. A figure needs two usable readings, so the tests take one
 * sample to set the baseline and judge a later one. The expected value is 100 minus the idle share
 * per processor, plus 0.5.
 */
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"
#include "readers/cpu_load_sampler.h"

namespace halvix::readers {
namespace {

using Reading = fakes::FakeNativeQuery::Reading;
constexpr std::int64_t kSecond = 10'000'000;  // 100 ns units

TEST(CpuLoadSampler, FirstSampleYieldsNothingSecondYieldsTheLoad) {
    fakes::FakeSystem system;
    system.nativeQuery.readings = {{0, 1, 100 * kSecond, 50 * kSecond}, {0, 1, 101 * kSecond, 50 * kSecond + kSecond / 4}};
    CpuLoadSampler sampler(system);
    EXPECT_FALSE(sampler.TakeSample());
    const auto figure = sampler.TakeSample();
    ASSERT_TRUE(figure);
    EXPECT_DOUBLE_EQ(*figure, 75.5);  // idle a quarter of the second, plus the 0.5
}

TEST(CpuLoadSampler, FiguresByProcessorCount) {
    struct Case {
        std::uint8_t processors;
        std::int64_t idleGrowth;  // per elapsed second
        double figure;
    } cases[] = {
        {1, kSecond, 0.5},          // fully idle
        {2, 2 * kSecond, 0.5},      // both processors idle
        {2, kSecond, 50.5},         // one of two idle
        {4, 0, 100.5},              // fully busy: the figure is not clamped
    };
    for (const auto& c : cases) {
        fakes::FakeSystem system;
        // Idle time is summed over the processors: two idle ones gain 2 s in 1 s, and 200 %
        // divided by 2 leaves a load of 0, shown as 0.5.
        system.nativeQuery.readings = {{0, c.processors, 10 * kSecond, 5 * kSecond},
                                       {0, c.processors, 11 * kSecond, 5 * kSecond + c.idleGrowth}};
        CpuLoadSampler sampler(system);
        sampler.TakeSample();
        EXPECT_DOUBLE_EQ(*sampler.TakeSample(), c.figure) << int(c.processors);
    }
}

// A rejected reading must not become the new baseline. The last sample spans 10 s to 12 s with
// idle going from 5 s to 6 s; measured from the failed reading instead, idle would seem to run
// backwards from 9 s to 6 s.
TEST(CpuLoadSampler, ZeroIntervalOrFailedQueryKeepsTheStoredSample) {
    fakes::FakeSystem system;
    system.nativeQuery.readings = {
        {0, 1, 10 * kSecond, 5 * kSecond},
        {0, 1, 10 * kSecond, 9 * kSecond},            // system time has not moved
        {static_cast<std::int32_t>(0xC0000004), 1, 11 * kSecond, 9 * kSecond},  // query fails
        {0, 1, 12 * kSecond, 5 * kSecond + kSecond},  // measured against the first reading
    };
    CpuLoadSampler sampler(system);
    EXPECT_FALSE(sampler.TakeSample());
    EXPECT_FALSE(sampler.TakeSample());
    EXPECT_FALSE(sampler.TakeSample());
    EXPECT_DOUBLE_EQ(*sampler.TakeSample(), 50.5);  // 1 s idle over 2 s
}

// A full second passes here, so the processor count of zero, which would be the divisor, is what
// rules the figure out.
TEST(CpuLoadSampler, NoProcessorsYieldsNothing) {
    fakes::FakeSystem system;
    system.nativeQuery.readings = {{0, 0, 10 * kSecond, 5 * kSecond}, {0, 0, 11 * kSecond, 5 * kSecond}};
    CpuLoadSampler sampler(system);
    sampler.TakeSample();
    EXPECT_FALSE(sampler.TakeSample());
}

TEST(CpuLoadSampler, WithoutTheNativeQueryEverySampleYieldsNothing) {
    fakes::FakeSystem system;
    system.hasNativeQuery = false;
    CpuLoadSampler sampler(system);
    EXPECT_FALSE(sampler.TakeSample());
    EXPECT_FALSE(sampler.TakeSample());
}

// With a shared baseline, the last call would compare 11 s with 11 s and find no interval.
TEST(CpuLoadSampler, InstancesDoNotShareTheirPreviousSample) {
    fakes::FakeSystem a, b;
    a.nativeQuery.readings = {{0, 1, 10 * kSecond, 1}, {0, 1, 11 * kSecond, 1 + kSecond}};
    b.nativeQuery.readings = {{0, 1, 10 * kSecond, 1}, {0, 1, 11 * kSecond, 1}};
    CpuLoadSampler first(a), second(b);
    first.TakeSample();
    second.TakeSample();
    EXPECT_DOUBLE_EQ(*first.TakeSample(), 0.5);
    EXPECT_DOUBLE_EQ(*second.TakeSample(), 100.5);
}

// The 64-bit count is the signed high half times 2^32 plus the unsigned low half. Reading the low
// half as signed would turn 0xFFFFFFFF into -1.
TEST(CountToDouble, LowHalfIsUnsigned) {
    EXPECT_DOUBLE_EQ(CountToDouble(0xFFFFFFFFLL), 4294967295.0);
    EXPECT_DOUBLE_EQ(CountToDouble(0x1'00000000LL), 4294967296.0);
    EXPECT_DOUBLE_EQ(CountToDouble(-1), -1.0 * 4294967296.0 + 4294967295.0);
}

}  // namespace
}  // namespace halvix::readers
