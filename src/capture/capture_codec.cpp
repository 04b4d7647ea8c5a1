#include "capture/capture_codec.h"

#include "common/error.h"

namespace halvix::capture {

namespace {

// Code page 1252's bytes 0x80 to 0x9F; 0 where the code page defines nothing
// (the byte then stands for the C1 control of its own value).
constexpr char32_t kHigh1252[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t decode1252(unsigned char b) {
    if (b >= 0x80 && b < 0xA0 && kHigh1252[b - 0x80] != 0) return kHigh1252[b - 0x80];
    return b;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One code point from `s` at `i`; nullopt on malformed UTF-8.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int more = 0;
    char32_t c = 0;
    if ((b & 0xE0) == 0xC0) {
        more = 1;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        more = 2;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        more = 3;
        c = b & 0x07;
    } else {
        return std::nullopt;
    }
    for (int k = 0; k < more; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

bool isAscii(std::string_view s) {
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

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes) appendUtf8(out, decode1252(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = nextUtf8(utf8, i);
        if (!c) return std::nullopt;
        if (*c < 0x80 || (*c >= 0xA0 && *c < 0x100)) {
            out += static_cast<char>(*c);
            continue;
        }
        bool found = false;
        for (int k = 0; k < 32; ++k) {
            const char32_t mapped = kHigh1252[k] != 0 ? kHigh1252[k] : static_cast<char32_t>(0x80 + k);
            if (mapped == *c) {
                out += static_cast<char>(0x80 + k);
                found = true;
                break;
            }
        }
        if (!found) return std::nullopt;
    }
    return out;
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
    if (toUtf8_) both["text"] = toUtf8_(bytes);
    both["hex"] = HexOf(bytes);
    return both;
}

std::string Codec::textOf(const Json& value) const {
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
    throw Error("Capture: the text \"" + s + "\" is not ASCII and has no \"hex\" bytes for code page " +
                std::to_string(codePage_));
}

std::vector<std::uint8_t> Codec::bytesOf(const Json& value) {
    if (!value.is_string()) throw Error("Capture: bytes are not a hex string");
    return BytesOfHex(value.get_ref<const std::string&>());
}

std::string Codec::canonical(const Json& value) const {
    struct Walk {
        const Codec& codec;
        Json operator()(const Json& v) const {
            if (v.is_string() || (v.is_object() && v.contains("hex") && v.size() <= 2))
            {
                std::string key(1, 's');
                key += HexOf(codec.textOf(v));
                return key;
            }
            if (v.is_object()) {
                Json out = Json::object();
                for (auto it = v.begin(); it != v.end(); ++it) out[it.key()] = (*this)(it.value());
                return out;
            }
            if (v.is_array()) {
                Json out = Json::array();
                for (const auto& e : v) out.push_back((*this)(e));
                return out;
            }
            return v;
        }
    };
    return Walk{*this}(value).dump();
}

}  // namespace halvix::capture
