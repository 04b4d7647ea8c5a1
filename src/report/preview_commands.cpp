#include "report/preview_commands.h"

namespace halvix::report {

namespace {

using H = PreviewHandlers;
// Identifier, name, the button, no short-cut, its caption; what it runs.
const Command<H> kCommands[] = {
    {{cmd::ZoomIn, "ZoomIn", {"ZoomIn1"}, nullptr, "Zoom In"}, &H::ZoomIn1Click},
    {{cmd::ZoomOut, "ZoomOut", {"ZoomOut1"}, nullptr, "Zoom Out"}, &H::ZoomOut1Click},
    {{cmd::FitWholePage, "FitWholePage", {"WholePage1"}, nullptr, "Whole Page"}, &H::WholePage1Click},
    {{cmd::PriorPage, "PriorPage", {"PriorPage1"}, nullptr, "<"}},
    {{cmd::NextPage, "NextPage", {"NextPage1"}, nullptr, ">"}},
    {{cmd::PrintReport, "PrintReport", {"Print1"}, nullptr, "Print"}, &H::Print1Click},
    {{cmd::Close, "Close", {"Close1"}, nullptr, "Close"}, &H::Close1Click},
};

}  // namespace

std::span<const Command<PreviewHandlers>> PreviewCommands() { return kCommands; }

}  // namespace halvix::report
