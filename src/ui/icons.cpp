#include "ui/icons.h"

#include <cstring>

namespace halvix::ui {

namespace {

struct IconDesign {
    COLORREF fill;
    const char* glyph;
};

// One colour and a short glyph per image; readable at 32 x 32.
constexpr IconDesign kDesigns[20] = {
    {RGB(0x1F, 0x5F, 0xBF), "i"},   {RGB(0x2E, 0x8B, 0x57), "S"},   {RGB(0x8B, 0x5A, 0x2B), "C"},
    {RGB(0x55, 0x55, 0x55), "P"},   {RGB(0xB2, 0x22, 0x22), "X"},   {RGB(0x6A, 0x3D, 0x9A), "U"},
    {RGB(0x00, 0x80, 0x80), "M"},   {RGB(0x00, 0x5A, 0x9C), "Hz"},  {RGB(0x1E, 0x90, 0xFF), "D"},
    {RGB(0x70, 0x70, 0x90), "HD"},  {RGB(0xCD, 0x85, 0x00), "Dv"},  {RGB(0x3C, 0xB3, 0x71), "A"},
    {RGB(0xD2, 0x69, 0x1E), "Go"},  {RGB(0xC7, 0x15, 0x85), "<>"},  {RGB(0x99, 0x32, 0xCC), "Sn"},
    {RGB(0xA0, 0x30, 0x30), "Del"}, {RGB(0x8B, 0x73, 0x2B), "Dir"}, {RGB(0x4F, 0x6F, 0x8F), "Src"},
    {RGB(0x2F, 0x7F, 0x4F), "?"},   {RGB(0x1F, 0x6F, 0xAF), "W"},
};

HBITMAP drawIcon(HDC screen, const IconDesign& design, bool mask) {
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = mask ? CreateBitmap(32, 32, 1, 1, nullptr) : CreateCompatibleBitmap(screen, 32, 32);
    HGDIOBJ oldBmp = SelectObject(dc, bmp);
    RECT all{0, 0, 32, 32};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(mask ? WHITE_BRUSH : BLACK_BRUSH)));
    HBRUSH brush = CreateSolidBrush(mask ? RGB(0, 0, 0) : design.fill);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(mask ? BLACK_PEN : WHITE_PEN));
    RoundRect(dc, 1, 1, 31, 31, 9, 9);
    if (!mask) {
        HFONT font = CreateFontA(-15, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, "Arial");
        HGDIOBJ oldFont = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
        DrawTextA(dc, design.glyph, static_cast<int>(std::strlen(design.glyph)), &all,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    SelectObject(dc, oldBmp);
    DeleteDC(dc);
    return bmp;
}

}  // namespace

HIMAGELIST CreateToolBarImages() {
    HIMAGELIST list = ImageList_Create(32, 32, ILC_COLOR24 | ILC_MASK, 20, 0);
    HDC screen = GetDC(nullptr);
    for (const IconDesign& design : kDesigns) {
        HBITMAP image = drawIcon(screen, design, false);
        HBITMAP mask = drawIcon(screen, design, true);
        ImageList_Add(list, image, mask);
        DeleteObject(image);
        DeleteObject(mask);
    }
    ReleaseDC(nullptr, screen);
    return list;
}

HBITMAP CreateCoolBarBackground(int width, int height) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(dc, bmp);
    for (int y = 0; y < height; ++y) {
        const int t = height > 1 ? y * 255 / (height - 1) : 0;
        HBRUSH b = CreateSolidBrush(RGB(0xFF - t / 6, 0xFF - t / 8, 0xFF - t / 16));
        RECT line{0, y, width, y + 1};
        FillRect(dc, &line, b);
        DeleteObject(b);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bmp;
}

}  // namespace halvix::ui
