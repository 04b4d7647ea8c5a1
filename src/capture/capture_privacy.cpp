#include "capture/capture_privacy.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "hardware/disk_info.h"

namespace halvix::capture {

namespace {

// One numbering of placeholders over the whole file, whichever form of an
// identifier (its bytes, its UTF-8, a user folder in a question) comes first.
struct Filters {
    privacy::OutputFilter& bytes;  // over the code page's bytes
    privacy::OutputFilter& utf8;   // over the file's UTF-8 texts
    std::set<std::string> macHex;  // "02fc00000001"
    std::set<std::string> serials; // as shown: "1A2B-3C4D"
    // Serials with their entries in the filter, looked for in raw device answers.
    std::vector<std::pair<std::string, std::size_t>> serialBytes;
};

bool isWordByte(std::uint8_t b) { return std::isalnum(b) != 0 || b >= 0x80; }

// Swaps the bytes of every 16-bit word from `first` on; done twice, nothing changed.
void swapWords(std::vector<std::uint8_t>& bytes, std::size_t first) {
    for (std::size_t i = first; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
}

// A serial in the bytes of a device's answer, where it stands alone: in
// reading order (a SCSI serial page) or as an ATA string, whose words hold
// their first character in the high byte (IDENTIFY words 10-19), at either
// word alignment. It becomes its placeholder, as long as the serial and the
// blanks beside it that it needs, so that every field keeps its place and the replay shows
// the placeholder where the serial was.
void hideSerialInBytes(std::vector<std::uint8_t>& bytes, const std::string& serial,
                       const std::function<std::string()>& placeholderOf) {
    if (serial.empty() || serial.size() > bytes.size()) return;
    for (int view = 0; view < 3; ++view) {
        if (view > 0) swapWords(bytes, static_cast<std::size_t>(view - 1));
        for (std::size_t i = 0; i + serial.size() <= bytes.size(); ++i) {
            if (!std::equal(serial.begin(), serial.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i),
                            [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
                continue;
            std::size_t end = i + serial.size();
            if ((i > 0 && isWordByte(bytes[i - 1])) || (end < bytes.size() && isWordByte(bytes[end]))) continue;
            const std::string placeholder = placeholderOf();
            std::size_t start = i;
            while (end < bytes.size() && end - start < placeholder.size() && bytes[end] == ' ') ++end;
            while (start > 0 && end - start < placeholder.size() && bytes[start - 1] == ' ') --start;
            std::string mark = placeholder;
            if (mark.size() > end - start) mark = mark.substr(0, end - start - 1) + ">";
            mark.resize(end - start, ' ');
            std::copy(mark.begin(), mark.end(), bytes.begin() + static_cast<std::ptrdiff_t>(start));
            i = end - 1;
        }
        if (view > 0) swapWords(bytes, static_cast<std::size_t>(view - 1));
    }
}

std::string hexDigitsOf(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (std::isxdigit(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8Of(const Codec& codec, const std::string& bytes) {
    const Json j = codec.text(bytes);
    if (j.is_string()) return j.get<std::string>();
    // A multi-byte code page without the system's conversion: the bytes are matched as they are.
    return j.contains("text") ? j.at("text").get<std::string>() : bytes;
}

// UTF-16LE of a code page text, byte by byte: what a wide name holds.
std::string wideOf(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        out += c;
        out += '\0';
    }
    return out;
}

void walk(OrderedJson& node, Filters& f) {
    if (node.is_string()) {
        node = f.utf8.value(node.get_ref<const std::string&>());
        return;
    }
    if (node.is_array()) {
        for (OrderedJson& item : node) walk(item, f);
        return;
    }
    if (!node.is_object()) return;
    // A text with its raw bytes beside it: both changed together.
    if (node.contains("text") && node.at("text").is_string() && (node.contains("hex") || node.contains("exact"))) {
        const std::string before = node.at("text").get<std::string>();
        const std::string after = f.utf8.value(before);
        if (after != before) {
            node["text"] = after;
            if (node.contains("hex") && node.at("hex").is_string()) {
                const auto raw = BytesOfHex(node.at("hex").get<std::string>());
                node["hex"] = HexOf(f.bytes.value(std::string(raw.begin(), raw.end())));
            }
            if (node.contains("exact")) {
                const auto codePage = Utf8ToCp1252(after);
                node["exact"] = HexOf(wideOf(codePage ? *codePage : after));
            }
        }
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        OrderedJson& value = it.value();
        if (it.key() == "address" && value.is_string() && f.macHex.count(value.get<std::string>())) {
            value = std::string(value.get<std::string>().size(), '0');
        } else if ((it.key() == "out" || it.key() == "data" || it.key() == "record") && value.is_string() &&
                   !f.serialBytes.empty()) {
            std::vector<std::uint8_t> bytes;
            try {
                bytes = BytesOfHex(value.get<std::string>());
            } catch (const Error&) {
                walk(value, f);
                continue;
            }
            for (const auto& [serial, entry] : f.serialBytes)
                hideSerialInBytes(bytes, serial, [&f, entry = entry] { return f.bytes.placeholderOf(entry); });
            value = HexOf(bytes);
        } else if (it.key() == "serialNumber" && value.is_number_unsigned() &&
                   f.serials.count(hardware::VolumeSerialText(value.get<std::uint32_t>()))) {
            value = 0;
        } else {
            walk(value, f);
        }
    }
}

}  // namespace

void FilterCapture(OrderedJson& document, const privacy::PrivacyFilter& filter) {
    const Codec codec(document.value("codePage", 1252u));
    using Entry = privacy::PrivacyFilter::Entry;
    const privacy::PrivacyFilter utf8 = filter.converted([&codec](const Entry& e) { return utf8Of(codec, e.value); });
    const privacy::PrivacyFilter folders = filter.converted([&codec](const Entry& e) {
        return e.kind == privacy::IdentifierKind::UserFolder ? utf8Of(codec, e.value) : std::string();
    });
    privacy::OutputFilter bytesOut(filter);
    privacy::OutputFilter utf8Out(utf8, bytesOut);
    privacy::OutputFilter foldersOut(folders, bytesOut);
    Filters f{bytesOut, utf8Out, {}, {}, {}};
    for (std::size_t i = 0; i < filter.entries().size(); ++i) {
        const Entry& e = filter.entries()[i];
        if (e.kind == privacy::IdentifierKind::MacAddress) f.macHex.insert(hexDigitsOf(e.value));
        if (e.kind == privacy::IdentifierKind::Serial) {
            f.serials.insert(e.value);
            f.serialBytes.emplace_back(e.value, i);
        }
    }
    if (!document.contains("records")) return;
    // The questions are the program's own words ("root\\cimv2" stays, whoever the user
    // is), except for the paths it took from an answer: those change as the answer did.
    Filters inQuestions{bytesOut, foldersOut, {}, {}, {}};
    for (OrderedJson& record : document["records"]) {
        if (record.contains("args")) walk(record["args"], inQuestions);
        if (record.contains("answer")) walk(record["answer"], f);
    }
}

}  // namespace halvix::capture
