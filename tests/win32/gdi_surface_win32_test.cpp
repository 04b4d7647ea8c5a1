// The GDI drawing surface on a bitmap (pixels read back) and on a PostScript
// file printer (the file read back with Ghostscript when it is there).
#include <gtest/gtest.h>

#include <windows.h>

#include <regex>
#include <string>

#include "common/error.h"
#include "file_printer.h"
#include "platform/win32/network_win32.h"
#include "ui/gdi_surface.h"

namespace halvix::ui {
namespace {

using wintest::countOf;
using wintest::ghostscriptReading;
using wintest::lastLine;
using wintest::lettersOf;
using wintest::PrintFolder;

using draw::Colour;
using draw::Rgb;

// Three colours unlike white and unlike each other, so that one pixel compared exactly tells pen,
// brush and background apart.
constexpr Colour kRed = Rgb(0xFF, 0, 0);
constexpr Colour kGreen = Rgb(0, 0x80, 0);
constexpr Colour kBlue = Rgb(0, 0, 0xFF);

bool isWhite(Colour c) { return c == draw::kWhite; }

// How many pixels in [left, right) x [top, bottom) are not white.
int inkIn(const BitmapSurface& s, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (!isWhite(s.pixel(x, y))) ++n;
    return n;
}

TEST(BitmapSurface, StartsWhiteAndFillsExactly) {
    BitmapSurface s(100, 80);
    EXPECT_EQ(s.pageSize(), (draw::Size{100, 80}));
    EXPECT_EQ(s.pageOffset(), (draw::Point{0, 0}));
    // Must hold before anything is drawn, since the later counts take every pixel that is not
    // white as ink.
    EXPECT_EQ(inkIn(s, 0, 0, 100, 80), 0);
    s.fillRect({10, 20, 30, 25}, kBlue);
    EXPECT_EQ(s.pixel(10, 20), kBlue);
    EXPECT_EQ(s.pixel(29, 24), kBlue);
    EXPECT_TRUE(isWhite(s.pixel(30, 24)));  // right and bottom are outside
    EXPECT_TRUE(isWhite(s.pixel(29, 25)));
    // 20 columns by 5 rows: the exact count also shows that nothing was painted elsewhere.
    EXPECT_EQ(inkIn(s, 0, 0, 100, 80), 20 * 5);
}

// Column x moves to x - 10: the red columns 10, 20 and 30 arrive at 0, 10 and 20, and the blue run
// 35 to 39 at 25 to 29. Source and target share columns 10 to 29, so pixels overwritten before
// they were read would show up as wrong colours.
TEST(BitmapSurface, CopyRectScrollsOverlappingPixelsAsThroughABuffer) {
    BitmapSurface s(40, 10);
    for (int x = 0; x < 40; x += 10) s.fillRect({x, 0, x + 1, 10}, kRed);  // columns 0, 10, 20, 30
    s.fillRect({35, 2, 40, 3}, kBlue);
    s.copyRect({10, 0, 40, 10}, {0, 0});  // left by 10, the rectangles overlapping
    EXPECT_EQ(s.pixel(0, 5), kRed);
    EXPECT_EQ(s.pixel(10, 5), kRed);
    EXPECT_EQ(s.pixel(20, 5), kRed);
    EXPECT_EQ(s.pixel(25, 2), kBlue);
    // Comes from column 34, the white one just before the blue run.
    EXPECT_TRUE(isWhite(s.pixel(24, 2)));
    // The target ends at column 29, so columns 30 to 39 keep their old pixels.
    EXPECT_EQ(s.pixel(30, 5), kRed) << "outside the target the picture stays";
    EXPECT_EQ(s.pixel(35, 2), kBlue);
}

TEST(BitmapSurface, RectangleOutlineInThePenInsideInTheBrush) {
    BitmapSurface s(60, 60);
    s.setPen(kRed);
    s.setBrush(kGreen);
    s.drawRectangle({10, 10, 30, 40});
    EXPECT_EQ(s.pixel(10, 10), kRed);
    // Right and bottom are exclusive here as in fillRect: the rectangle to (30, 40) has its last
    // outline pixel at (29, 39).
    EXPECT_EQ(s.pixel(29, 39), kRed);
    EXPECT_EQ(s.pixel(20, 10), kRed);
    EXPECT_EQ(s.pixel(20, 20), kGreen);
    EXPECT_TRUE(isWhite(s.pixel(30, 20)));
    EXPECT_TRUE(isWhite(s.pixel(20, 40)));
}

TEST(BitmapSurface, LineStopsBeforeItsEndAndTakesThePenWidth) {
    BitmapSurface s(100, 100);
    s.setPen(kBlue);
    s.drawLine({10, 50}, {60, 50});
    EXPECT_EQ(s.pixel(10, 50), kBlue);
    EXPECT_EQ(s.pixel(59, 50), kBlue);
    EXPECT_TRUE(isWhite(s.pixel(60, 50)));
    // Columns 10 to 59 in one row; a line that included its end point would give 51.
    EXPECT_EQ(inkIn(s, 0, 0, 100, 100), 50);
    s.setPen(kRed, 5);
    s.drawLine({20, 10}, {20, 40});
    // Looks at row 20 alone, well away from both ends of the line, so their shape does not matter.
    // The seven columns 17 to 23 leave a pixel to spare on either side of a 5-wide line centred on
    // 20.
    EXPECT_GE(inkIn(s, 17, 20, 24, 21), 5);
}

TEST(BitmapSurface, ClippedTextLeavesNothingOutsideItsRectangle) {
    const std::string text = "Halvix Halvix Halvix";
    const draw::Rect clip{10, 10, 60, 40};
    BitmapSurface clipped(200, 60);
    clipped.setFont(draw::PixelFont("Arial", 20));
    clipped.setTextColour(kRed);
    clipped.drawText(10, 10, text, clip);
    // Text must really have been drawn, or the zero outside the rectangle would be true of an
    // empty bitmap too.
    EXPECT_GT(inkIn(clipped, clip.left, clip.top, clip.right, clip.bottom), 20);
    EXPECT_EQ(inkIn(clipped, 0, 0, 200, 60) - inkIn(clipped, clip.left, clip.top, clip.right, clip.bottom), 0);

    // The counter-check: the same text and font without a clip do reach beyond column 60, so it is
    // the clip that kept the ink inside.
    BitmapSurface free(200, 60);
    free.setFont(draw::PixelFont("Arial", 20));
    free.drawText(10, 10, text);
    EXPECT_GT(inkIn(free, clip.right, 0, 200, 60), 20);  // the same text runs on past the rectangle
}

TEST(BitmapSurface, TextTakesTheTextColourWithoutABackgroundBox) {
    BitmapSurface s(120, 40);
    s.fillRect({0, 0, 120, 40}, kBlue);
    s.setFont(draw::PixelFont("Arial", 24, true));
    s.setTextColour(draw::kWhite);
    s.drawText(4, 4, "MMM");
    int white = 0, blue = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const Colour c = s.pixel(x, y);
            // A true comparison adds 1. Pixels at the letters' smoothed edges may be neither pure
            // white nor pure blue, so the checks below use lower bounds instead of exact counts.
            white += c == draw::kWhite;
            blue += c == kBlue;
        }
    EXPECT_GT(white, 50);
    EXPECT_GT(blue, 120 * 40 / 2);  // the background around the letters stays
    EXPECT_EQ(s.pixel(119, 39), kBlue);
}

TEST(BitmapSurface, TextExtentFollowsTheFont) {
    BitmapSurface s(10, 10);
    s.setFont(draw::PixelFont("Arial", 13));
    const draw::Size small = s.textExtent("dummy text");
    s.setFont(draw::PixelFont("Arial", 26));
    const draw::Size large = s.textExtent("dummy text");
    s.setFont(draw::PixelFont("Arial", 26, true));
    const draw::Size bold = s.textExtent("dummy text");
    EXPECT_GE(small.cy, 13);
    // The font is twice as high, but widths are rounded for each size, so half as much again is
    // enough.
    EXPECT_GT(large.cx, small.cx * 3 / 2);
    EXPECT_GT(large.cy, small.cy * 3 / 2);
    EXPECT_GT(bold.cx, large.cx);
    EXPECT_EQ(s.textExtent("").cx, 0);
}

TEST(GdiSurface, PutsBackTheContextsObjectsAndFreesItsOwn) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    // The context's own objects are noted before the surface selects any, to be compared once it
    // is gone.
    const HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    const HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    const HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
    HGDIOBJ ownFont = nullptr, ownPen = nullptr;
    {
        // The block ends the surface's life while the context still exists, so both the restored
        // objects and the freed handles can be checked.
        GdiSurface s(dc, {10, 10});
        s.setFont(draw::PixelFont("Arial", 13));
        // A second font makes the surface replace one of its own; the handle kept below is this
        // later one.
        s.setFont(draw::PixelFont("Arial", 14));
        s.setPen(kRed);
        s.setBrush(kGreen);
        ownFont = GetCurrentObject(dc, OBJ_FONT);
        ownPen = GetCurrentObject(dc, OBJ_PEN);
        EXPECT_NE(ownFont, font);
    }
    // GDI does not delete a pen or font properly while it is selected into a context, so the old
    // objects have to go back before the surface frees its own.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    // GetObjectType gives 0 for a handle that is no longer valid.
    EXPECT_EQ(GetObjectType(ownFont), 0u);  // deleted
    EXPECT_EQ(GetObjectType(ownPen), 0u);
    // The context belongs to the test: it still answered after the surface had gone.
    DeleteDC(dc);
}

// ---- Printing ----

PrintJob namedJob(const std::string& printer, const std::string& title) {
    PrintJob job;
    job.printer = printer;
    job.title = title;
    return job;
}

// Draws the same two pages for the portrait and the landscape test. It ends the job with finish(),
// because a surface destroyed without it aborts the job; the caller must not draw on the surface
// afterwards.
void printTwoPages(PrinterSurface& s) {
    s.setFont(draw::PointFont("Times New Roman", 18));
    s.drawText(100, 100, "Halvix first page");
    s.setPen(draw::kBlack);
    s.drawLine({100, 300}, {1000, 300});
    s.newPage();
    EXPECT_EQ(s.pageNumber(), 2);
    const draw::Size extent = s.textExtent("Halvix second page");
    // The clip is exactly the measured extent, so a measurement that was too small would cut
    // letters that the reading looks for.
    s.drawText(100, 100, "Halvix second page", {100, 100, 100 + extent.cx, 100 + extent.cy});
    s.finish();
}

TEST(PrinterSurface, PrintsTwoPagesToAPostScriptFilePrinter) {
    // Declared before the printer so that it is destroyed after it: the printer is removed first,
    // then the folder with the file it wrote.
    PrintFolder folder;
    wintest::FilePrinter printer("Halvix Drawing Printer", folder.unix + "/named.ps");
    ASSERT_TRUE(printer.ok()) << GetLastError();
    {
        // The surface goes at the end of this block, before the file is read.
        PrinterSurface s(namedJob(printer.name(), "Halvix drawing test"));
        const draw::Size dpi = s.resolution();
        const draw::Size page = s.pageSize();
        EXPECT_GT(dpi.cx, 96);
        // A4 portrait inside 18 x 36 point margins: 559 x 770 points printable.
        EXPECT_NEAR(page.cx, 559 * dpi.cx / 72, 2);
        // The PPD's area for A4 runs from 18 to 577 and from 36 to 806 points. At 300 dpi that
        // makes 2329 by 3208 pixels; the tolerance takes up the driver's rounding.
        EXPECT_NEAR(page.cy, 770 * dpi.cy / 72, 2);
        // At 300 dpi 18 points are 75 pixels, and the 36 points below are 150.
        EXPECT_NEAR(s.pageOffset().x, 18 * dpi.cx / 72, 1);
        EXPECT_NEAR(s.pageOffset().y, 36 * dpi.cy / 72, 1);
        printTwoPages(s);
    }
    const std::string ps = fakes::ReadWholeFile(folder.windows + "\\named.ps");
    ASSERT_EQ(ps.rfind("%!PS-Adobe", 0), 0u) << ps.substr(0, 200);
    // The line break in front and the colon behind keep the "%%Pages:" comment out of the count.
    EXPECT_EQ(countOf(ps, "\n%%Page: "), 2);
    EXPECT_NE(ps.find("Halvix drawing test"), std::string::npos);  // the job's title

    const auto reading = ghostscriptReading(folder, "named.ps");
    // The macro leaves the test whether it skips or fails, so from here on the reading holds text.
    if (!reading || reading->rfind("GS", 0) != 0) HALVIX_SKIP_OR_FAIL_WITHOUT_GHOSTSCRIPT();
    // Cuts off the "GS" mark, whose letters would otherwise stand before the page's text.
    const std::string letters = lettersOf(reading->substr(2));
    EXPECT_EQ(letters.find("Halvixfirstpage"), 0u) << *reading;
    EXPECT_NE(letters.find("Halvixsecondpage"), std::string::npos) << *reading;
    // The script's last output is its count of bounding boxes, one for each page.
    EXPECT_EQ(lastLine(*reading), "2") << *reading;  // pages
}

TEST(PrinterSurface, DefaultPrinterInLandscapeToANamedFile) {
    PrintFolder folder;
    // The port names no file, so the job's outputFile has to say where the output goes.
    wintest::FilePrinter printer("Halvix Drawing Default", "FILE:");
    ASSERT_TRUE(printer.ok()) << GetLastError();
    printer.makeDefault();
    // Checked first, since the job below names no printer and relies on this default. The
    // printer's destructor puts the previous default back.
    EXPECT_EQ(platform::win32::DefaultPrinterName(), printer.name());
    {
        PrintJob job;
        job.title = "Halvix landscape";
        job.outputFile = folder.windows + "\\landscape.ps";
        job.orientation = PageOrientation::Landscape;
        PrinterSurface s(job);
        // A4 upright is higher than wide, so this holds only if the orientation reached the
        // driver.
        EXPECT_GT(s.pageSize().cx, s.pageSize().cy);
        printTwoPages(s);
    }
    const std::string ps = fakes::ReadWholeFile(folder.windows + "\\landscape.ps");
    EXPECT_EQ(countOf(ps, "\n%%Page: "), 2) << ps.substr(0, 300);
    const auto reading = ghostscriptReading(folder, "landscape.ps");
    if (!reading || reading->rfind("GS", 0) != 0) HALVIX_SKIP_OR_FAIL_WITHOUT_GHOSTSCRIPT();
    // Read back rotated: each page's letters last to first.
    const std::string letters = lettersOf(reading->substr(2));
    // "Halvixfirstpage" spelled backwards; the reading is taken without `upright`, which would
    // turn the page first.
    EXPECT_EQ(letters.find("egaptsrifxivlaH"), 0u) << *reading;
    EXPECT_NE(letters.find("egapdnocesxivlaH"), std::string::npos) << *reading;
    EXPECT_EQ(lastLine(*reading), "2") << *reading;
}

TEST(PrinterSurface, AnUnknownPrinterIsAnErrorAndAnUnfinishedJobIsAborted) {
    // The error has to come from the constructor, as nothing is drawn here.
    EXPECT_THROW(PrinterSurface(namedJob("Halvix No Such Printer", "x")), Error);
    PrintFolder folder;
    wintest::FilePrinter printer("Halvix Drawing Aborted", folder.unix + "/aborted.ps");
    ASSERT_TRUE(printer.ok());
    {
        PrinterSurface s(namedJob(printer.name(), "Halvix aborted"));
        // Leaves the block without finish(), so the destructor has an open job to abort.
        s.drawText(10, 10, "never finished");
    }
    const std::string ps = fakes::ReadWholeFile(folder.windows + "\\aborted.ps");
    // "%%EOF" closes a complete PostScript document, so its absence shows that the job was not
    // ended normally.
    EXPECT_EQ(ps.find("%%EOF"), std::string::npos);
}

}  // namespace
}  // namespace halvix::ui
