/*
 * Lays the glyphs of a GlyphTable out as a grey-ruled grid in a grayscale image. It encodes the
 * image as PNG in memory and writes it through StagedFiles, so the target is replaced only after
 * every step succeeded.
 */
#include "cli/sheet.h"

#include <algorithm>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include "cli/failure.h"
#include "cli/glyphtable.h"
#include "cli/stagedfiles.h"
#include "platform/bitmap.h"
#include "render/glyphbits.h"

namespace cli {

namespace {

constexpr int kInk = 0;
constexpr int kPaper = 255;
constexpr int kLine = 192;

// A limit on the image, well inside what QImage can hold.
constexpr long long kMostDots = 1LL << 28;

int columnsOf(const GlyphTable& table)
{
    // The comparison is false when the table has no fixed repertoire.
    if (table.fixedRepertoire() == fontgen::Repertoire::Gb2312Zone)
        return 94;
    return table.count() <= 256 ? 16 : 64;
}

}  // namespace

void writeSheet(const GlyphTable& table, const std::string& path, const Console& console)
{
    // For example, 300 glyphs of 8 x 16 dots take 64 columns and 5 rows of 9 x 17 cells, a sheet
    // of 577 x 86 dots. 10 glyphs take just 10 columns.
    const int columns = std::min(columnsOf(table), table.count());
    const int rows = (table.count() + columns - 1) / columns;
    const int cellWidth = table.width() + 1;
    const int cellHeight = table.height() + 1;
    const long long sheetWidth = static_cast<long long>(columns) * cellWidth + 1;
    const long long sheetHeight = static_cast<long long>(rows) * cellHeight + 1;
    // Checked in 64 bits before QImage is asked for the memory, so a huge table fails with a
    // message instead of overflowing int.
    if (sheetWidth * sheetHeight > kMostDots)
        throw Failure{"cannot write " + path + ": a sheet of " + std::to_string(table.count()) + " glyphs would be " +
                      std::to_string(sheetWidth) + " x " + std::to_string(sheetHeight) + " dots, too large"};

    QImage sheet(static_cast<int>(sheetWidth), static_cast<int>(sheetHeight), QImage::Format_Grayscale8);
    if (sheet.isNull())
        throw Failure{"cannot write " + path + ": out of memory for the sheet"};
    // The whole sheet starts as line grey. Each cell's glyph area is then painted over, leaving
    // one grey dot between cells and around the edge.
    sheet.fill(kLine);
    platform::Bitmap dots(table.width(), table.height());
    for (int place = 0; place < table.count(); ++place) {
        if (console.interrupted())
            throw interruption(path + " is as it was");
        render::unpackGlyph(table.glyph(place), table.width(), table.height(), dots);
        const int left = 1 + place % columns * cellWidth;
        const int top = 1 + place / columns * cellHeight;
        for (int y = 0; y < table.height(); ++y) {
            uchar* line = sheet.scanLine(top + y) + left;
            for (int x = 0; x < table.width(); ++x)
                line[x] = dots.isBlack(x, y) ? kInk : kPaper;
        }
    }

    // Encoding into memory first means a failing encoder leaves the file untouched.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(sheet))
        throw Failure{"cannot write " + path + ": " + writer.errorString().toStdString()};
    StagedFiles staged;
    staged.write(path, png.toStdString());
    // A last check before commit, so an interruption during encoding or staging still leaves the
    // old file in place.
    if (console.interrupted())
        throw interruption(path + " is as it was");
    staged.commit();
}

}  // namespace cli
