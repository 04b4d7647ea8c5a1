// A platform that answers every question from a capture. A question that the
// capture does not hold gets the answer of a thing that is not there: no key,
// no value, no device, a failed query, zero counts; nothing is made up. What
// would start a program or change a setting does nothing and reports failure.
#pragma once

#include "capture/captured_platform.h"

namespace halvix::capture {

// The document and its index, made before the platform that reads them.
struct CaptureDocument {
    explicit CaptureDocument(Json doc) : document(std::move(doc)), index(document) {}
    Json document;  // the index points into it
    CaptureIndex index;
};

class ReplayingPlatform : private CaptureDocument, public CapturedPlatform {
public:
    // Throws halvix::Error when `capture` is not a capture this program reads.
    // `files`: the user's own files, as for CapturedPlatform.
    explicit ReplayingPlatform(Json capture, platform::Devices* files = nullptr)
        : CaptureDocument(std::move(capture)), CapturedPlatform(index, files) {}
};

}  // namespace halvix::capture
