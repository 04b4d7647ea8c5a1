// The CPU window's Refresh over recorded CPUID leaves and canned
// Win32_Processor tables, and its timer's load, clock and counter displays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "draw/recording_surface.h"
#include "fakes/fake_platform.h"
#include "hardware/cpu_view.h"
#include "hardware/live_display.h"

namespace halvix::hardware {
namespace {

using Kind = draw::DrawCall::Kind;
using Reading = fakes::FakeNativeQuery::Reading;
constexpr std::int64_t kSecond = 10'000'000;

// A processor whose vendor is in no table, with a brand string.
constexpr const char* kUnknownVendor =
    "00000000 00000001 6E6B6E55 6E776F6E 6F646E65\n"  // "UnknownVendo" (EBX, EDX, ECX)
    "00000001 00000F29 00000000 00000000 00000011\n"
    "80000000 80000004 00000000 00000000 00000000\n"
    "80000002 65726F43 00000000 00000000 00000000\n";  // "Core"

class MemoryCpuWindow : public CpuWindowTarget {
public:
    std::string text(std::string_view c) const override {
        const auto it = texts.find(std::string(c));
        return it == texts.end() ? std::string() : it->second;
    }
    void setText(std::string_view c, const std::string& t) override {
        texts[std::string(c)] = t;
        order.emplace_back(c);
    }
    void setFeatures(const std::vector<FeatureItem>& items) override { features = items; }
    std::map<std::string, std::string> texts;
    std::vector<std::string> order;
    std::vector<FeatureItem> features;
};

void addProcessor(fakes::FakePlatform& f, const std::string& name) {
    f.wmi.addInstance("Win32_Processor", {{"ExtClock", "133"},
                                          {"MaxClockSpeed", "866"},
                                          {"CurrentVoltage", "17"},
                                          {"DataWidth", "32"},
                                          {"Family", "17"},
                                          {"L2CacheSize", "256"},
                                          {"L2CacheSpeed", std::nullopt},
                                          {"SocketDesignation", "Slot 1"},
                                          {"ProcessorId", "0383FBFF0000068A"},
                                          {"ProcessorType", "3"},
                                          {"Revision", "2058"},
                                          {"Manufacturer", "GenuineIntel"},
                                          {"Name", name}});
}

TEST(CpuWindowRefresh, RowsAndCheckListOfAPentiumIIIWithWmi) {
    fakes::FakePlatform f;
    f.processor.loadFixture("intel_pentium_iii_coppermine");  // no brand string
    f.system.info.numberOfProcessors = 2;
    addProcessor(f, "Intel Pentium III processor");
    MemoryCpuWindow w;
    RefreshCpuWindow(f.platform, w);
    const std::map<std::string, std::string> expected = {
        {"CPUBrand1", "Intel Pentium III processor"},  // no brand string: WMI's Name
        {"CPUInfo", "2 x Pentium III E"},
        {"Info1", "Model ID: Family 6  Model 8  Stepping 10"},
        {"Info2", "Coppermine (0.18 \xB5m)"},
        {"Info3", "Intel Corporation"},
        {"Info4", "GenuineIntel"},
        {"Info5", "28100000"},
        {"Info6", "0000-068A-0383-FBFF-0000-0000"},
        {"Info7", "068A"},
        {"Info8", "133 MHz"},
        {"info9", "17"},
        {"info10", "866 MHz"},
        {"info11", "Slot 1"},
        {"info12", "32"},
        {"info13", "2058"},
        {"info14", "256"},
        {"info15", "NULL MHz"},  // a null value as the table renders it
    };
    EXPECT_EQ(w.texts, expected);
    ASSERT_EQ(w.features.size(), 25u);
    EXPECT_EQ(w.features.front(), (FeatureItem{"3D Now! extensions", false}));
    EXPECT_EQ(w.features[3], (FeatureItem{"SIMD instructions", true}));
    EXPECT_EQ(w.features[9], (FeatureItem{"CMOVcc (+FCMOVcc/F(U)COMI(P) opcodes", true}));
    EXPECT_EQ(w.features[23], (FeatureItem{"Built-In FPU", true}));
    EXPECT_EQ(w.features.back(), (FeatureItem{"FDIV Bug", false}));
    ASSERT_EQ(f.wmi.queries.size(), 1u);
    EXPECT_EQ(f.wmi.queries[0], "SELECT * FROM Win32_Processor");
}

TEST(CpuWindowRefresh, TheBrandStringWinsOverWmisName) {
    fakes::FakePlatform f;
    f.processor.loadDump(kUnknownVendor);
    addProcessor(f, "Some Name");
    MemoryCpuWindow w;
    RefreshCpuWindow(f.platform, w);
    EXPECT_EQ(w.text("CPUBrand1"), "Core");
}

TEST(CpuWindowRefresh, UnknownVendorLeavesChipCodeNameAndVendorEmpty) {
    fakes::FakePlatform f;
    f.processor.loadDump(kUnknownVendor);
    MemoryCpuWindow w;
    RefreshCpuWindow(f.platform, w);
    EXPECT_EQ(w.text("Info3"), "");
    EXPECT_EQ(w.text("CPUInfo"), "1 x ");
    EXPECT_EQ(w.text("Info2"), "");
    EXPECT_EQ(w.text("Info5"), "0");
    EXPECT_EQ(w.text("Info7"), "0F29");
    EXPECT_EQ(w.text("Info1"), "Model ID: Family 15  Model 2  Stepping 9");
}

TEST(CpuWindowRefresh, WithoutExactlyOneInstanceTheWmiRowsStayEmpty) {
    struct Case {
        const char* name;
        int instances;  // -1: the query fails
    } cases[] = {{"WMI down", -1}, {"no instance", 0}, {"two processors", 2}};
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        f.processor.loadFixture("intel_pentium_iii_coppermine");  // no brand string
        if (c.instances == 0) f.wmi.results["SELECT * FROM Win32_Processor"] = {{"Name"}, {}};
        for (int i = 0; i < c.instances; ++i) addProcessor(f, "Pentium III");
        MemoryCpuWindow w;
        RefreshCpuWindow(f.platform, w);
        EXPECT_EQ(w.text("Info8"), " MHz") << c.name;
        EXPECT_EQ(w.text("info10"), " MHz") << c.name;
        EXPECT_EQ(w.text("info15"), " MHz") << c.name;
        for (const char* row : {"info9", "info11", "info12", "info13", "info14", "Info4", "CPUBrand1"})
            EXPECT_EQ(w.text(row), "") << c.name << " " << row;
        EXPECT_EQ(w.text("CPUInfo"), "1 x Pentium III E") << c.name;
    }
}

TEST(CpuWindowRefresh, OneInstanceWithOnePropertyCountsAsNone) {
    fakes::FakePlatform f;
    f.processor.loadFixture("intel_pentium_iii_coppermine");  // no brand string
    f.wmi.addInstance("Win32_Processor", {{"Name", "Alone"}});
    MemoryCpuWindow w;
    RefreshCpuWindow(f.platform, w);
    EXPECT_EQ(w.text("CPUBrand1"), "");
}

// Without CPUID the window dropped the processor count and the division
// test too, though neither needs CPUID.
TEST(CpuWindowRefresh, WithoutCpuidTheIdentificationStaysEmptyButTheCountAndFdivRemain) {
    fakes::FakePlatform f;
    f.processor.loadFixture("intel_pentium_iii_coppermine");  // no brand string
    f.processor.idFlag = false;
    f.system.info.numberOfProcessors = 2;
    addProcessor(f, "From WMI");
    MemoryCpuWindow w;
    RefreshCpuWindow(f.platform, w);
    EXPECT_TRUE(f.processor.asked.empty());
    for (const char* row : {"Info1", "Info2", "Info3", "Info5", "Info6", "Info7"}) EXPECT_EQ(w.text(row), "") << row;
    EXPECT_EQ(w.text("CPUInfo"), "2 x ") << "the count, and an empty chip name";
    EXPECT_EQ(w.text("CPUBrand1"), "From WMI");
    EXPECT_EQ(w.text("info10"), "866 MHz");
    EXPECT_EQ(w.features, (std::vector<FeatureItem>{{"FDIV Bug", false}}));
}

TEST(CpuWindowRefresh, EveryRowIsWrittenAndTheRowsTableNamesThemAll) {
    fakes::FakePlatform f;
    f.processor.loadFixture("intel_pentium_iii_coppermine");  // no brand string
    MemoryCpuWindow w;
    RefreshCpuWindow(f.platform, w);
    for (const CpuRow& row : kCpuRows) EXPECT_EQ(w.texts.count(row.valueName), 1u) << row.valueName;
    EXPECT_EQ(w.texts.size(), kCpuRows.size());
    EXPECT_EQ(w.order.front(), "Info6") << "the identification text comes with the CPUID reads";
    // The WMI rows after the identification; no brand string: the fallback sets the brand last.
    const auto at = [&](const char* c) { return std::find(w.order.begin(), w.order.end(), c) - w.order.begin(); };
    EXPECT_LT(at("Info7"), at("Info8"));
    EXPECT_EQ(w.order.back(), "CPUBrand1");
}

// Each field's row: its caption says what the field is, its component is the
// one the window shows it in.
TEST(CpuWindowRows, EachFieldHasTheRowOfItsMeaning) {
    const struct {
        CpuField field;
        const char* caption;
        const char* component;
    } cases[] = {
        {CpuField::Brand, "CPU Brand", "CPUBrand1"},          {CpuField::Chip, "CPU Chip", "CPUInfo"},
        {CpuField::Family, "CPU Family", "Info1"},            {CpuField::CodeName, "Code Name", "Info2"},
        {CpuField::Vendor, "Vendor", "Info3"},                {CpuField::Manufacturer, "Manufacturer", "Info4"},
        {CpuField::Transistors, "Transistors", "Info5"},      {CpuField::SerialNumber, "Serial Number", "Info6"},
        {CpuField::CpuId, "CPU-ID", "Info7"},                 {CpuField::ExtClockSpeed, "Ext Clock Speed", "Info8"},
        {CpuField::CurrentVoltage, "Current Voltage", "info9"}, {CpuField::MaxClockSpeed, "Max Clock Speed", "info10"},
        {CpuField::SocketDesignation, "Socket Designation", "info11"},
        {CpuField::DataWidth, "Data Width", "info12"},        {CpuField::Revision, "Revision", "info13"},
        {CpuField::L2CacheSize, "L2 Cache Size", "info14"},   {CpuField::L2CacheSpeed, "L2 Cache Speed", "info15"},
    };
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kCpuFieldCount));
    for (const auto& c : cases) {
        EXPECT_STREQ(RowOf(c.field).caption, c.caption) << c.component;
        EXPECT_STREQ(RowOf(c.field).valueName, c.component) << c.caption;
    }
}

TEST(CpuWindowTexts, CpuIdIsHexadecimalWithoutLeadingZerosOfItsOwn) {
    struct Case {
        int family, model, stepping;
        const char* text;
    } cases[] = {{6, 8, 6, "0686"}, {15, 2, 9, "0F29"}, {0, 0, 0, "0000"}, {4, 10, 11, "04AB"}};
    for (const Case& c : cases) {
        cpuid::CpuSignature s;
        s.family = c.family;
        s.model = c.model;
        s.stepping = c.stepping;
        EXPECT_EQ(CpuIdText(s), c.text);
    }
    EXPECT_EQ(CpuChipText(2, "  Pentium III E "), "2 x Pentium III E");
    EXPECT_EQ(CpuChipText(1, ""), "1 x ");
}

TEST(CpuWindowTexts, FeatureItemsSplitAtTheFirstColon) {
    const std::vector<FeatureItem> items =
        FeatureItems({"Built-In FPU: Yes", "MMX extensions: No", "A: B: Yes", "Tight:Yes", "No colon", "Short:"});
    const std::vector<FeatureItem> expected = {{"Built-In FPU", true}, {"MMX extensions", false}, {"A", false},
                                               {"Tight", false},      {"No colon", false},       {"Short", false}};
    EXPECT_EQ(items, expected);
}

// ---- Timer ----

// Reads the digits back from the images drawn: each image is a black cell
// and seven segment fills.
std::string digitsDrawn(const draw::RecordingSurface& s, std::vector<int>* xs = nullptr) {
    const auto fills = s.callsOf(Kind::Fill);
    std::string out;
    for (std::size_t i = 0; i + 8 <= fills.size(); i += 8) {
        std::uint8_t lit = 0;
        for (int seg = 0; seg < 7; ++seg)
            if (fills[i + 1 + seg].fill == kLitSegment) lit |= static_cast<std::uint8_t>(1 << seg);
        char c = '?';
        for (int d = 0; d <= 9; ++d)
            if (kSevenSegments[d] == lit) c = static_cast<char>('0' + d);
        out += c;
        if (xs) xs->push_back(fills[i].rect.left);
    }
    return out;
}

struct FakeDisplays : CpuDisplays {
    void showLoad(const std::string& text, int position) override {
        loads.emplace_back(text, position);
        events.push_back("load");
    }
    void processMessages() override {
        events.push_back("messages with " + std::to_string(clock.callsOf(Kind::Fill).size()) + " clock fills");
    }
    draw::Surface& clockDigits() override { return clock; }
    draw::Surface& counterDigits() override { return counter; }
    draw::RecordingSurface clock, counter;
    std::vector<std::pair<std::string, int>> loads;
    std::vector<std::string> events;
};

// A processor with a time-stamp counter (leaf 1 EDX bit 4).
void withCounter(fakes::FakePlatform& f) {
    f.processor.leaves[0] = {1, 0, 0, 0};
    f.processor.leaves[1] = {0x686, 0, 0, 0x10};
}

TEST(CpuWindowTimer, ATickDrawsTheClockAndTheCounter) {
    fakes::FakePlatform f;
    withCounter(f);
    // Before and after the 500 ms sleep, then the counter group's reading.
    f.processor.tscReadings = {1000, 1000 + 1396700000ULL, 12345678901234567ULL};
    CpuTicker ticker(f.platform);
    FakeDisplays d;
    ticker.Tick(d);
    std::vector<int> xs;
    EXPECT_EQ(digitsDrawn(d.clock, &xs), "02793");  // 2793.4 MHz
    EXPECT_EQ(xs, (std::vector<int>{0, 16, 32, 48, 64}));
    xs.clear();
    EXPECT_EQ(digitsDrawn(d.counter, &xs), "1234567890123456");
    EXPECT_EQ(xs.back(), 240);
    EXPECT_EQ(f.system.sleeps, std::vector<std::uint32_t>{500});
    // Messages are handled after the measurement and before the digits are drawn, and once at the end.
    EXPECT_EQ(d.events, (std::vector<std::string>{"messages with 0 clock fills", "messages with 40 clock fills"}));
    EXPECT_TRUE(d.loads.empty()) << "the first sample yields nothing";
    EXPECT_EQ(f.system.priorityClass, platform::PriorityClass::Normal) << "priorities put back";
}

// A counter that ran backwards drew "-2147" from an overflowing conversion;
// now the display keeps the last good figure.
TEST(CpuWindowTimer, AnImplausibleClockKeepsTheLastGoodFigure) {
    fakes::FakePlatform f;
    withCounter(f);
    f.processor.tscReadings = {1000, 1000 + 1396700000ULL, 1,  // a good tick: 2793 MHz
                               5000000000ULL, 1000, 2,         // backwards
                               8000, 8000, 3,                  // standing still
                               0, 60000000000ULL, 4};          // 120,000 MHz
    CpuTicker ticker(f.platform);
    FakeDisplays d;
    ticker.Tick(d);
    ASSERT_EQ(digitsDrawn(d.clock), "02793");
    const std::size_t fills = d.clock.calls().size();
    for (int i = 0; i < 3; ++i) ticker.Tick(d);
    EXPECT_EQ(d.clock.calls().size(), fills) << "nothing drawn over the good figure";
    EXPECT_EQ(digitsDrawn(d.counter), "0000000000000001000000000000000200000000000000030000000000000004")
        << "the counter group still ran";
    // CPU Speed alike.
    f.processor.tscReadings = {9000, 100};
    EXPECT_EQ(ticker.MeasureClock(d), "");
    EXPECT_EQ(d.clock.calls().size(), fills);
}

TEST(CpuWindowTimer, TheLoadComesFromTheSecondTickOn) {
    fakes::FakePlatform f;
    withCounter(f);
    f.system.nativeQuery.readings = {{0, 2, 10 * kSecond, 5 * kSecond}, {0, 2, 11 * kSecond, 6 * kSecond}};
    f.locale.decimal = ',';
    CpuTicker ticker(f.platform);
    FakeDisplays d;
    ticker.Tick(d);
    ticker.Tick(d);
    ASSERT_EQ(d.loads.size(), 1u);
    EXPECT_EQ(d.loads[0], (std::pair<std::string, int>{"50,5 %", 50}));
}

TEST(CpuWindowTimer, WithoutATimeStampCounterTheClockStaysAndTheCounterShowsZeros) {
    fakes::FakePlatform f;
    f.processor.leaves[0] = {1, 0, 0, 0};
    f.processor.leaves[1] = {0x486, 0, 0, 0x01};  // FPU only
    CpuTicker ticker(f.platform);
    FakeDisplays d;
    ticker.Tick(d);
    EXPECT_TRUE(d.clock.calls().empty());
    EXPECT_EQ(digitsDrawn(d.counter), "0000000000000000");
    EXPECT_TRUE(f.system.sleeps.empty());
    EXPECT_EQ(d.events.size(), 1u) << "the closing message processing still runs";
}

TEST(CpuWindowTimer, AFailingGroupLeavesTheOthersRunning) {
    fakes::FakePlatform f;
    withCounter(f);
    f.processor.tscReadings = {0, 500000000, 42};
    f.system.onSleep = [](std::uint32_t) { throw std::runtime_error("sleep failed"); };
    CpuTicker ticker(f.platform);
    FakeDisplays d;
    ticker.Tick(d);
    EXPECT_TRUE(d.clock.calls().empty()) << "the clock group ended at its error";
    EXPECT_EQ(digitsDrawn(d.counter).size(), 16u) << "the counter group ran";
}

TEST(CpuWindowTimer, CpuSpeedMeasuresOnceWithoutHandlingMessages) {
    fakes::FakePlatform f;
    withCounter(f);
    f.processor.tscReadings = {0, 200000000};  // 400 MHz
    CpuTicker ticker(f.platform);
    FakeDisplays d;
    EXPECT_EQ(ticker.MeasureClock(d), "00400");
    EXPECT_EQ(digitsDrawn(d.clock), "00400");
    EXPECT_TRUE(d.events.empty());
    EXPECT_TRUE(d.counter.calls().empty());
}

TEST(OneAtATime, ARunThatArrivesWhileAnotherRunsIsSkipped) {
    OneAtATime guard;
    std::vector<std::string> ran;
    const bool outer = guard.run([&] {
        ran.push_back("tick");
        EXPECT_FALSE(guard.run([&] { ran.push_back("refresh inside the tick"); }));
        EXPECT_TRUE(guard.running());
    });
    EXPECT_TRUE(outer);
    EXPECT_EQ(ran, std::vector<std::string>{"tick"});
    EXPECT_FALSE(guard.running());
    EXPECT_THROW(guard.run([] { throw std::runtime_error("x"); }), std::runtime_error);
    EXPECT_TRUE(guard.run([&] { ran.push_back("after an error"); })) << "an error frees the guard";
}

// A Refresh or CPU Speed clicked during a tick was dropped: about every
// other click did nothing.
TEST(OneAtATime, ACommandThatArrivesWhileAnotherRunsRunsOnceItHasFinished) {
    OneAtATime guard;
    std::vector<std::string> ran;
    guard.run([&] {
        ran.push_back("tick begins");
        guard.runOrWait(1, [&] {
            ran.push_back("refresh");
            EXPECT_TRUE(guard.running()) << "still guarded while it runs";
            EXPECT_FALSE(guard.run([&] { ran.push_back("tick inside the refresh"); }));
            guard.runOrWait(2, [&] { ran.push_back("speed clicked during the refresh"); });
        });
        guard.runOrWait(2, [&] { ran.push_back("speed"); });
        guard.runOrWait(1, [&] { ran.push_back("second refresh click"); });  // already waits: one Refresh
        EXPECT_EQ(guard.waiting(), 2u);
        ran.push_back("tick ends");
    });
    EXPECT_EQ(ran, (std::vector<std::string>{"tick begins", "tick ends", "refresh", "speed"}))
        << "speed waited already when the refresh clicked it again";
    EXPECT_FALSE(guard.running());
    EXPECT_EQ(guard.waiting(), 0u);

    // With nothing running a command runs at once.
    ran.clear();
    guard.runOrWait(1, [&] { ran.push_back("now"); });
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
}

TEST(OneAtATime, AnErrorDropsWhatWaitedAndFreesTheGuard) {
    OneAtATime guard;
    std::vector<std::string> ran;
    EXPECT_THROW(guard.run([&] {
        guard.runOrWait(1, [&] { ran.push_back("refresh"); });
        throw std::runtime_error("tick failed");
    }),
                 std::runtime_error);
    EXPECT_THROW(guard.runOrWait(1, [&] {
        guard.runOrWait(2, [&] { throw std::runtime_error("speed failed"); });
        guard.runOrWait(3, [&] { ran.push_back("after the failing one"); });
    }),
                 std::runtime_error);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(guard.running());
    EXPECT_EQ(guard.waiting(), 0u);
    guard.runOrWait(1, [&] { ran.push_back("refresh"); });
    EXPECT_EQ(ran, std::vector<std::string>{"refresh"});
}

}  // namespace
}  // namespace halvix::hardware
