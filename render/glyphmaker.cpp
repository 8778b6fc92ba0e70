/*
 * Makes a glyph by drawing the decoded code into the bitmap and packing that same box, and picks
 * the encoding for a file stem.
 */
#include "render/glyphmaker.h"

#include "render/glyphbits.h"
#include "render/glyphdraw.h"

namespace render {

void makeGlyph(platform::Bitmap& bitmap, const TextCodec& codec, const std::string& text, int width, int height,
               int x, int y, std::uint8_t* glyph)
{
    drawGlyph(bitmap, width, height, codec.decode(text), x, y);
    packGlyph(bitmap, width, height, glyph);
}

Encoding encodingOf(fontgen::Stem stem)
{
    switch (stem) {
    case fontgen::Stem::Ascii:
        return Encoding::Ascii;
    case fontgen::Stem::Gb:
        return Encoding::Gb;
    case fontgen::Stem::Big5:
        return Encoding::Big5;
    }
    // A stem the switch does not name is read as ASCII.
    return Encoding::Ascii;
}

}  // namespace render
