#include "summary/summary_writer.h"

#include <string_view>

#include "summary/summary_formats.h"

namespace halvix::summary {

std::optional<std::string> WriteSummaryFile(platform::Devices& devices, const std::string& path,
                                            const std::string& bytes) {
    platform::FileError error;
    auto file = devices.createFile(path, error);
    if (!file) return CannotCreateFileMessage(error);
    if (auto writeError = file->write(bytes)) return CannotCreateFileMessage(*writeError);
    return std::nullopt;
}

std::optional<std::string> WriteHtmlFile(platform::Devices& devices, const std::string& path,
                                         const std::string& page) {
    platform::FileError error;
    auto file = devices.createFile(path, error);
    if (!file) return HtmlExportErrorMessage(error.code);
    for (std::size_t start = 0; start < page.size();) {
        std::size_t end = page.find("\r\n", start);
        end = end == std::string::npos ? page.size() : end + 2;
        if (auto e = file->write(std::string_view(page).substr(start, end - start)))
            return HtmlExportErrorMessage(e->code);
        start = end;
    }
    return std::nullopt;
}

}  // namespace halvix::summary
