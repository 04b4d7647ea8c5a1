// SMART attribute values and thresholds (the sectors of SMART READ DATA and
// SMART READ THRESHOLDS) decoded into what the disk window shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "storage/sector.h"

namespace halvix::storage {

enum class AttributeState { NotRated, Ok, FailingNow, FailedInPast, Warning };

struct SmartAttribute {
    std::uint8_t id = 0;
    std::uint16_t flags = 0;
    std::uint8_t current = 0;
    std::uint8_t worst = 0;
    std::uint8_t threshold = 0;
    std::uint64_t raw = 0;  // six bytes, little-endian
    bool preFail() const { return (flags & 0x01) != 0; }
    bool errorRate() const { return (flags & 0x08) != 0; }
    bool eventCount() const { return (flags & 0x10) != 0; }
    AttributeState state = AttributeState::NotRated;
};

struct SmartReport {
    std::vector<SmartAttribute> attributes;  // at most 30, in sector order
    std::optional<int> temperature;          // raw byte 0 of attribute 194, when there is one
    int badAttributes = 0;                   // "Failing Now" and "Failed In Past"
};

// "Unknown" for ids outside the table.
const char* SmartAttributeName(std::uint8_t id);
// "-", "OK", "Failing Now", "Failed In Past", "Warning".
const char* AttributeStateText(AttributeState state);

// The rating of one attribute. `best` is the value a healthy disk shows: 100,
// or 253 for attributes 3 and 4 that start above 230.
AttributeState RateAttribute(const SmartAttribute& a, int best);

// Both sectors: a 2-byte revision, then 30 entries of 12 bytes. Values: id,
// flags (2), current, worst, raw (6), reserved; thresholds: id, threshold,
// reserved (10). Entry i of the thresholds belongs to entry i of the values.
// Every one of the 30 slots is read; empty slots (id 0) are skipped.
SmartReport DecodeSmart(SectorView values, SectorView thresholds);

}  // namespace halvix::storage
