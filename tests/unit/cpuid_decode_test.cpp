// The decoding of CPUID leaves: vendor, signature, identification text,
// feature flags and lines, leaf-2 cache descriptors, the chip table, and the
// leaves the gathering executes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpuid/brand_string.h"
#include "cpuid/cpu_identification.h"
#include "cpuid/fdiv.h"
#include "fakes/fake_platform.h"

namespace halvix::cpuid {
namespace {

std::uint32_t chars(const std::string& four) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(four[i])) << (8 * i);
    return v;
}

// A record as the gathering leaves it, from answers given by hand.
CpuidRecord recordOf(std::vector<CpuidAnswer> answers) {
    CpuidRecord r;
    r.hasCpuid = true;
    r.answers = std::move(answers);
    return r;
}

// Leaf 0 reporting leaf 2, the vendor "GenuineIntel", and the given leaf 2.
CpuidRecord leafTwo(std::uint32_t eax, std::uint32_t ebx, std::uint32_t ecx, std::uint32_t edx) {
    return recordOf({{0, {2, chars("Genu"), chars("ntel"), chars("ineI")}}, {1, {0x0673, 0, 0, 0}},
                     {2, {eax, ebx, ecx, edx}}});
}

CacheSizes cacheOf(const CpuidRecord& r) {
    CacheSizes c;
    ReadCacheSizes(r, c);
    return c;
}

TEST(RegisterText, FourBytesLowestFirstZerosKept) {
    EXPECT_EQ(RegisterText(0x756E6547u), "Genu");
    EXPECT_EQ(RegisterText(0x00004241u), std::string("AB\0\0", 4));
    EXPECT_EQ(RegisterText(0x20202020u), "    ");
}

TEST(ReadVendor, ExactTwelveCharacterMatchOnly) {
    struct Case {
        const char* vendorString;
        int index;
        const char* name;
    } cases[] = {
        {"GenuineIntel", 1, "Intel Corporation"},
        {"AuthenticAMD", 2, "Advanced Micro Devices"},
        {"CyrixInstead", 3, "Cyrix Corporation"},
        {"CentaurHauls", 4, "IDT/Centaur"},
        {"NexGenDriven", 5, "NexGen Inc."},
        // UMC's processors report the trailing blank.
        {"UMC UMC UMC ", 6, "United Microelectronics Corp"},
        {"RiseRiseRise", 7, "Rise Technology"},
        {"HygonGenuine", 0, ""},   // a newer vendor
        {"genuineintel", 0, ""},   // case-sensitive
        {"GenuineIotel", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string v = c.vendorString;
        // Leaf 0 holds the string in EBX, EDX, ECX order.
        const CpuVendor vendor =
            ReadVendor(recordOf({{0, {1, chars(v.substr(0, 4)), chars(v.substr(8, 4)), chars(v.substr(4, 4))}}}));
        EXPECT_EQ(vendor.vendorString, v);
        EXPECT_EQ(vendor.index, c.index) << v;
        EXPECT_EQ(vendor.name, c.name) << v;
    }
    // A vendor string cut short by a zero byte is 12 characters all the same and matches nothing.
    const CpuVendor umc = ReadVendor(recordOf({{0, {1, chars("UMC "), chars("UMC"), chars("UMC ")}}}));
    EXPECT_EQ(umc.vendorString, std::string("UMC UMC UMC\0", 12));
    EXPECT_EQ(umc.index, 0);
}

TEST(ReadSignature, BaseFieldsOfLeafOne) {
    struct Case {
        std::uint32_t eax, ebx;
        int family, model, stepping, type, brand;
    } cases[] = {
        {0x00000686, 0x00000000, 6, 8, 6, 0, 0},
        {0x00001632, 0x00000000, 6, 3, 2, 1, 0},    // Pentium II OverDrive
        {0x00002543, 0x00000000, 5, 4, 3, 2, 0},    // second processor of a dual pair
        {0x00000F29, 0x00010809, 15, 2, 9, 0, 9},
        {0x00800F11, 0x00100800, 15, 1, 1, 0, 0},   // extended family and model ignored
        {0x000506E3, 0x00100800, 6, 14, 3, 0, 0},
    };
    for (const Case& c : cases) {
        const CpuSignature s = ReadSignature(recordOf({{0, {1, 0, 0, 0}}, {1, {c.eax, c.ebx, 0, 0}}}));
        EXPECT_EQ(s.family, c.family) << std::hex << c.eax;
        EXPECT_EQ(s.model, c.model) << std::hex << c.eax;
        EXPECT_EQ(s.stepping, c.stepping) << std::hex << c.eax;
        EXPECT_EQ(s.processorType, c.type) << std::hex << c.eax;
        EXPECT_EQ(s.brandIndex, c.brand) << std::hex << c.eax;
    }
}

TEST(ReadIdentificationText, EaxEdxEcxInGroupsOfFour) {
    EXPECT_EQ(ReadIdentificationText(recordOf({{1, {0x00000686, 0, 0, 0x0383F9FF}}})),
              "0000-0686-0383-F9FF-0000-0000");
    const std::string t = ReadIdentificationText(recordOf({{1, {0x000506E3, 0x00100800, 0x7FFAFBBF, 0xBFEBFBFF}}}));
    EXPECT_EQ(t, "0005-06E3-BFEB-FBFF-7FFA-FBBF");
    EXPECT_EQ(t.size(), 29u);
}

// Each flag with its source as the product describes it, independent of the
// program's own table.
struct FlagSource {
    bool FeatureFlags::*flag;
    std::uint32_t leaf;
    int bit;
};
const FlagSource kSources[] = {
    {&FeatureFlags::_3DNOW, 0x80000001u, 31}, {&FeatureFlags::EX_3DNOW, 0x80000001u, 30},
    {&FeatureFlags::EX_MMX, 0x80000001u, 22}, {&FeatureFlags::EX_MMX, 0x80000001u, 24},
    {&FeatureFlags::SIMD, 1, 25},             {&FeatureFlags::SERIAL, 1, 18},
    {&FeatureFlags::XSR, 1, 24},              {&FeatureFlags::MMX, 1, 23},
    {&FeatureFlags::PSE36, 1, 17},            {&FeatureFlags::PAT, 1, 16},
    {&FeatureFlags::CMOV, 1, 15},             {&FeatureFlags::MCA, 1, 14},
    {&FeatureFlags::PGE, 1, 13},              {&FeatureFlags::MTRR, 1, 12},
    {&FeatureFlags::SEP, 1, 11},              {&FeatureFlags::APIC, 1, 9},
    {&FeatureFlags::CX8, 1, 8},               {&FeatureFlags::MCE, 1, 7},
    {&FeatureFlags::PAE, 1, 6},               {&FeatureFlags::MSR, 1, 5},
    {&FeatureFlags::TSC, 1, 4},               {&FeatureFlags::PSE, 1, 3},
    {&FeatureFlags::DE, 1, 2},                {&FeatureFlags::VME, 1, 1},
    {&FeatureFlags::FPU, 1, 0},
};

TEST(ReadFeatures, EachFlagFromItsOwnBit) {
    for (const FlagSource& source : kSources) {
        const std::uint32_t edx = 1u << source.bit;
        const CpuidRecord r = recordOf({{0, {1, 0, 0, 0}},
                                        {1, {0, 0, 0, source.leaf == 1 ? edx : 0}},
                                        {0x80000000u, {0x80000001u, 0, 0, 0}},
                                        {0x80000001u, {0, 0, 0, source.leaf == 1 ? 0 : edx}}});
        FeatureFlags features;
        ReadFeatures(r, features);
        for (const FlagSource& other : kSources)
            EXPECT_EQ(features.*other.flag, other.flag == source.flag)
                << "bit " << source.bit << " of leaf " << std::hex << source.leaf;
    }
    // Bits no flag reads set nothing.
    FeatureFlags none;
    ReadFeatures(recordOf({{1, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x00000400}},
                           {0x80000000u, {0x80000001u, 0, 0, 0}},
                           {0x80000001u, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x3EBFFFFF}}}),
                 none);
    for (const FlagSource& s : kSources) EXPECT_FALSE(none.*s.flag);
}

TEST(ReadFeatures, ExtendedFlagsOnlyWhenLeaf80000000ReportsThem) {
    // A P6 answers the unsupported leaves with its highest basic leaf; here
    // one whose EDX would read as 3DNow!, its enhancements and the MMX extensions.
    fakes::FakePlatform f;
    f.processor.leaves[0] = {2, chars("Genu"), chars("ntel"), chars("ineI")};
    f.processor.leaves[1] = {0x0683, 0, 0, 0x0383FBFF};
    f.processor.leaves[2] = {0x03020101, 0, 0, 0xC1C40882};
    f.processor.leaves[0x80000000u] = f.processor.leaves[2];
    f.processor.leaves[0x80000001u] = f.processor.leaves[2];
    const CpuidRecord record = ReadCpuidRecord(f.platform);
    EXPECT_EQ(f.processor.asked, (std::vector<std::uint32_t>{0, 1, 2, 0x80000000u}));
    FeatureFlags features;
    ReadFeatures(record, features);
    EXPECT_FALSE(features._3DNOW);
    EXPECT_FALSE(features.EX_3DNOW);
    EXPECT_FALSE(features.EX_MMX);
    EXPECT_TRUE(features.SIMD);

    // The decoding keeps the rule also for a record that holds the leaf.
    FeatureFlags fromRecord;
    ReadFeatures(recordOf({{0x80000000u, {0x03020101, 0, 0, 0}}, {0x80000001u, {0, 0, 0, 0xC1400000}}}),
                 fromRecord);
    EXPECT_FALSE(fromRecord._3DNOW || fromRecord.EX_3DNOW || fromRecord.EX_MMX);

    // Reported exactly: read.
    f.processor.asked.clear();
    f.processor.leaves[0x80000000u] = {0x80000001u, 0, 0, 0};
    f.processor.leaves[0x80000001u] = {0, 0, 0, 0x80000000u};
    const CpuidRecord withLeaf = ReadCpuidRecord(f.platform);
    EXPECT_EQ(f.processor.asked, (std::vector<std::uint32_t>{0, 1, 2, 0x80000000u, 0x80000001u}));
    ReadFeatures(withLeaf, features);
    EXPECT_TRUE(features._3DNOW);
}

TEST(FeatureLines, PublishedOrderWithYesNo) {
    FeatureFlags f;
    f.FPU = f.MMX = f.SIMD = f.EX_3DNOW = true;
    std::vector<std::string> lines = {"left over"};
    FeatureLines(f, true, lines);
    const std::vector<std::string> expected = {
        "3D Now! extensions: No",
        "Enhanced 3D Now! extensions: Yes",
        "Enhanced MMX extensions: No",
        "SIMD instructions: Yes",
        "Serial number: No",
        "FXSAVE/FXRSTOR instruction: No",
        "MMX extensions: Yes",
        "36bit Page Size Extension: No",
        "Page Attribute Table: No",
        "CMOVcc (+FCMOVcc/F(U)COMI(P) opcodes: No",
        "Machine Check Architecture: No",
        "Page Global Extension: No",
        "Memory Type Range Registers: No",
        "SYSENTER/SYSEXIT extension: No",
        "Processor contains an enabled APIC: No",
        "CMPXCHG8B instruction: No",
        "Machine Check Exception: No",
        "Physical Address Extension: No",
        "Model Specific Registers: No",
        "Time Stamp Counter: No",
        "Page Size Extension: No",
        "Debugging Extension: No",
        "Virtual Mode Extension: No",
        "Built-In FPU: Yes",
    };
    EXPECT_EQ(lines, expected);

    FeatureLines(f, false, lines);  // appends without clearing
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines[24], "3D Now! extensions: No");
    EXPECT_EQ(YesNo(true), "Yes");
    EXPECT_EQ(YesNo(false), "No");
}

TEST(ReadCacheSizes, DescriptorOrdersAndValues) {
    struct Case {
        const char* name;
        std::uint32_t eax, ebx, ecx, edx;
        int l1Data, l1Code, level1, level2;
    } cases[] = {
        {"0x43, 0x08, 0x0C in EDX", 0x00000001, 0, 0, 0x000C0843, 16, 16, 0, 512},
        {"0x0A then 0x0C", 0x00000001, 0, 0, 0x00000C0A, 16, 0, 0, 0},
        {"0x0C then 0x0A", 0x00000001, 0, 0, 0x00000A0C, 8, 0, 0, 0},
        {"0x06 then 0x08 across registers", 0x00000601, 0, 0x00000008, 0, 0, 16, 0, 0},
        {"0x08 then 0x06", 0x00000801, 0x00000006, 0, 0, 0, 8, 0, 0},
        {"0x84 alone", 0x00000001, 0x00000084, 0, 0, 0, 0, 0, 1024},
        {"0x80 combined first level", 0x00000001, 0, 0x00000080, 0, 0, 0, 16, 0},
        {"0x40 after 0x43 leaves none", 0x00000001, 0, 0, 0x00004043, 0, 0, 0, 0},
        {"0x43 after 0x40", 0x00000001, 0, 0, 0x00004340, 0, 0, 0, 512},
        {"0x41", 0x00004101, 0, 0, 0, 0, 0, 0, 128},
        {"0x42", 0x00420001, 0, 0, 0, 0, 0, 0, 256},
        {"0x44", 0x44000001, 0, 0, 0, 0, 0, 0, 1024},
        {"0x45", 0x00000001, 0x45000000, 0, 0, 0, 0, 0, 2048},
        {"0x82", 0x00000001, 0, 0x00008200, 0, 0, 0, 0, 256},
        {"0x83", 0x00000001, 0, 0, 0x00830000, 0, 0, 0, 512},
        {"0x85", 0x00000001, 0, 0, 0x00000085, 0, 0, 0, 2048},
        {"unknown descriptors only", 0x76036301, 0x00F0B6FF, 0, 0x00C30000, 0, 0, 0, 0},
        // Intel: a register with bit 31 set holds no descriptors.
        {"bit 31 of EDX", 0x00000001, 0, 0, 0x8C040843, 0, 0, 0, 0},
        {"bit 31 of EBX, EDX valid", 0x00000001, 0x80000043, 0, 0x00000C08, 16, 16, 0, 0},
        {"bit 31 of EAX", 0x80084301, 0, 0, 0x0000000C, 16, 0, 0, 0},
        {"bit 31 of ECX only", 0x00000001, 0x00000041, 0x800A0644, 0, 0, 0, 0, 128},
    };
    for (const Case& c : cases) {
        const CacheSizes cache = cacheOf(leafTwo(c.eax, c.ebx, c.ecx, c.edx));
        EXPECT_EQ(cache.L1Data, c.l1Data) << c.name;
        EXPECT_EQ(cache.L1Code, c.l1Code) << c.name;
        EXPECT_EQ(cache.Level1, c.level1) << c.name;
        EXPECT_EQ(cache.Level2, c.level2) << c.name;
    }
}

TEST(ReadCacheSizes, LeafTwoOnlyWhenLeafZeroReportsIt) {
    struct Case {
        std::uint32_t maxLeaf;
        bool asked;
        int level2;
    } cases[] = {{0, false, 0}, {1, false, 0}, {2, true, 512}, {3, true, 512}};
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        // An early Pentium answers leaf 2 all the same: here with a descriptor.
        f.processor.leaves[0] = {c.maxLeaf, chars("Genu"), chars("ntel"), chars("ineI")};
        f.processor.leaves[2] = {0x00000001, 0, 0, 0x00000043};
        const CpuidRecord record = ReadCpuidRecord(f.platform);
        EXPECT_EQ(record.executions(2), c.asked ? 1 : 0) << c.maxLeaf;
        EXPECT_EQ(cacheOf(record).Level2, c.level2) << c.maxLeaf;
    }
    // A record holding leaf 2 while leaf 0 reports only leaf 1 is not decoded either.
    EXPECT_EQ(cacheOf(recordOf({{0, {1, 0, 0, 0}}, {2, {1, 0, 0, 0x43}}})).Level2, 0);
}

TEST(ReadCacheSizes, ExecutedAsOftenAsItsCountAsksDecodingTheLast) {
    struct Case {
        std::uint32_t count;  // the low byte of EAX
        int executions;
    } cases[] = {{0x00, 1}, {0x01, 1}, {0x03, 3}, {0x0A, 10}};
    for (const Case& c : cases) {
        fakes::FakePlatform f;
        f.processor.leaves[0] = {2, chars("Genu"), chars("ntel"), chars("ineI")};
        for (int i = 1; i < c.executions; ++i)
            f.processor.firstAnswers[2].push_back({c.count, 0, 0, 0x00000041u + static_cast<std::uint32_t>(i % 2)});
        f.processor.leaves[2] = {c.count, 0, 0, 0x00000043};
        const CpuidRecord record = ReadCpuidRecord(f.platform);
        EXPECT_EQ(record.executions(2), c.executions) << c.count;
        const CacheSizes cache = cacheOf(record);
        EXPECT_EQ(cache.Level2, 512) << c.count;  // the last answer's
        EXPECT_EQ(cache.L1Data, 0) << "the count 0x0A is no descriptor";
    }
}

TEST(IdentifyChip, TableBoundaries) {
    struct Case {
        int vendor, family, model, level2, type, brand;
        const char* chip;
        const char* codeName;
        int transistors;
    } cases[] = {
        {1, 6, 5, 0, 0, 0, "Celeron", "Covington (0,25µm)", 7500000},
        {1, 6, 5, 1, 0, 0, "Pentium II", "Deschutes (0,25µm)", 7500000},
        {1, 6, 5, 512, 0, 0, "Pentium II", "Deschutes (0,25µm)", 7500000},
        {1, 6, 5, 513, 0, 0, "Pentium II Xeon", "Deschutes (0.25 µm)", 7500000},
        {1, 6, 5, 1024, 0, 0, "Pentium II Xeon", "Deschutes (0.25 µm)", 7500000},
        {1, 6, 6, 0, 0, 0, "Celeron A", "Mendocino (0.25 µm)", 19000000},
        {1, 6, 6, 255, 0, 0, "Celeron A", "Mendocino (0.25 µm)", 19000000},
        {1, 6, 6, 256, 0, 0, "Pentium II PE (mobile)", "Dixon (0.25 µm)", 27400000},
        {1, 6, 7, 512, 0, 0, "Pentium III", "Katmai (0.25 µm)", 9500000},
        {1, 6, 7, 513, 0, 0, "Pentium III Xeon", "Tanner (0.25 µm)", 9500000},
        {1, 6, 3, 512, 1, 0, "Pentium II OverDrive", "Klamath (0.35 µm)", 7500000},
        {1, 6, 3, 512, 0, 0, "Pentium II", "Klamath (0.35 µm)", 7500000},
        {1, 6, 3, 512, 2, 0, "Pentium II", "Klamath (0.35 µm)", 7500000},
        {1, 6, 8, 256, 1, 0, "Pentium III E", "Coppermine (0.18 µm)", 28100000},
        {1, 6, 10, 0, 0, 0, "Pentium II", "", 0},
        {1, 6, 15, 0, 0, 0, "Pentium II", "", 0},
        {1, 7, 0, 0, 0, 1, "Celeron", "", 0},
        {1, 8, 3, 2048, 0, 1, "Celeron", "", 0},
        {1, 7, 0, 0, 0, 3, "Pentium III Xeon", "", 0},
        {1, 8, 0, 0, 0, 4, "Pentium IV", "", 0},
        {1, 8, 0, 1023, 0, 2, "Pentium III", "", 0},
        {1, 8, 0, 1024, 0, 2, "Pentium III Xeon", "", 0},
        {1, 7, 0, 1023, 0, 0, "Pentium III", "", 0},
        {1, 10, 0, 0, 0, 0, "Pentium III Xeon", "", 0},
        {1, 15, 2, 512, 0, 9, "Pentium 4", "Northwood", 0},
        {1, 0, 0, 0, 0, 0, "INTEL", "", 0},
        {1, 3, 0, 0, 0, 0, "INTEL", "", 0},
        {1, 9, 0, 0, 0, 0, "INTEL", "", 0},
        {1, 11, 0, 0, 0, 0, "INTEL", "", 0},
        {1, 14, 0, 0, 0, 0, "INTEL", "", 0},
        {1, 4, 1, 0, 0, 0, "i80486DX", "P4", 1250000},
        {1, 4, 6, 0, 0, 0, "", "", 0},
        {1, 4, 10, 0, 0, 0, "", "", 0},
        {1, 5, 3, 0, 0, 0, "Pentium", "P24T", 0},
        {1, 5, 5, 0, 0, 0, "DX4", "", 0},
        {1, 5, 8, 0, 0, 0, "Pentium MMX (mobile)", "Tillamook (0,25µm)", 4500000},
        {1, 5, 9, 0, 0, 0, "Pentium", "", 0},
        {2, 15, 14, 0, 0, 0, "", "", 0},
        {2, 15, 15, 0, 0, 0, "Athlon 64", "", 0},
        {2, 4, 7, 0, 0, 0, "Am486DX2", "P24", 1250000},
        {2, 4, 14, 0, 0, 0, "Am5x86", "X5", 1600000},
        {2, 4, 1, 0, 0, 0, "", "", 0},
        {2, 5, 3, 0, 0, 0, "K5-5k86 (PR120, PR133)", "5k86 (0.35 µm)", 4300000},
        {2, 5, 9, 0, 0, 0, "K6-III", "Sharptooth (0.25 µm)", 21300000},
        {2, 5, 13, 0, 0, 0, "K6-II+/K6-III+", "", 0},
        {2, 5, 10, 0, 0, 0, "", "", 0},
        {2, 6, 10, 0, 0, 0, "K7", "Athlon (0.25-0.18 µm)", 22000000},
        {2, 7, 0, 0, 0, 0, "AMD", "", 0},
        {3, 4, 0, 0, 0, 0, "", "", 0},
        {3, 5, 2, 0, 0, 0, "6x86 and 6x86L", "M1 (0.65 µm) and M1L (0.35 µm)", 30000000},
        {3, 6, 5, 0, 0, 0, "VIA Cyrix III", "", 0},
        {3, 6, 7, 0, 0, 0, "", "", 0},
        {3, 15, 0, 0, 0, 0, "CYRIX", "", 0},
        {4, 5, 8, 0, 0, 0, "WinChip 2x", "W2x (0.35-0.25 µm)", 59000000},
        {4, 5, 5, 0, 0, 0, "", "", 0},
        {4, 6, 7, 0, 0, 0, "IDT", "", 0},
        {5, 5, 6, 0, 0, 0, "Nx686", "HA (0,50µm)", 60000000},
        {5, 5, 1, 0, 0, 0, "", "", 0},
        {5, 4, 0, 0, 0, 0, "NEXGEN", "", 0},
        {6, 4, 2, 0, 0, 0, "U5S", "U5D and U5S", 12000000},
        {6, 4, 5, 0, 0, 0, "", "U5D and U5S", 12000000},
        {6, 5, 0, 0, 0, 0, "UMC", "", 0},
        {7, 4, 2, 0, 0, 0, "mP6", "mP6 (0.25-0.18 µm)", 36000000},
        {7, 4, 1, 0, 0, 0, "", "", 0},
        {7, 6, 0, 0, 0, 0, "RISE", "", 0},
        {0, 6, 8, 256, 0, 0, "", "", 0},  // vendor not in the table
    };
    for (const Case& c : cases) {
        const ChipIdentity chip = IdentifyChip(c.vendor, c.family, c.model, c.level2, c.type, c.brand);
        const std::string where = std::to_string(c.vendor) + "/" + std::to_string(c.family) + "/" +
                                  std::to_string(c.model) + " L2 " + std::to_string(c.level2) + " type " +
                                  std::to_string(c.type) + " brand " + std::to_string(c.brand);
        EXPECT_EQ(chip.chip, c.chip) << where;
        EXPECT_EQ(chip.codeName, c.codeName) << where;
        EXPECT_EQ(chip.transistors, c.transistors) << where;
    }
}

TEST(IdentifyChip, CodeNamesAreCodePage1252) {
    // µ is the single byte 0xB5 in the program's texts.
    EXPECT_EQ(IdentifyChip(1, 5, 4, 0, 0, 0).codeName, "P55C (0,28\xB5m)");
}

TEST(IdentifyProcessor, UnknownVendorGivesNoNames) {
    fakes::FakePlatform f;
    // Hygon Dhyana: a newer vendor of family 15 processors.
    f.processor.loadDump(
        "00000000 0000000D 6F677948 656E6975 6E65476E\n"
        "00000001 00900F01 00000800 7ED8320B 178BFBFF\n");
    const CpuIdentification id = IdentifyProcessor(ReadCpuidRecord(f.platform));
    EXPECT_EQ(id.vendor.vendorString, "HygonGenuine");
    EXPECT_EQ(id.vendor.index, 0);
    EXPECT_EQ(id.vendor.name, "");
    EXPECT_EQ(id.chip.chip, "");
    EXPECT_EQ(id.chip.codeName, "");
    EXPECT_EQ(id.chip.transistors, 0);
    EXPECT_EQ(id.signature.family, 15);
    EXPECT_EQ(id.featureLines.size(), 24u);
}

TEST(IdentifyProcessor, WithoutCpuidNothingIsExecutedAndNothingShown) {
    fakes::FakePlatform f;
    f.processor.idFlag = false;
    f.processor.loadDump("00000000 00000002 756E6547 6C65746E 49656E69\n00000001 00000686 0 0 0383F9FF\n");
    const CpuidRecord record = ReadCpuidRecord(f.platform);
    EXPECT_FALSE(record.hasCpuid);
    EXPECT_TRUE(f.processor.asked.empty());
    const CpuIdentification id = IdentifyProcessor(record);
    EXPECT_FALSE(id.hasCpuid);
    EXPECT_EQ(id.vendor.vendorString, "");
    EXPECT_EQ(id.identificationText, "");
    EXPECT_EQ(id.chip.chip, "");
    EXPECT_EQ(id.brand, "");
    EXPECT_TRUE(id.featureLines.empty());
}

TEST(ReadBrandString, OnlyWhenTheThreeLeavesAreReported) {
    const CpuidResult a{chars("AMD "), chars("Athl"), chars("on(t"), chars("m) P")};
    const CpuidResult b{chars("roce"), chars("ssor"), 0, 0};
    const CpuidResult c{0, 0, 0, 0};
    EXPECT_EQ(BrandStringFromLeaves(a, b, c), "AMD Athlon(tm) Processor");
    const CpuidResult padded{chars("    "), chars("  In"), chars("tel "), chars("    ")};
    EXPECT_EQ(BrandStringFromLeaves(padded, c, c), "Intel");
    struct Case {
        std::uint32_t maxExtended;
        const char* brand;
    } cases[] = {{0x80000004u, "AMD Athlon(tm) Processor"}, {0x80000003u, ""}, {0x00000001u, ""}};
    for (const Case& k : cases)
        EXPECT_EQ(ReadBrandString(recordOf({{0x80000000u, {k.maxExtended, 0, 0, 0}},
                                            {0x80000002u, a},
                                            {0x80000003u, b},
                                            {0x80000004u, c}})),
                  k.brand)
            << std::hex << k.maxExtended;
}

TEST(HasFdivFlaw, FalseOnThisProcessor) { EXPECT_FALSE(HasFdivFlaw()); }

}  // namespace
}  // namespace halvix::cpuid
