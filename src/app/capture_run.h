// "/CAPTURE file": one full gathering (the summary's Refresh and every detail
// window's model, without windows) through a recording platform, written as
// the capture file. The replay side: the summary's outputs as the Windows
// program writes them, computed over any platform (a replaying one).
#pragma once

#include <string>
#include <vector>

#include "app/startup.h"
#include "app/summary_output.h"
#include "capture/capture_codec.h"
#include "platform/platform.h"

namespace halvix::app {

// Row errors and detail models that failed, one line each; the gathering
// goes on after each.
std::vector<std::string> GatherEverything(platform::Platform& platform);

// As the unattended mode: the Windows 95 refusal, a line per error, exit code
// 1 when anything went wrong; the capture is written even then. With
// `hidePersonalData` the identifiers are filtered out of every answer.
app::UnattendedResult RunCapture(platform::Platform& real, const std::string& file, const capture::Codec& codec,
                                 bool hidePersonalData = false);

// The summary's outputs as the Windows program writes them, over any platform
// (a replaying one): the one producer of every output.
using app::ReportFormat;
using app::ReportOutput;
using app::SummaryReport;

}  // namespace halvix::app
