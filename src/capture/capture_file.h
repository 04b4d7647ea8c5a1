// Opening a capture file that anyone may have sent: read within a bound,
// parsed within a nesting depth, checked as a capture, or refused with a
// message that names the file and what is wrong with it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "capture/replaying_platform.h"
#include "platform/devices.h"

namespace halvix::capture {

// A machine with 5,000 installed programs makes a capture of 16 MB; the parsed
// document and its index take about eight times the file.
constexpr std::size_t kCaptureFileLimit = 32u * 1024 * 1024;
// A capture nests six deep; anything much deeper is not one.
constexpr int kCaptureNestingLimit = 32;

// How deep the arrays and objects of a JSON text nest, counted before it is
// parsed: the walks over a parsed document recurse.
int NestingDepth(std::string_view json);

// The replaying platform of the capture in `path`, read through `files`, which
// are also its user's files. Throws halvix::Error "The capture PATH cannot be
// opened: WHY".
std::unique_ptr<ReplayingPlatform> OpenCapture(platform::Devices& files, const std::string& path);

// The same over bytes already read; `path` names them in the message.
std::unique_ptr<ReplayingPlatform> OpenCaptureBytes(std::string_view bytes, const std::string& path,
                                                    platform::Devices* files);

// Whether the file's first bytes say it is a capture: a file given alone on
// the command line or dropped on the window opens as one only then.
bool LooksLikeCapture(platform::Devices& files, const std::string& path);

}  // namespace halvix::capture
