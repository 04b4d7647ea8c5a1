// halvix-replay capture.json [--format txt|csv|html|json] [--private]
// Prints the report that the Windows program would have written on the
// captured machine, answering every question from the capture. Exit code 0,
// 1 when a row failed or the capture cannot be read, 2 on a bad command line.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/capture_run.h"
#include "capture/capture_file.h"
#include "common/error.h"

namespace {

// The command line is checked in full before the capture is opened. The parsed JSON then feeds a
// replaying platform, and the summary report is built over it in memory before any of it is
// written. The report goes to stdout and errors to stderr, so redirected output holds no messages.
constexpr const char* kUsage = "usage: halvix-replay capture.json [--format txt|csv|html|json] [--private]";

void errorLine(const std::string& line) { std::cerr << "halvix-replay: " << line << "\n"; }

}  // namespace

int main(int argc, char** argv) {
    using namespace halvix;
    std::optional<std::string> file;
    std::string format = "txt";
    bool hidePersonal = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--format" && i + 1 < argc) {
            format = argv[++i];
        } else if (arg == "--private") {
            hidePersonal = true;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage << "\n";
            return 0;
        } else if (!arg.starts_with("--") && !file) {
            file = arg;
        } else {
            errorLine(kUsage);
            return 2;
        }
    }
    if (!file) {
        errorLine(kUsage);
        return 2;
    }
    std::optional<app::ReportFormat> reportFormat;
    if (format == "txt") reportFormat = app::ReportFormat::Text;
    if (format == "csv") reportFormat = app::ReportFormat::Csv;
    if (format == "html") reportFormat = app::ReportFormat::Html;
    if (format == "json") reportFormat = app::ReportFormat::Json;
    if (!reportFormat) {
        errorLine("unknown format \"" + format + "\" (txt, csv, html or json)");
        return 2;
    }

    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        errorLine("cannot open " + *file);
        return 1;
    }
    // Read as the program reads a capture: within its bound, then checked.
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
    in.seekg(0);
    std::string bytes(std::min(size, capture::kCaptureFileLimit + 1), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    std::unique_ptr<capture::ReplayingPlatform> replay;
    try {
        replay = capture::OpenCaptureBytes(bytes, *file, nullptr);
    } catch (const Error& e) {
        errorLine(e.what());
        return 1;
    }
    bytes = {};
    int exitCode = 1;
    try {
        const app::ReportOutput out = app::SummaryReport(replay->platform(), *reportFormat, hidePersonal);
        std::fwrite(out.bytes.data(), 1, out.bytes.size(), stdout);
        std::fflush(stdout);
        for (const std::string& line : out.errors) errorLine(line);
        exitCode = out.exitCode;
    } catch (const std::exception& e) {
        errorLine(*file + ": " + e.what());
    }
    // The capture is left to the end of the process: freeing a large one node by
    // node takes longer than reading it.
    replay.release();
    return exitCode;
}
