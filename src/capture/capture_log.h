// The capture as a list of records, each naming the interface, the call, its
// arguments and the system's answer, in the order the program asked.
// Recording: CaptureLog. Replaying: CaptureIndex, which finds the answer of a
// question by its interface, call and arguments.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "capture/capture_codec.h"

namespace halvix::capture {

class CaptureLog {
public:
    explicit CaptureLog(Codec codec) : codec_(std::move(codec)) {}
    const Codec& codec() const { return codec_; }
    // A question asked again with the same answer as the last time is not
    // written again: the replay repeats a question's last answer.
    void record(const char* interfaceName, const char* call, Json args, Json answer);
    // {"format", "version", "generator", "codePage", "records"}; a reader
    // needs no more than format, version, codePage and records.
    OrderedJson document() const;
    std::size_t size() const { return records_.size(); }

private:
    Codec codec_;
    OrderedJson records_ = OrderedJson::array();
    // Each question's last answer and where it stands in records_: the same
    // answer again counts up that record's "times" instead of a new record.
    struct Last {
        Json answer;
        std::size_t record = 0;
    };
    std::unordered_map<std::string, Last> last_;
};

class CaptureIndex {
public:
    // Throws halvix::Error when the document is not a capture of a version
    // this program reads, or a record is malformed.
    explicit CaptureIndex(const Json& document);
    const Codec& codec() const { return codec_; }
    // The answers of one question come back in the order they were recorded;
    // after the last, the last again. nullptr when the capture never heard it.
    const Json* answer(const char* interfaceName, const char* call, const Json& args);

private:
    struct Answer {
        const Json* answer;
        std::uint64_t times;  // given this often in a row
    };
    struct Answers {
        std::vector<Answer> list;
        std::size_t next = 0;   // the answer to give next
        std::uint64_t given = 0;  // how often it was given already
    };
    Codec codec_;
    std::unordered_map<std::string, Answers> answers_;
};

}  // namespace halvix::capture
