/*
 * Turns code page bytes into JSON texts and back, and a whole JSON question into a lookup key.
 * Codec::text picks the form by content and code page, and textOf reads back every form that text
 * writes. canonical reduces texts to those same bytes, so a question keeps one key whether a text
 * came as a plain string or as a hex object. Malformed hex throws halvix::Error rather than giving
 * a partial result.
 */
#include "capture/capture_codec.h"

#include "common/error.h"

namespace halvix::capture {

namespace {

bool isAscii(std::string_view s) {
    // The cast matters where char is signed: 0xE9 would be negative there and pass as ASCII.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Codec SystemCodec(platform::Locale& locale) {
    // The lambda holds a reference, so the locale must outlive this codec and its copies.
    return Codec(locale.ansiCodePage(), [&locale](std::string_view text) { return locale.ansiToUtf8(text); });
}

std::string HexOf(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::string HexOf(std::string_view bytes) {
    return HexOf(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> BytesOfHex(std::string_view hex) {
    // Checked first, so that hex[2 * i + 1] stays within the string; an empty string gives no
    // bytes.
    if (hex.size() % 2 != 0) throw Error("Capture: a hex string of odd length");
    std::vector<std::uint8_t> out(hex.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = hexDigit(hex[2 * i]);
        const int lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) throw Error("Capture: a hex string holds a character that is not a hex digit");
        out[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return out;
}

Json Codec::text(std::string_view bytes) const {
    if (isAscii(bytes)) return std::string(bytes);
    if (codePage_ == 1252) return Cp1252ToUtf8(bytes);
    Json both = Json::object();
    if (auto utf8 = text::AnsiToUtf8(codePage_, bytes, toUtf8_)) both["text"] = *std::move(utf8);
    both["hex"] = HexOf(bytes);
    return both;
}

std::string Codec::textOf(const Json& value) const {
    // The bytes win over a "text" beside them, which is not read here, so editing that "text"
    // alone changes nothing.
    if (value.is_object() && value.contains("hex")) {
        const auto raw = BytesOfHex(value.at("hex").get_ref<const std::string&>());
        return std::string(raw.begin(), raw.end());
    }
    if (!value.is_string()) throw Error("Capture: a text is neither a string nor a {\"hex\"} object");
    const auto& s = value.get_ref<const std::string&>();
    if (isAscii(s)) return s;
    if (codePage_ == 1252) {
        if (auto bytes = Utf8ToCp1252(s)) return *bytes;
        throw Error("Capture: the text \"" + s + "\" holds a character that code page 1252 lacks");
    }
    // Only code page 1252 has a way back from UTF-8 here, so under any other a plain string must
    // be ASCII.
    throw Error("Capture: the text \"" + s + "\" is not ASCII and has no \"hex\" bytes for code page " +
                std::to_string(codePage_));
}

std::vector<std::uint8_t> Codec::bytesOf(const Json& value) {
    if (!value.is_string()) throw Error("Capture: bytes are not a hex string");
    return BytesOfHex(value.get_ref<const std::string&>());
}

std::string Codec::canonical(const Json& value) const {
    // Written straight into one string, not built as a document and dumped: a
    // capture of a large machine has a hundred thousand questions. Texts and
    // names carry their length, every value ends in ',', so no two questions
    // share a key.
    struct Writer {
        const Codec& codec;
        std::string out;
        void counted(std::string_view bytes) {
            out += std::to_string(bytes.size());
            out += ':';
            out += bytes;
        }
        void write(const Json& v) {
            if (v.is_string() && isAscii(v.get_ref<const std::string&>())) {
                out += 's';
                counted(v.get_ref<const std::string&>());
            } else if (v.is_string() || (v.is_object() && v.contains("hex") && v.size() <= 2)) {
                out += 's';
                counted(codec.textOf(v));
            } else if (v.is_object()) {
                out += '{';
                // Json sorts its members by name, so the order they were set in does not alter the
                // key. {"a": "xy"} becomes {1:as2:xy,},
                for (auto it = v.begin(); it != v.end(); ++it) {
                    counted(it.key());
                    write(it.value());
                }
                out += '}';
            } else if (v.is_array()) {
                out += '[';
                for (const auto& e : v) write(e);
                out += ']';
            } else {
                // Numbers, booleans and null. 5 dumps alike whether held as signed or unsigned, so
                // a recorded and a parsed number give one key.
                out += v.dump();
            }
            out += ',';
        }
    };
    Writer writer{*this, {}};
    writer.write(value);
    return std::move(writer.out);
}

}  // namespace halvix::capture
