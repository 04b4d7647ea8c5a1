#include "report/summary_report.h"

#include <cmath>

#include "common/text.h"
#include "summary/summary_rows.h"

namespace halvix::report {

namespace {

constexpr draw::Colour kSkyBlue = draw::Rgb(0xA6, 0xCA, 0xF0);
constexpr double kRowPitchMm = 8.467;
constexpr double kFirstRowTopMm = 4.23;

ReportItem label(std::string name, double left, double top, double width, double height, std::string caption,
                 std::string face, int points) {
    ReportItem item;
    item.name = std::move(name);
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.caption = std::move(caption);
    item.face = std::move(face);
    item.points = points;
    return item;
}

ReportItem rule(std::string name, double left, double top) {
    ReportItem item;
    item.name = std::move(name);
    item.kind = ReportItem::Kind::HorizontalLine;
    item.left = left;
    item.top = top;
    item.width = 190.76;
    item.height = 2.65;
    return item;
}

// Built in steps: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string.
std::string numbered(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

bool equalNoCase(const std::string& a, const std::string& b) { return text::ToUpper(a) == text::ToUpper(b); }

}  // namespace

ReportScale ReportScale::forPrinter(draw::Surface& surface) {
    const draw::Size dpi = surface.resolution();
    const draw::Point offset = surface.pageOffset();
    return {dpi.cx / 25.4, dpi.cy / 25.4, {-offset.x, -offset.y}};
}

ReportScale ReportScale::forScreen(double zoom, draw::Point origin) {
    return {96 / 25.4 * zoom, 96 / 25.4 * zoom, origin};
}

SummaryReport::SummaryReport(std::string homePageUrl, ReportColours colours) {
    ReportBand title{"QRBand1", 10.58, {}};
    ReportItem heading = label("QRLabel1", 59.00, 2.12, 65.62, 8.47, "Halvix", "Georgia", 20);
    heading.autoSize = true;
    heading.align = ReportItem::Align::Centre;
    title.items.push_back(heading);
    ReportItem date = label("QRSysData2", 133.35, 4.23, 0, 4.50, "", "Arial", 10);
    date.autoSize = true;
    title.items.push_back(date);

    ReportBand detail{"QRBand2", 265.38, {}};
    // The rules first: where they cross a row the opaque boxes cover them.
    detail.items.push_back(rule("QRShape2", 0, -0.79));
    detail.items.push_back(rule("QRShape1", 2.12, 185.47));
    detail.items.push_back(rule("QRShape3", 2.12, 219.34));
    for (int n = 1; n <= summary::kRowCount; ++n) {
        const double top = kFirstRowTopMm + kRowPitchMm * (n - 1);
        ReportItem desc = label(numbered("QRDesc", n), 2.12, top, 39.69, 5.29, numbered("QRDesc", n),
                                "Arial", 12);
        desc.bold = true;
        desc.wordWrap = true;
        desc.textColour = colours.windowText;
        desc.background = kSkyBlue;
        ReportItem info = desc;
        info.name = info.caption = numbered("QRInfo", n);
        info.left = 46.57;
        info.width = 141.55;
        info.background = colours.infoBackground;
        detail.items.push_back(desc);
        detail.items.push_back(info);
    }
    ReportItem name = label("QRLabel28", 2.38, 249.77, 0, 0, "Halvix", "Georgia", 16);
    name.autoSize = true;
    detail.items.push_back(name);
    ReportItem url = label("QRLabel27", 2.38, 258.23, 0, 0, std::move(homePageUrl), "Arial", 10);
    url.autoSize = true;
    detail.items.push_back(url);
    bands_ = {title, detail};
}

ReportItem* SummaryReport::find(const std::string& name) {
    for (ReportBand& band : bands_)
        for (ReportItem& item : band.items)
            if (equalNoCase(item.name, name)) return &item;
    return nullptr;
}

const ReportItem* SummaryReport::find(const std::string& name) const {
    return const_cast<SummaryReport*>(this)->find(name);
}

void SummaryReport::fill(const std::vector<summary::RowText>& rows) {
    for (int n = 1; n <= static_cast<int>(rows.size()) && n <= summary::kRowCount; ++n) {
        ReportItem* info = find(numbered("QRInfo", n));
        if (!info) continue;
        info->caption = rows[static_cast<std::size_t>(n - 1)].value;
        if (ReportItem* desc = find(numbered("QRDesc", n)))
            desc->caption = rows[static_cast<std::size_t>(n - 1)].label;
    }
}

std::vector<std::string> WrapText(draw::Surface& surface, const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    auto fits = [&](const std::string& s) { return surface.textExtent(s).cx <= width; };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        i = end < text.size() ? end + 1 : end;
        std::string candidate = line.empty() ? word : line + " " + word;
        if (fits(candidate)) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line.clear();
        // A word wider than the box breaks between characters.
        while (!word.empty() && !fits(word)) {
            std::size_t k = word.size() - 1;
            while (k > 1 && !fits(word.substr(0, k))) --k;
            lines.push_back(word.substr(0, k));
            word.erase(0, k);
        }
        line = word;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

void SummaryReport::render(draw::Surface& surface, const ReportScale& scale) const {
    auto x = [&](double mm) { return scale.paperOrigin.x + static_cast<int>(std::lround(mm * scale.dotsPerMmX)); };
    auto y = [&](double mm) { return scale.paperOrigin.y + static_cast<int>(std::lround(mm * scale.dotsPerMmY)); };
    double bandTop = kMarginMm;
    for (const ReportBand& band : bands_) {
        for (const ReportItem& item : band.items) {
            const double left = kMarginMm + item.left, top = bandTop + item.top;
            if (item.kind == ReportItem::Kind::HorizontalLine) {
                // Across the box at half its height.
                const int lineY = y(top + item.height / 2);
                surface.setPen(draw::kBlack, 1);
                surface.drawLine({x(left), lineY}, {x(left + item.width), lineY});
                continue;
            }
            // Points to device pixels at this scale (1 point = 25.4/72 mm).
            const int pixels = static_cast<int>(std::lround(item.points * 25.4 / 72 * scale.dotsPerMmY));
            surface.setFont(draw::Font{item.face, pixels, draw::Font::Unit::Pixels, item.bold, false, false});
            surface.setTextColour(item.textColour);
            const std::string& caption = item.name == "QRSysData2" ? dateTime_ : item.caption;
            draw::Rect box{x(left), y(top), x(left + item.width), y(top + item.height)};
            if (item.autoSize) {
                const draw::Size extent = surface.textExtent(caption);
                if (item.align == ReportItem::Align::Centre) {
                    const int centre = x(left + item.width / 2);
                    box.left = centre - extent.cx / 2;
                }
                box.right = box.left + extent.cx;
                if (item.height <= 0) box.bottom = box.top + extent.cy;
            }
            if (item.opaque) surface.fillRect(box, item.background);
            if (!item.wordWrap) {
                surface.drawText(box.left, box.top, caption, box);
                continue;
            }
            // Wrapped lines inside the fixed box; what does not fit is cut off.
            const int lineHeight = surface.textExtent("Ag").cy;
            int lineTop = box.top;
            for (const std::string& line : WrapText(surface, caption, box.right - box.left)) {
                if (lineTop >= box.bottom) break;
                surface.drawText(box.left, lineTop, line, box);
                lineTop += lineHeight;
            }
        }
        bandTop += band.height;
    }
}

}  // namespace halvix::report
