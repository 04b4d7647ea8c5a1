#include "draw/recording_surface.h"

#include "common/text.h"

namespace halvix::draw {

namespace {
const char* kindName(DrawCall::Kind kind) {
    switch (kind) {
        case DrawCall::Kind::SetFont: return "font";
        case DrawCall::Kind::SetTextColour: return "text colour";
        case DrawCall::Kind::SetPen: return "pen";
        case DrawCall::Kind::SetBrush: return "brush";
        case DrawCall::Kind::Text: return "text";
        case DrawCall::Kind::Line: return "line";
        case DrawCall::Kind::Rectangle: return "rectangle";
        case DrawCall::Kind::Fill: return "fill";
        case DrawCall::Kind::Copy: return "copy";
        case DrawCall::Kind::NewPage: return "new page";
    }
    return "?";
}

std::string rectText(const Rect& r) { return text::Format("(%d,%d)-(%d,%d)", r.left, r.top, r.right, r.bottom); }
}  // namespace

std::string DrawCall::describe() const {
    std::string s = text::Format("p%d %s", page, kindName(kind));
    switch (kind) {
        case Kind::SetFont:
            s += text::Format(" %s %d%s%s%s%s", font.face.c_str(), font.height,
                              font.unit == Font::Unit::Points ? "pt" : "px", font.bold ? " bold" : "",
                              font.italic ? " italic" : "", font.underline ? " underline" : "");
            break;
        case Kind::SetTextColour: s += text::Format(" %06X", textColour.value); break;
        case Kind::SetPen: s += text::Format(" %06X width %d", pen.value, penWidth); break;
        case Kind::SetBrush: s += text::Format(" %06X", brush.value); break;
        case Kind::Text:
            s += text::Format(" at (%d,%d) \"%s\"", at.x, at.y, text.c_str());
            if (clipped) s += text::Format(" clip %s", rectText(rect).c_str());
            break;
        case Kind::Line: s += text::Format(" (%d,%d)-(%d,%d)", at.x, at.y, to.x, to.y); break;
        case Kind::Rectangle: s += text::Format(" %s", rectText(rect).c_str()); break;
        case Kind::Fill: s += text::Format(" %s %06X", rectText(rect).c_str(), fill.value); break;
        case Kind::Copy: s += text::Format(" %s to (%d,%d)", rectText(rect).c_str(), at.x, at.y); break;
        case Kind::NewPage: break;
    }
    return s;
}

DrawCall RecordingSurface::call(DrawCall::Kind kind) const {
    DrawCall c;
    c.kind = kind;
    c.page = page_;
    c.font = font_;
    c.textColour = textColour_;
    c.pen = pen_;
    c.penWidth = penWidth_;
    c.brush = brush_;
    return c;
}

void RecordingSurface::setFont(const Font& font) {
    font_ = font;
    calls_.push_back(call(DrawCall::Kind::SetFont));
}

void RecordingSurface::setTextColour(Colour colour) {
    textColour_ = colour;
    calls_.push_back(call(DrawCall::Kind::SetTextColour));
}

void RecordingSurface::setPen(Colour colour, int width) {
    pen_ = colour;
    penWidth_ = width;
    calls_.push_back(call(DrawCall::Kind::SetPen));
}

void RecordingSurface::setBrush(Colour colour) {
    brush_ = colour;
    calls_.push_back(call(DrawCall::Kind::SetBrush));
}

void RecordingSurface::drawText(int x, int y, std::string_view text, const Rect& clip) {
    DrawCall c = call(DrawCall::Kind::Text);
    c.at = {x, y};
    c.text = std::string(text);
    c.rect = clip;
    c.clipped = true;
    calls_.push_back(std::move(c));
}

void RecordingSurface::drawText(int x, int y, std::string_view text) {
    DrawCall c = call(DrawCall::Kind::Text);
    c.at = {x, y};
    c.text = std::string(text);
    calls_.push_back(std::move(c));
}

void RecordingSurface::drawLine(Point from, Point to) {
    DrawCall c = call(DrawCall::Kind::Line);
    c.at = from;
    c.to = to;
    calls_.push_back(std::move(c));
}

void RecordingSurface::drawRectangle(const Rect& rect) {
    DrawCall c = call(DrawCall::Kind::Rectangle);
    c.rect = rect;
    calls_.push_back(std::move(c));
}

void RecordingSurface::fillRect(const Rect& rect, Colour colour) {
    DrawCall c = call(DrawCall::Kind::Fill);
    c.rect = rect;
    c.fill = colour;
    calls_.push_back(std::move(c));
}

void RecordingSurface::copyRect(const Rect& from, Point to) {
    DrawCall c = call(DrawCall::Kind::Copy);
    c.rect = from;
    c.at = to;
    calls_.push_back(std::move(c));
}

Size RecordingSurface::textExtent(std::string_view text) {
    const int height = FontPixelHeight(font_, metrics_.resolution.cy);
    const int charWidth = (height + 1) / 2;
    return {static_cast<int>(text.size()) * charWidth, height};
}

void RecordingSurface::newPage() {
    calls_.push_back(call(DrawCall::Kind::NewPage));
    ++page_;
}

std::vector<DrawCall> RecordingSurface::callsOf(DrawCall::Kind kind) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls_)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<std::string> RecordingSurface::texts() const {
    std::vector<std::string> out;
    for (const DrawCall& c : calls_)
        if (c.kind == DrawCall::Kind::Text) out.push_back(c.text);
    return out;
}

}  // namespace halvix::draw
