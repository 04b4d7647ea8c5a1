#include "summary/summary_formats.h"

#include <algorithm>

#include "common/text.h"

namespace halvix::summary {

namespace {
constexpr const char* kLineEnd = "\r\n";

std::string csvField(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}
}  // namespace

std::string SummaryTextFormat(const std::vector<RowText>& rows) {
    std::string out;
    for (const RowText& row : rows) {
        // One line per row whatever a value holds: a line feed (from a
        // registry text, say) becomes a blank. Lone carriage returns, which
        // separate modem names, stay.
        std::string value = row.value;
        std::replace(value.begin(), value.end(), '\n', ' ');
        out += row.label + ": " + value + kLineEnd;
    }
    return out;
}

std::string SummaryCsvFormat(const std::vector<RowText>& rows) {
    std::string out;
    for (const RowText& row : rows) out += csvField(row.label) + "," + csvField(row.value) + kLineEnd;
    return out;
}

std::string ClipboardText(const std::vector<RowText>& rows) {
    std::string out;
    for (const RowText& row : rows) out += text::PadRight(row.label + ": ", 20) + "\t" + row.value + kLineEnd;
    return out;
}

std::string HtmlEscape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string SummaryHtmlPage(const std::vector<RowText>& rows, const std::string& computerName,
                            const std::string& dateTime, const std::string& productUrl, const std::string& homeUrl,
                            const std::string& charset) {
    std::string out;
    auto line = [&out](const std::string& s) { out += s + kLineEnd; };
    const std::string cell(16, ' ');
    const std::string row(8, ' ');

    line("<html>");
    line("<head>");
    line("<meta http-equiv=\"Content-Language\" content=\"en-gb\">");
    line("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + charset + "\">");
    line("<title>Halvix for PC:" + HtmlEscape(computerName) + "</title>");
    line("</head>");
    line("<body>");
    line("<h1 align=\"center\"><span style=\"font-weight: 400\"><font face=\"Georgia\">Halvix</font><small>---" +
         HtmlEscape(dateTime) + "</small></span></h1>");
    line("<hr>");
    line("<br>");
    for (const RowText& r : rows) {
        line("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\" bordercolorlight=\"#FFFFFF\" "
             "bordercolordark=\"#FFFFFF\">");
        line(row + "<tr>");
        line(cell + "<td width=\"150\" bordercolor=\"#000000\" bgcolor=\"#A6CAF0\"><b>" + HtmlEscape(r.label) +
             "</b></td>");
        line(cell + "<td width=\"18\" bordercolorlight=\"#FFFFFF\" bordercolordark=\"#FFFFFF\"></td>");
        line(cell + "<td bordercolorlight=\"#000000\" bordercolordark=\"#000000\" bgcolor=\"#FFFFE1\"><b>" +
             HtmlEscape(r.value) + "</b></td>");
        line(cell + "<br>");
        line(row + "</tr>");
        line("</table>");
    }
    line("<h2><a href=\"" + productUrl + "\">Halvix</a></h2>");
    line("<a href=\"" + homeUrl + "/\">" + homeUrl + "</a>");
    line("</body>");
    line("</html>");
    return out;
}

std::string HtmlCharsetOf(std::uint32_t codePage) {
    // The ANSI code pages of Windows and the names the WHATWG encoding list gives them.
    switch (codePage) {
        case 874: return "windows-874";
        case 932: return "shift_jis";
        case 936: return "gbk";
        case 949: return "euc-kr";
        case 950: return "big5";
        case 65001: return "utf-8";
        default:
            if (codePage >= 1250 && codePage <= 1258) return "windows-" + std::to_string(codePage);
            return "windows-1252";
    }
}

std::optional<SaveFormat> SaveFormatForFilterIndex(int filterIndex) {
    switch (filterIndex) {
        case 1: return SaveFormat::Text;
        case 2: return SaveFormat::Csv;
        default: return std::nullopt;
    }
}

std::string FormatSummary(SaveFormat format, const std::vector<RowText>& rows) {
    return format == SaveFormat::Csv ? SummaryCsvFormat(rows) : SummaryTextFormat(rows);
}

std::string CannotCreateFileMessage(const platform::FileError& error) {
    return "Cannot create file \"" + error.fullPath + "\". " + error.systemMessage;
}

std::string HtmlExportErrorMessage(std::uint32_t code) {
    switch (code) {
        case 2: return "File not found";
        case 3: return "Invalid filename";  // ERROR_PATH_NOT_FOUND
        case 4: return "Too many open files";
        case 5: return "File access denied";
        case 112: return "Disk full";  // ERROR_DISK_FULL, also what a short write reports
        default: return text::Format("I/O error %d", static_cast<int>(code));
    }
}

}  // namespace halvix::summary
