/*
 * Loads a glyph file as a GlyphTable, prints one chosen glyph as text, and writes the sheet of all
 * glyphs when a PNG path is given.
 */
#include "cli/show.h"

#include "cli/failure.h"
#include "cli/glyphtable.h"
#include "cli/sheet.h"
#include "platform/bitmap.h"
#include "render/glyphbits.h"

namespace cli {

namespace {

// A code is looked up through the table's index or repertoire; otherwise the given place is
// checked against count(). Without a code this reads args.place, so show calls it only when one of
// the two is given.
int placeToShow(const ShowArgs& args, const GlyphTable& table)
{
    if (args.code) {
        const int place = table.placeOf(*args.code);
        if (place < 0)
            throw Failure{"code " + codeText(*args.code, table.oneByteCodes()) + " has no glyph in " + table.path() +
                          (table.indexPath().empty() ? "" : " (by its index " + table.indexPath() + ")")};
        return place;
    }
    if (*args.place >= table.count())
        throw Failure{table.path() + " has places 0 to " + std::to_string(table.count() - 1) + ", not " +
                      std::to_string(*args.place)};
    return *args.place;
}

// The glyph at `place`: a line a row, "#" for ink and "." for none.
std::string glyphText(const GlyphTable& table, int place)
{
    platform::Bitmap dots(table.width(), table.height());
    render::unpackGlyph(table.glyph(place), table.width(), table.height(), dots);
    std::string text;
    for (int y = 0; y < table.height(); ++y) {
        for (int x = 0; x < table.width(); ++x)
            text += dots.isBlack(x, y) ? '#' : '.';
        text += '\n';
    }
    return text;
}

}  // namespace

void show(const ShowArgs& args, Console& console)
{
    const GlyphTable table(args.table);
    // The check comes before any output, so a PNG path that names the glyph file or its index
    // fails before the glyph is printed.
    if (!args.png.empty())
        table.refuseAsOutput(args.png);
    if (args.code || args.place)
        console.out << glyphText(table, placeToShow(args, table));
    if (!args.png.empty())
        writeSheet(table, args.png, console);
}

}  // namespace cli
