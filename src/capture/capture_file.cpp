/*
 * Turns a file or a block of bytes into a replaying platform, or throws one error that carries the
 * path and the reason. OpenCapture reads and hands over to OpenCaptureBytes, which tests size,
 * then nesting, then syntax, and leaves the content to the platform's constructor.
 * LooksLikeCapture is a separate, cheaper look that parses nothing and throws no refusal.
 */
#include "capture/capture_file.h"

#include <algorithm>

#include "common/error.h"

namespace halvix::capture {

namespace {

[[noreturn]] void refuse(const std::string& path, const std::string& why) {
    throw Error("The capture " + path + " cannot be opened: " + why);
}

}  // namespace

int NestingDepth(std::string_view json) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string. Brackets inside
            // strings do not count: [{"a":"]"}] has depth 2.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::unique_ptr<ReplayingPlatform> OpenCaptureBytes(std::string_view bytes, const std::string& path,
                                                    platform::Devices* files) {
    if (bytes.size() > kCaptureFileLimit)
        refuse(path, "it is larger than " + std::to_string(kCaptureFileLimit / (1024 * 1024)) + " MB");
    // Must come before the parse, while the text is still flat.
    if (NestingDepth(bytes) > kCaptureNestingLimit)
        refuse(path, "it nests deeper than " + std::to_string(kCaptureNestingLimit) + " levels");
    Json document;
    try {
        document = Json::parse(bytes);
    } catch (const Json::exception& e) {
        // nlohmann's text: "[json.exception.parse_error.101] parse error at line 1, column 1: ...";
        // a number beyond a double's range is its out_of_range.406, which is no JSON either.
        std::string what = e.what();
        const auto start = what.find("] ");
        refuse(path, "it is not JSON (" + (start == std::string::npos ? what : what.substr(start + 2)) + ")");
    }
    try {
        return std::make_unique<ReplayingPlatform>(std::move(document), files);
    } catch (const std::exception& e) {
        // Covers errors about the content, such as a wrong version, so that they name the file
        // too.
        refuse(path, e.what());
    }
}

std::unique_ptr<ReplayingPlatform> OpenCapture(platform::Devices& files, const std::string& path) {
    platform::FileError error;
    const auto bytes = files.readFile(path, kCaptureFileLimit, error);
    // Without a system message the number stands in, as in "error 5".
    if (!bytes) refuse(path, error.systemMessage.empty() ? "error " + std::to_string(error.code) : error.systemMessage);
    return OpenCaptureBytes(*bytes, path, &files);
}

bool LooksLikeCapture(platform::Devices& files, const std::string& path) {
    platform::FileError error;
    const auto start = files.readFile(path, 255, error);
    // An unreadable file is simply not a capture here; the error is dropped.
    if (!start) return false;
    // Notepad saves UTF-8 with a byte order mark, which the parser skips too.
    std::string_view head = *start;
    if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
    std::string squeezed;
    // Blanks go, so that indented and compact files match the same pattern. CaptureLog::document
    // puts "format" first, which keeps it within the bytes read.
    for (const char c : head)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') squeezed += c;
    return squeezed.rfind("{", 0) == 0 && squeezed.find("\"format\":\"halvix-capture\"") != std::string::npos;
}

}  // namespace halvix::capture
