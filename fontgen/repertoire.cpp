/*
 * Maps each Repertoire to its code space, file stem, layout and charset, and derives file names
 * and fixed places from that single table. shapeOf is the table, and repertoireFileNames and
 * fixedPlace both read it. A repertoire's layout therefore decides both its file names and whether
 * its codes have fixed places.
 */
#include "fontgen/repertoire.h"

namespace fontgen {

RepertoireShape shapeOf(Repertoire repertoire)
{
    switch (repertoire) {
    case Repertoire::AsciiPrintable:
        return {CodeSpace::AsciiPrintable, Stem::Ascii, Layout::Single, Charset::Gb};
    case Repertoire::AsciiAll:
        return {CodeSpace::AsciiAll, Stem::Ascii, Layout::Single, Charset::Gb};
    case Repertoire::Gb2312Zone:
        return {CodeSpace::Gb2312Zone, Stem::Gb, Layout::Single, Charset::Gb};
    case Repertoire::Gb2312Index:
        return {CodeSpace::Gb2312Index, Stem::Gb, Layout::Indexed, Charset::Gb};
    case Repertoire::Gbk:
        return {CodeSpace::Gbk, Stem::Gb, Layout::Indexed, Charset::Gb};
    case Repertoire::Big5Full:
        return {CodeSpace::Big5Full, Stem::Big5, Layout::Indexed, Charset::Big5};
    case Repertoire::Big5Common:
        return {CodeSpace::Big5Common, Stem::Big5, Layout::Indexed, Charset::Big5};
    case Repertoire::UserGb:
        // The user repertoires have no code space, because the run renders the loaded list
        // instead. They always keep an index.
        return {std::nullopt, Stem::Gb, Layout::Indexed, Charset::Gb};
    case Repertoire::UserBig5:
        return {std::nullopt, Stem::Big5, Layout::Indexed, Charset::Big5};
    }
    // Reached only for a value outside the enumerators.
    return {std::nullopt, Stem::Ascii, Layout::Single, Charset::Gb};
}

FontFileNames repertoireFileNames(Repertoire repertoire, const std::string& workPath, int height, int width)
{
    const RepertoireShape shape = shapeOf(repertoire);
    return fontFileNames(workPath, shape.stem, height, width, shape.layout);
}

int fixedPlace(Repertoire repertoire, Code code)
{
    switch (repertoire) {
    case Repertoire::AsciiPrintable:
    case Repertoire::AsciiAll:
        // Both ASCII shapes carry a code space, so the dereference has a value.
        return asciiPlace(*shapeOf(repertoire).space, code);
    case Repertoire::Gb2312Zone:
        return zonePlace(code);
    default:
        // Indexed repertoires place their codes in the order they were written, which only the
        // index file records.
        return -1;
    }
}

}  // namespace fontgen
