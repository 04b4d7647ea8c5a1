#include "report/preview_commands.h"

namespace halvix::report {

namespace {

using H = PreviewHandlers;
// Identifier, name, the button, no short-cut, its caption; what it runs.
const Command<H> kCommands[] = {
    {{cmd::ZoomIn, "ZoomIn", {"ZoomIn1"}, nullptr, "Zoom In"}, &H::ZoomIn},
    {{cmd::ZoomOut, "ZoomOut", {"ZoomOut1"}, nullptr, "Zoom Out"}, &H::ZoomOut},
    {{cmd::FitWholePage, "FitWholePage", {"WholePage1"}, nullptr, "Whole Page"}, &H::FitWholePage},
    {{cmd::PriorPage, "PriorPage", {"PriorPage1"}, nullptr, "<"}},
    {{cmd::NextPage, "NextPage", {"NextPage1"}, nullptr, ">"}},
    {{cmd::PrintReport, "PrintReport", {"Print1"}, nullptr, "Print"}, &H::PrintReport},
    {{cmd::Close, "Close", {"Close1"}, nullptr, "Close"}, &H::Close},
};

}  // namespace

std::span<const Command<PreviewHandlers>> PreviewCommands() { return kCommands; }

}  // namespace halvix::report
