// The bare FreeType loop the command line is measured against: every code of
// a repertoire read as the core reads it (CP936 or BIG5, through iconv),
// rendered by FreeType's mono rasterizer without hinting, its bitmap copied
// bit by bit into a packed glyph with the character cell's top-left corner at
// the glyph's, and written with its index entry as a generation run writes
// them. No Qt.
//
//   dotfont_cli_ratio_freetype FONT_FILE FACE PIXELS gb2312-index|gbk OUT_DIR/
#include <ft2build.h>
#include FT_FREETYPE_H
#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fontgen/fontfiles.h"
#include "fontgen/repertoire.h"

namespace {

// The code point of a two-byte code, 0 when the charset leaves it unassigned.
char32_t codePoint(iconv_t converter, fontgen::Code code)
{
    char in[2] = {static_cast<char>(fontgen::leadOf(code)), static_cast<char>(fontgen::trailOf(code))};
    char32_t out[2] = {0, 0};
    char* inPtr = in;
    std::size_t inLeft = sizeof in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    return outLeft == sizeof out ? 0 : out[0];
}

// Sets the dots of FreeType's mono bitmap into `glyph` (rows of rowBytes, the
// leftmost dot in the top bit), the bitmap's top-left dot at (left, top).
void packBitmap(const FT_Bitmap& bitmap, int left, int top, int width, int height, std::uint8_t* glyph)
{
    const int rowBytes = (width + 7) / 8;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int y = top + static_cast<int>(row);
        if (y < 0 || y >= height)
            continue;
        const unsigned char* source = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int x = left + static_cast<int>(column);
            if (x >= 0 && x < width && (source[column / 8] >> (7 - column % 8) & 1))
                glyph[y * rowBytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s FONT_FILE FACE PIXELS gb2312-index|gbk OUT_DIR/\n", argv[0]);
        return 2;
    }
    const int pixels = std::atoi(argv[3]);
    const fontgen::Repertoire repertoire =
        std::strcmp(argv[4], "gbk") == 0 ? fontgen::Repertoire::Gbk : fontgen::Repertoire::Gb2312Index;

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], std::atol(argv[2]), &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    // The baseline where Qt puts it: the font's ascender scaled, then rounded
    // (FreeType's own size metrics round it up).
    const int ascent = static_cast<int>(std::lround(double(face->ascender) * pixels / face->units_per_EM));
    const iconv_t converter = iconv_open("UTF-32LE", "CP936");

    const fontgen::FontFileNames names = fontgen::repertoireFileNames(repertoire, argv[5], pixels, pixels);
    fontgen::OutputFile glyphFile;
    fontgen::OutputFile indexFile;
    if (!glyphFile.create(names.glyph) || !indexFile.create(names.index)) {
        std::fprintf(stderr, "cannot create the files in %s\n", argv[5]);
        return 1;
    }
    std::vector<std::uint8_t> glyph(static_cast<std::size_t>(pixels * ((pixels + 7) / 8)));
    bool written = true;
    fontgen::walk(*fontgen::shapeOf(repertoire).space, [&](fontgen::Code code, fontgen::Verdict verdict) {
        if (verdict != fontgen::Verdict::Render)
            return true;
        std::fill(glyph.begin(), glyph.end(), 0);
        const char32_t point = codePoint(converter, code);
        if (point != 0 &&
            FT_Load_Char(face, point, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_HINTING) == 0)
            packBitmap(face->glyph->bitmap, face->glyph->bitmap_left, ascent - face->glyph->bitmap_top, pixels,
                       pixels, glyph.data());
        const std::uint8_t entry[2] = {fontgen::leadOf(code), fontgen::trailOf(code)};
        written = glyphFile.write(glyph.data(), glyph.size()) && indexFile.write(entry, 2);
        return written;
    });
    if (!written || !glyphFile.close() || !indexFile.close()) {
        std::fprintf(stderr, "cannot write the files in %s\n", argv[5]);
        return 1;
    }
    iconv_close(converter);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
