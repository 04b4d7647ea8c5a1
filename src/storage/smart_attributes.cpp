/*
 * Decodes the two SMART sectors into a list of rated attributes, and supplies the texts for their
 * names and states. DecodeSmart walks the value and threshold sectors in step, fills one
 * SmartAttribute per used slot and passes it to RateAttribute with the scale that fits it. The
 * result feeds the count of bad attributes, and attribute 194 also gives the temperature. Names
 * come from a table indexed by id that is built at compile time, so a lookup needs no search.
 */
#include "storage/smart_attributes.h"

#include <array>

#include "storage/bytes.h"

namespace halvix::storage {

namespace {

// 2 + 30 * 12 = 362 bytes, so the walk over the slots stays inside a 512-byte sector.
constexpr std::size_t kEntries = 30;
constexpr std::size_t kEntrySize = 12;
constexpr std::size_t kFirstEntry = 2;  // after the revision

// The Name column. Ids 0-12 and 192-209 carry the names the window has always
// shown ("Temperature Celcius" included); the others are the common names of
// today's attributes, from ATA practice and the drive makers' published
// attribute lists. Where makers give one id two meanings, the one current
// drives (SSDs above all) use is taken. Ids without a row are "Unknown".
struct AttributeName {
    std::uint8_t id;
    const char* name;
};
// Rows may stand in any order, since each is placed by its id; if an id appeared twice, the later
// row would win.
constexpr AttributeName kAttributeNames[] = {
    {0, "No Attribute Here"},
    {1, "Raw Read Error Rate"},
    {2, "Throughput Performance"},
    {3, "Spin Up Time"},
    {4, "Start/Stop Count"},
    {5, "Reallocated Sector Count"},
    {6, "Read Channel Margin"},
    {7, "Seek Error Rate"},
    {8, "Seek Time Performance"},
    {9, "Power On Count"},
    {10, "Spin Retry Count"},
    {11, "Calibration Retry Count"},
    {12, "Power Cycle Count"},
    {13, "Soft Read Error Rate"},
    {22, "Current Helium Level"},
    {160, "Uncorrectable Sectors"},
    {161, "Valid Spare Blocks"},
    {163, "Initial Invalid Blocks"},
    {164, "Total Erase Count"},
    {165, "Maximum Erase Count"},
    {166, "Minimum Erase Count"},
    {167, "Average Erase Count"},
    {168, "SATA PHY Error Count"},
    {169, "Remaining Life"},
    {170, "Available Reserved Space"},
    {171, "Program Fail Count"},
    {172, "Erase Fail Count"},
    {173, "Wear Leveling Count"},
    {174, "Unexpected Power Loss Count"},
    {175, "Power Loss Protection Failure"},
    {176, "Erase Fail Count (Chip)"},
    {177, "Wear Range Delta"},
    {178, "Used Reserved Blocks (Chip)"},
    {179, "Used Reserved Blocks Total"},
    {180, "Unused Reserved Blocks Total"},
    {181, "Program Fail Count Total"},
    {182, "Erase Fail Count Total"},
    {183, "Runtime Bad Blocks"},
    {184, "End-to-End Errors"},
    {185, "Head Stability"},
    {186, "Induced Op-Vibration Detection"},
    {187, "Reported Uncorrectable Errors"},
    {188, "Command Timeouts"},
    {189, "High Fly Writes"},
    {190, "Airflow Temperature"},
    {191, "G-Sense Error Rate"},
    {192, "Emergency Retract Cycle"},
    {193, "Load Cycle Count"},
    {194, "Temperature Celcius"},
    {195, "Hardware ECC"},
    {196, "Reallocation Event Count"},
    {197, "Current Pending Sector"},
    {198, "Off-line Uncorrectable"},
    {199, "Ultra ATA CRC Error Rate"},
    {200, "Multi Zone Error Rate"},
    {201, "Off Track Errors"},
    {202, "TA Increase Count"},
    {203, "ECC Errors"},
    {204, "Shock Count Write Ops"},
    {205, "Shock Rate Write Ops"},
    {206, "Unknown Attribute"},
    {207, "Spin High Current"},
    {208, "Spin Buzz"},
    {209, "Offline Seek Perf"},
    {210, "Successful RAIN Recoveries"},
    {211, "Vibration During Write"},
    {212, "Shock During Write"},
    {220, "Disk Shift"},
    {221, "G-Sense Error Rate"},
    {222, "Loaded Hours"},
    {223, "Load/Unload Retry Count"},
    {224, "Load Friction"},
    {225, "Load/Unload Cycle Count"},
    {226, "Load-In Time"},
    {227, "Torque Amplification Count"},
    {228, "Power-Off Retract Count"},
    {230, "Drive Life Protection Status"},
    {231, "SSD Life Left"},
    {232, "Endurance Remaining"},
    {233, "Media Wearout Indicator"},
    {234, "Average and Maximum Erase Count"},
    {235, "Good and Free Block Count"},
    {240, "Head Flying Hours"},
    {241, "Total LBAs Written"},
    {242, "Total LBAs Read"},
    {243, "Total LBAs Written Expanded"},
    {244, "Total LBAs Read Expanded"},
    {245, "Remaining Rated Write Endurance"},
    {246, "Cumulative Host Sectors Written"},
    {247, "Host Program Page Count"},
    {248, "Background Program Page Count"},
    {249, "NAND Writes (GiB)"},
    {250, "Read Error Retry Rate"},
    {251, "Minimum Spares Remaining"},
    {252, "Newly Added Bad Flash Blocks"},
    {254, "Free Fall Protection"},
};

// Indexed by id, built once from the table.
constexpr std::array<const char*, 256> kNameOfId = [] {
    std::array<const char*, 256> names{};
    // Filling first gives ids without a row a printable text instead of a null pointer.
    names.fill("Unknown");
    for (const AttributeName& n : kAttributeNames) names[n.id] = n.name;
    return names;
}();

// Ids with rules of their own: 3 and 4 may be rated on the 253 scale, 5 has a limit on its raw
// count, and 194 carries the temperature.
constexpr std::uint8_t kSpinUpTime = 3;
constexpr std::uint8_t kStartStopCount = 4;
constexpr std::uint8_t kReallocatedSectors = 5;
constexpr std::uint8_t kTemperature = 194;

}  // namespace

// The table has 256 entries, so no 8-bit id can index past its end.
const char* SmartAttributeName(std::uint8_t id) { return kNameOfId[id]; }

const char* AttributeStateText(AttributeState state) {
    switch (state) {
        case AttributeState::Ok: return "OK";
        case AttributeState::FailingNow: return "Failing Now";
        case AttributeState::FailedInPast: return "Failed In Past";
        case AttributeState::Warning: return "Warning";
        // Shares the "-" below with any value outside the enum.
        case AttributeState::NotRated: break;
    }
    return "-";
}

// The checks run from worst to mildest and the first match decides, so a current failure hides a
// past one. With threshold 36 and best 100 the warning limit is 36 + 32 = 68: a current value of
// 67 warns, 68 does not. A threshold above best is harmless to the formula: 140 against 100 gives
// 120, and current is already at least 140 when that line is reached.
AttributeState RateAttribute(const SmartAttribute& a, int best) {
    // An attribute without the pre-fail flag is not rated however low its values are, and a zero
    // threshold gives nothing to compare with.
    if (!a.preFail() || a.threshold == 0) return AttributeState::NotRated;
    const int threshold = a.threshold;
    if (a.current < threshold) return AttributeState::FailingNow;
    // Here current has recovered, but the lowest value the drive recorded had fallen below the
    // threshold.
    if (a.worst < threshold) return AttributeState::FailedInPast;
    // Within the lower half between threshold and best; C++ division truncates toward zero.
    if (a.current < threshold + (best - threshold) / 2) return AttributeState::Warning;
    // Reallocated sectors can warn while the normalized value still looks good: a raw count of 501
    // warns, 500 does not.
    if (a.id == kReallocatedSectors && a.raw > 500) return AttributeState::Warning;
    return AttributeState::Ok;
}

SmartReport DecodeSmart(SectorView values, SectorView thresholds) {
    SmartReport report;
    for (std::size_t i = 0; i < kEntries; ++i) {
        // The same slot index is used in both sectors, so skipped slots must still advance i or
        // values and thresholds would no longer match.
        const std::uint8_t* v = values.data() + kFirstEntry + i * kEntrySize;
        const std::uint8_t* t = thresholds.data() + kFirstEntry + i * kEntrySize;
        // Empty slots (id 0) may lie between attributes: they are skipped, not an end.
        if (v[0] == 0) continue;
        SmartAttribute a;
        a.id = v[0];
        a.flags = get16(v + 1);
        a.current = v[3];
        a.worst = v[4];
        // The raw value takes bytes 5 to 10 of the entry, lowest byte first.
        a.raw = getLittleEndian(v + 5, 6);
        a.threshold = t[1];
        // Drives that report spin-up time or start/stop count on a 253 scale
        // rate that attribute against 253; the others keep 100.
        const int best = (a.id == kSpinUpTime || a.id == kStartStopCount) && a.current > 230 ? 253 : 100;
        // The rating reads id, flags, current, worst, raw and threshold, so it must come after all
        // of them are set. For spin-up time at 240 with threshold 21, best is 253 and the warning
        // limit is 21 + 116 = 137; on the 100 scale it would be 60.
        a.state = RateAttribute(a, best);
        // Warnings are not counted as bad.
        if (a.state == AttributeState::FailingNow || a.state == AttributeState::FailedInPast) ++report.badAttributes;
        // Only the lowest raw byte is taken as the temperature; the full six bytes stay in raw. If
        // several slots carry this id, the last one sets the temperature.
        if (a.id == kTemperature) report.temperature = static_cast<int>(v[5]);
        report.attributes.push_back(a);
    }
    return report;
}

}  // namespace halvix::storage
