// The privacy filter over a capture: every identifier the filter holds is
// replaced in the recorded answers, in their texts and in the raw bytes that
// hold the same text, so that the capture still replays.
#pragma once

#include "capture/capture_codec.h"
#include "privacy/privacy_filter.h"

namespace halvix::capture {

// Texts get the filter's placeholders. Raw bytes beside a text get the same
// text's bytes. Serials in the raw bytes of device answers (ATA IDENTIFY
// strings, byte-swapped) become their placeholder at the same length. Answers that are numbers or fixed-size bytes (a volume serial,
// an adapter address) cannot take a placeholder: they become zero, which the
// program shows as the absence of the identifier.
void FilterCapture(OrderedJson& document, const privacy::PrivacyFilter& filter);

}  // namespace halvix::capture
