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
    virtual void ZoomIn1Click() = 0;
    virtual void ZoomOut1Click() = 0;
    virtual void WholePage1Click() = 0;
    virtual void Print1Click() = 0;
    virtual void Close1Click() = 0;
};

// The page buttons do nothing: the report has one page.
std::span<const Command<PreviewHandlers>> PreviewCommands();

}  // namespace halvix::report
