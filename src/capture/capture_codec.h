// How a capture writes the system's answers as JSON: texts, which the system
// gives in its ANSI code page, as UTF-8; bytes as lower-case hex. A text that
// the code page's table here cannot carry both ways keeps its raw bytes beside
// the UTF-8 (an object {"text", "hex"}), so nothing is lost on any system.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/json_text.h"
#include "platform/locale.h"

namespace halvix::capture {

using Json = nlohmann::json;
// What a capture file is written as: its fields in a reader's order.
using OrderedJson = nlohmann::ordered_json;

constexpr const char* kCaptureFormat = "halvix-capture";
constexpr int kCaptureVersion = 1;

// Code page 1252 <-> UTF-8. The five bytes that 1252 leaves undefined map to
// the C1 controls of the same value, as the system's own conversion does, so
// every byte string goes to UTF-8 and back unchanged. Encoding fails (nullopt)
// on a character that the code page lacks or on malformed UTF-8.
using text::Cp1252ToUtf8;
using text::Utf8ToCp1252;

std::string HexOf(std::span<const std::uint8_t> bytes);
std::string HexOf(std::string_view bytes);
// Throws halvix::Error on an odd length or a character that is not a hex digit.
std::vector<std::uint8_t> BytesOfHex(std::string_view hex);

class Codec;
// The codec of the system the platform's locale answers for: its code page,
// converted by the system's own conversion.
Codec SystemCodec(platform::Locale& locale);

class Codec {
public:
    // A text beside its bytes is in UTF-8 by the code page's table, else by
    // `toUtf8` (the Windows side passes the system's conversion); with neither,
    // such texts are written as their bytes only.
    explicit Codec(std::uint32_t codePage, std::function<std::string(std::string_view)> toUtf8 = {})
        : codePage_(codePage), toUtf8_(std::move(toUtf8)) {}

    std::uint32_t codePage() const { return codePage_; }

    Json text(std::string_view bytes) const;
    // The code page bytes of a text written by text(); throws halvix::Error
    // when the JSON is neither form or holds a character the code page lacks.
    std::string textOf(const Json& value) const;

    static Json bytes(std::span<const std::uint8_t> bytes) { return HexOf(bytes); }
    static Json bytes(std::string_view bytes) { return HexOf(bytes); }
    static std::vector<std::uint8_t> bytesOf(const Json& value);

    // The same question asked twice must give the same key, whichever form
    // its texts took: every text becomes its code page bytes.
    std::string canonical(const Json& value) const;

private:
    std::uint32_t codePage_;
    std::function<std::string(std::string_view)> toUtf8_;
};

}  // namespace halvix::capture
