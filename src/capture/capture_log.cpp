/*
 * Records questions with their answers and finds the answers again. Both sides build their keys
 * with keyWith, so a question matches on replay only if interface, call and canonical arguments
 * agree. CaptureLog folds an unchanged answer into a "times" count, and CaptureIndex unfolds that
 * count as it is asked. The order of answers is kept per question, not across different questions.
 */
#include "capture/capture_log.h"

#include "common/error.h"
#include "common/version.h"

namespace halvix::capture {

namespace {

std::string keyWith(const Codec& codec, std::string_view interface, std::string_view call, const Json& args) {
    std::string key(interface);
    key += '\n';
    key += call;
    key += '\n';
    // Null and {} give the same key, ending in "{},", since a record without arguments is written
    // with no "args".
    key += codec.canonical(args.is_null() ? Json::object() : args);
    return key;
}

}  // namespace

void CaptureLog::record(const char* interface, const char* call, Json args, Json answer) {
    if (args.is_null()) args = Json::object();
    const std::string key = keyWith(codec_, interface, call, args);
    auto it = last_.find(key);
    // Only the question's latest answer is compared, even if other questions came between. Answers
    // A, A, B, A become three records: A with "times" 2, B, A.
    if (it != last_.end() && it->second.answer == answer) {
        // Kept as a count, not dropped: an answer given twice and then another
        // must replay as twice and then the other.
        OrderedJson& r = records_[it->second.record];
        r["times"] = (r.contains("times") ? r["times"].get<std::uint64_t>() : 1u) + 1u;
        return;
    }
    // The size before the push_back below is the index of the record about to be added.
    last_[key] = {answer, records_.size()};
    OrderedJson r = OrderedJson::object();
    r["interface"] = interface;
    r["call"] = call;
    if (!args.empty()) r["args"] = OrderedJson(args);
    r["answer"] = OrderedJson(answer);
    records_.push_back(std::move(r));
}

OrderedJson CaptureLog::document() const {
    OrderedJson doc = OrderedJson::object();
    doc["format"] = kCaptureFormat;
    doc["version"] = kCaptureVersion;
    doc["generator"] = version::Generator();
    doc["codePage"] = codec_.codePage();
    doc["records"] = records_;
    return doc;
}

namespace {

Codec codecOf(const Json& doc) {
    if (!doc.is_object() || !doc.contains("format") || doc.at("format") != kCaptureFormat)
        throw Error("This is not a capture: \"format\" is not \"" + std::string(kCaptureFormat) + "\"");
    if (!doc.contains("version") || !doc.at("version").is_number_integer())
        throw Error("The capture has no version number");
    if (doc.at("version").get<int>() != kCaptureVersion)
        throw Error(std::string("The capture's version ")
                        .append(doc.at("version").dump())
                        .append(" is not one this program reads (")
                        .append(std::to_string(kCaptureVersion))
                        .append(")"));
    if (!doc.contains("codePage") || !doc.at("codePage").is_number_integer() || doc.at("codePage").get<long long>() < 0)
        throw Error("The capture has no code page");
    // This codec gets no system conversion; textOf and canonical, which build the keys, do not use
    // one.
    return Codec(doc.at("codePage").get<std::uint32_t>());
}

}  // namespace

// codecOf runs first and establishes that the document is an object. The index stores pointers
// into the document, which must therefore outlive it and stay unchanged.
CaptureIndex::CaptureIndex(const Json& document) : codec_(codecOf(document)) {
    if (!document.contains("records") || !document.at("records").is_array())
        throw Error("The capture has no list of records");
    answers_.reserve(document.at("records").size());
    std::size_t n = 0;
    for (const Json& r : document.at("records")) {
        ++n;
        if (!r.is_object() || !r.contains("interface") || !r.at("interface").is_string() || !r.contains("call") ||
            !r.at("call").is_string() || !r.contains("answer"))
            throw Error(std::string("Capture record ").append(std::to_string(n)).append(" lacks its interface, call or answer"));
        // A named object lets args bind by reference in both cases, so no arguments are copied.
        static const Json kNone = Json::object();
        const Json& args = r.contains("args") ? r.at("args") : kNone;
        std::uint64_t times = 1;
        if (r.contains("times")) {
            // Zero must be refused: answer() counts up before it compares, so it would never get
            // past such a record.
            if (!r.at("times").is_number_unsigned() || r.at("times").get<std::uint64_t>() < 1)
                throw Error(std::string("Capture record ").append(std::to_string(n)).append(" has a bad count of times"));
            times = r.at("times").get<std::uint64_t>();
        }
        Answers& answers = answers_[keyWith(codec_, r.at("interface").get_ref<const std::string&>(),
                                            r.at("call").get_ref<const std::string&>(), args)];
        answers.list.push_back({&r.at("answer"), times});
    }
}

const Json* CaptureIndex::answer(const char* interface, const char* call, const Json& args) {
    auto it = answers_.find(keyWith(codec_, interface, call, args));
    if (it == answers_.end()) return nullptr;
    Answers& a = it->second;
    // The list is not empty, because the constructor adds an answer to each entry it creates.
    if (a.next >= a.list.size()) return a.list.back().answer;  // asked more often than recorded: the last again
    Answer& current = a.list[a.next];
    const Json* result = current.answer;
    // Asking uses answers up. With A twice and then B, the second call reaches 2 and moves on, the
    // third gives B, and later calls give B again.
    if (++a.given == current.times) {
        ++a.next;
        a.given = 0;
    }
    return result;
}

}  // namespace halvix::capture
