// libFuzzer target for opening and replaying a capture: the full gathering
// or one output (text, CSV, HTML, JSON, each plain or private) over a
// capture that a stranger may have made. Input: a first byte that chooses the
// mode, a second that chooses the output, then
//   odd:  the bytes of a capture file, opened as the program opens one;
//   even: edits applied to a committed capture (answers replaced, removed,
//         retyped, resized, records repeated or dropped), five bytes each.
// The program's own refusal (halvix::Error) is an answer; any other exception,
// a crash or a sanitizer report is a fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/capture_run.h"
#include "capture/capture_file.h"
#include "common/error.h"

namespace {

namespace app = halvix::app;
using halvix::capture::Json;

const Json& committedCapture() {
    static const Json doc = [] {
        const char* path = std::getenv("HALVIX_FUZZ_CAPTURE");
        std::ifstream in(path ? path : "capture.json", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return Json::parse(s.str());
    }();
    return doc;
}

// A value of the kind `kind` chooses, sized by `n`: what a careless or
// hostile writer could have put where an answer belongs.
Json madeUp(std::uint8_t kind, std::uint8_t n) {
    switch (kind % 12) {
        case 0: return nullptr;
        case 1: return n % 2 == 0;
        case 2: return static_cast<std::int64_t>(n) - 128;
        case 3: return std::uint64_t{0xFFFFFFFFFFFFFFFFull} - n;
        case 4: return 1.5 * n;
        case 5: return std::string(n, 'a');
        case 6: return std::string(2u * n, 'f');  // hex bytes of 0xff
        case 7: return std::string(2u * n + 1, '0');  // hex of odd length
        case 8: return Json::array();
        case 9: return Json::object();
        case 10: return Json::array({Json::array({"x", nullptr}), n});
        default: {  // a text outside code page 1252, beside bytes that are no hex
            std::string cyrillic;
            for (int i = 0; i < n; ++i) cyrillic += "\xd0\x96";
            return Json{{"text", cyrillic}, {"hex", "zz"}};
        }
    }
}

// Changes `value` in place as one edit says.
void edit(Json& value, std::uint8_t how, std::uint8_t kind, std::uint8_t n) {
    switch (how % 6) {
        case 0: value = madeUp(kind, n); return;
        case 1:  // retyped: a number as a text, a text as a number, a record as a list
            value = value.is_number() ? Json(value.dump()) : value.is_string() ? Json(n) : Json::array({value});
            return;
        case 2:  // resized
            if (value.is_string()) {
                std::string s = value.get<std::string>();
                // Doubled up to a megabyte: a file that large is refused before it is read.
                value = n % 2 || s.size() > (1u << 20) ? s.substr(0, s.size() / 2) : s + s;
            } else if (value.is_array() && !value.empty()) {
                if (n % 2) value.erase(value.size() - 1);
                else value.push_back(value.back());
            }
            return;
        case 3:  // one member of a record replaced or removed
            if (value.is_object() && !value.empty()) {
                auto it = value.begin();
                std::advance(it, n % value.size());
                if (kind % 2) value.erase(it);
                else *it = madeUp(kind / 2, n);
            }
            return;
        case 4:
            if (value.is_array() && !value.empty()) edit(value[n % value.size()], kind, n, kind);
            return;
        default:
            if (value.is_object() && !value.empty()) edit(value.begin().value(), kind, n, kind);
            return;
    }
}

// More edits than this only make a run slower: each can copy the records.
constexpr std::size_t kMaxEdits = 256;

Json edited(const std::uint8_t* data, std::size_t size) {
    Json doc = committedCapture();
    Json& records = doc["records"];
    size = std::min(size, 5 * kMaxEdits);
    for (std::size_t i = 0; i + 5 <= size && !records.empty(); i += 5) {
        const std::size_t at = (data[i + 1] | (data[i + 2] << 8)) % records.size();
        const std::uint8_t op = data[i], kind = data[i + 3], n = data[i + 4];
        switch (op % 8) {
            case 0: records.erase(at); break;
            case 1: records.insert(records.begin() + static_cast<std::ptrdiff_t>(at), records[at]); break;
            case 2: edit(records[at]["answer"], kind, kind >> 4, n); break;
            case 3: records[at].erase("answer"); break;
            case 4: records[at]["times"] = madeUp(kind, n); break;
            case 5: if (records[at].contains("args")) edit(records[at]["args"], kind, kind >> 4, n); break;
            case 6: records[at]["call"] = madeUp(kind, n); break;
            default: doc[n % 2 ? "version" : "codePage"] = madeUp(kind, n); break;
        }
    }
    return doc;
}

// One of the outputs per run, chosen by `which`, so that runs stay short:
// each format plain and private, or the full gathering of /CAPTURE.
void oneOutput(const std::string& bytes, std::uint8_t which) {
    using namespace halvix::capture;
    const auto replay = OpenCaptureBytes(bytes, "fuzz.json", nullptr);
    if (which % 9 == 8) {
        app::GatherEverything(replay->platform());
        return;
    }
    const app::ReportFormat formats[] = {app::ReportFormat::Text, app::ReportFormat::Csv, app::ReportFormat::Html, app::ReportFormat::Json};
    app::SummaryReport(replay->platform(), formats[which % 4], which % 8 >= 4);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::string bytes;
    if (data[0] & 1) bytes.assign(reinterpret_cast<const char*>(data + 2), size - 2);
    else bytes = edited(data + 2, size - 2).dump(-1, ' ', false, Json::error_handler_t::replace);
    try {
        oneOutput(bytes, data[1]);
    } catch (const halvix::Error&) {
        // Refused with a message: what the program shows in its error box.
    }
    return 0;
}
