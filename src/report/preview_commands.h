// The print preview's commands as one table, sent by the buttons above the page.
#pragma once

#include <span>

#include "common/command_table.h"

namespace halvix::report {

namespace cmd {
enum : CommandNumber { ZoomIn = 100, ZoomOut, FitWholePage, PriorPage, NextPage, PrintReport, Close };
}  // namespace cmd

class PreviewHandlers {
public:
    virtual ~PreviewHandlers() = default;
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    virtual void FitWholePage() = 0;
    virtual void PrintReport() = 0;
    virtual void Close() = 0;
};

// The page buttons do nothing: the report has one page.
std::span<const Command<PreviewHandlers>> PreviewCommands();

}  // namespace halvix::report
