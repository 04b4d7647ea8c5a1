// halvix-replay capture.json [--format txt|csv|html|json] [--private]
// Prints the report that the Windows program would have written on the
// captured machine, answering every question from the capture. Exit code 0,
// 1 when a row failed or the capture cannot be read, 2 on a bad command line.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/capture_run.h"
#include "capture/replaying_platform.h"

namespace {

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
    try {
        capture::Json document;
        try {
            document = capture::Json::parse(in);
        } catch (const capture::Json::parse_error& e) {
            errorLine(*file + " is not JSON: " + e.what());
            return 1;
        }
        capture::ReplayingPlatform replay(std::move(document));
        const app::ReportOutput out = app::SummaryReport(replay.platform(), *reportFormat, hidePersonal);
        std::fwrite(out.bytes.data(), 1, out.bytes.size(), stdout);
        std::fflush(stdout);
        for (const std::string& line : out.errors) errorLine(line);
        return out.exitCode;
    } catch (const std::exception& e) {
        errorLine(*file + ": " + e.what());
        return 1;
    }
}
