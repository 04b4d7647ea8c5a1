#include "ui/window_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace halvix::ui {

namespace {

bool shown(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0; }

// `window`'s rectangles in the picture's coordinates, given where the top
// window's client area sits on the screen.
struct Placement {
    RECT frame;   // the whole window
    RECT client;  // its client area
};
Placement placementOf(HWND window, POINT topClient) {
    Placement p{};
    GetWindowRect(window, &p.frame);
    OffsetRect(&p.frame, -topClient.x, -topClient.y);
    GetClientRect(window, &p.client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    OffsetRect(&p.client, origin.x - topClient.x, origin.y - topClient.y);
    return p;
}

// One scroll bar of the classic look in `bar` (window coordinates): the
// arrows, the track and the thumb where the scroll information puts it.
void drawScrollBar(HWND window, HDC dc, RECT bar, int which) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    if (!GetScrollInfo(window, which, &si)) si = {sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    const bool vertical = which == SB_VERT;
    const int arrow = GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
    const int length = vertical ? bar.bottom - bar.top : bar.right - bar.left;
    const int range = si.nMax - si.nMin + 1;
    const bool active = range > static_cast<int>(si.nPage) && si.nPage > 0 && IsWindowEnabled(window);
    const UINT state = active ? 0 : DFCS_INACTIVE;
    RECT first = bar, last = bar;
    if (vertical) {
        first.bottom = first.top + arrow;
        last.top = last.bottom - arrow;
    } else {
        first.right = first.left + arrow;
        last.left = last.right - arrow;
    }
    FillRect(dc, &bar, GetSysColorBrush(COLOR_SCROLLBAR));
    DrawFrameControl(dc, &first, DFC_SCROLL, (vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | state);
    DrawFrameControl(dc, &last, DFC_SCROLL, (vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | state);
    const int track = length - 2 * arrow;
    if (!active || track <= 0) return;
    const int page = static_cast<int>(si.nPage);
    const int thumb = std::min(track, std::max(GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB) / 2,
                                               MulDiv(track, page, range)));
    const int offset = arrow + MulDiv(track - thumb, si.nPos - si.nMin, std::max(1, range - page));
    RECT box = bar;
    if (vertical) {
        box.top = bar.top + offset;
        box.bottom = box.top + thumb;
    } else {
        box.left = bar.left + offset;
        box.right = box.left + thumb;
    }
    DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONPUSH);
}

// The frame of a child window in the classic look, for a system whose default
// WM_PRINT draws none (Wine): its border and scroll bars. `client` is the
// client area in window coordinates.
void drawClassicFrame(HWND window, HDC dc, SIZE size, RECT client) {
    const LONG style = GetWindowLongA(window, GWL_STYLE), exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    RECT r{0, 0, size.cx, size.cy};
    if (exStyle & WS_EX_CLIENTEDGE) DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (exStyle & WS_EX_STATICEDGE) DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    if (style & WS_BORDER) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }
    if (style & WS_VSCROLL) drawScrollBar(window, dc, {client.right, client.top, r.right, client.bottom}, SB_VERT);
    if (style & WS_HSCROLL) drawScrollBar(window, dc, {client.left, client.bottom, client.right, r.bottom}, SB_HORZ);
    if ((style & WS_VSCROLL) && (style & WS_HSCROLL)) {
        const RECT corner{client.right, client.bottom, r.right, r.bottom};
        FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    }
}

// One WM_PRINT of `size` drawn at `at` in the picture, inside `clip`. The
// window draws on a bitmap of its own whose origin is its own, as when it
// paints on the screen (some controls clip to their client rectangle in device
// coordinates), starting from what lies beneath it, for controls that leave
// their background to the parent.
void printPart(HWND window, HDC picture, POINT at, SIZE size, const RECT& clip, LPARAM flags,
               const RECT* client = nullptr) {
    if (IsRectEmpty(&clip) || size.cx <= 0 || size.cy <= 0) return;
    BitmapCanvas canvas(size.cx, size.cy);
    BitBlt(canvas.memoryDc, 0, 0, size.cx, size.cy, picture, at.x, at.y, SRCCOPY);
    GdiFlush();
    const std::size_t bytes = static_cast<std::size_t>(size.cx) * size.cy * sizeof *canvas.bits;
    std::vector<std::uint32_t> before;
    if (client) before.assign(canvas.bits, canvas.bits + bytes / sizeof *canvas.bits);
    SendMessageA(window, WM_PRINT, reinterpret_cast<WPARAM>(canvas.memoryDc), flags);
    GdiFlush();
    if (client && std::memcmp(before.data(), canvas.bits, bytes) == 0) {
        drawClassicFrame(window, canvas.memoryDc, size, *client);
        GdiFlush();
    }
    const int saved = SaveDC(picture);
    IntersectClipRect(picture, clip.left, clip.top, clip.right, clip.bottom);
    BitBlt(picture, at.x, at.y, size.cx, size.cy, canvas.memoryDc, 0, 0, SRCCOPY);
    RestoreDC(picture, saved);
}

SIZE sizeOf(const RECT& r) { return {r.right - r.left, r.bottom - r.top}; }

// The children of `parent`, bottom of the z-order first, so that the upper ones cover the lower.
std::vector<HWND> childrenBottomUp(HWND parent) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
    return {children.rbegin(), children.rend()};
}

// The child's frame and client area, then its own children inside its client
// area. Each window draws one part at a time: the systems' default handling of
// WM_PRINT differs in what it does with the children and the frame.
void renderChild(HWND child, HDC dc, POINT topClient, const RECT& parentClip) {
    const Placement p = placementOf(child, topClient);
    RECT frameClip{}, clientClip{};
    if (!IntersectRect(&frameClip, &parentClip, &p.frame)) return;
    if (!EqualRect(&p.frame, &p.client)) {
        RECT client = p.client;
        OffsetRect(&client, -p.frame.left, -p.frame.top);
        printPart(child, dc, {p.frame.left, p.frame.top}, sizeOf(p.frame), frameClip, PRF_NONCLIENT, &client);
    }
    if (!IntersectRect(&clientClip, &frameClip, &p.client)) return;
    printPart(child, dc, {p.client.left, p.client.top}, sizeOf(p.client), clientClip, PRF_CLIENT | PRF_ERASEBKGND);
    for (HWND grandchild : childrenBottomUp(child))
        if (shown(grandchild)) renderChild(grandchild, dc, topClient, clientClip);
}

}  // namespace

std::unique_ptr<BitmapSurface> RenderClientArea(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    auto picture = std::make_unique<BitmapSurface>(client.right > 0 ? client.right : 1,
                                                   client.bottom > 0 ? client.bottom : 1);
    POINT topClient{0, 0};
    ClientToScreen(window, &topClient);
    HDC dc = picture->dc();
    printPart(window, dc, {0, 0}, sizeOf(client), client, PRF_CLIENT | PRF_ERASEBKGND);
    for (HWND child : childrenBottomUp(window))
        if (shown(child)) renderChild(child, dc, topClient, client);
    GdiFlush();
    return picture;
}

void PrintWindowAsPicture(HWND window, const std::string& jobTitle) {
    const std::unique_ptr<BitmapSurface> picture = RenderClientArea(window);
    HDC screen = GetDC(nullptr);
    const int dx = GetDeviceCaps(screen, LOGPIXELSX), dy = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    PrintJob job;
    job.title = jobTitle;
    PrinterSurface printer(job);
    const draw::Size size = picture->pageSize();
    const draw::Size printerDpi = printer.resolution();
    printer.drawPicture(*picture, {0, 0, MulDiv(size.cx, printerDpi.cx, dx > 0 ? dx : 96),
                                   MulDiv(size.cy, printerDpi.cy, dy > 0 ? dy : 96)});
    printer.finish();
}

}  // namespace halvix::ui
