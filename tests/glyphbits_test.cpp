/*
 * Builds small bitmaps from text rows, packs them with render::packGlyph and checks the bytes,
 * then checks that unpackGlyph gives back the same dots and that drawGlyph leaves only pure black
 * and white in its box. Each row packs into whole bytes, leftmost dot in the high bit, with unused
 * low bits zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/bitmap.h"
#include "render/glyphbits.h"
#include "render/glyphdraw.h"

namespace {

// Each '#' becomes black and any other character white; there must be at least one row, and every
// row must be at least as long as the first, which sets the width.
platform::Bitmap bitmapOf(std::initializer_list<const char*> rows)
{
    const int width = static_cast<int>(std::strlen(*rows.begin()));
    platform::Bitmap bitmap(width, static_cast<int>(rows.size()));
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, row[x] == '#' ? platform::kBlack : platform::kWhite);
        ++y;
    }
    return bitmap;
}

// A fill of 0xFF shows whether packGlyph writes every byte, padding bits included, rather than
// leaving the buffer as it was.
std::vector<std::uint8_t> pack(const platform::Bitmap& bitmap, std::uint8_t fill = 0)
{
    std::vector<std::uint8_t> glyph(render::glyphBytes(bitmap.width(), bitmap.height()), fill);
    render::packGlyph(bitmap, bitmap.width(), bitmap.height(), glyph.data());
    return glyph;
}

TEST(GlyphBits, WorkedExampleOfTenDotsByTwo)
{
    const auto bitmap = bitmapOf({"#........#", ".########."});
    // Ten dots take two bytes per row: 1000000001 plus six zero bits gives 0x80 0x40, and
    // 0111111110 gives 0x7F 0x80.
    const std::vector<std::uint8_t> expected{0x80, 0x40, 0x7F, 0x80};
    EXPECT_EQ(pack(bitmap), expected);
    EXPECT_EQ(pack(bitmap, 0xFF), expected);
}

TEST(GlyphBits, WidthsWithAndWithoutPadding)
{
    EXPECT_EQ(pack(bitmapOf({"#", ".", "#"})), (std::vector<std::uint8_t>{0x80, 0x00, 0x80}));
    EXPECT_EQ(pack(bitmapOf({"#......#", ".#.#.#.#"})), (std::vector<std::uint8_t>{0x81, 0x55}));
    EXPECT_EQ(pack(bitmapOf({"################"}), 0xFF), (std::vector<std::uint8_t>{0xFF, 0xFF}));
    // Twelve dots fill one byte and the top four bits of the next, so 0xF0 shows the four padding
    // bits cleared despite the 0xFF fill.
    EXPECT_EQ(pack(bitmapOf({"############"}), 0xFF), (std::vector<std::uint8_t>{0xFF, 0xF0}));
}

TEST(GlyphBits, OnlyExactBlackIsInk)
{
    platform::Bitmap bitmap(8, 1);
    bitmap.fillWhite(QRect(0, 0, 8, 1));
    bitmap.setPixel(0, 0, 0x010101);
    bitmap.setPixel(1, 0, platform::kBlack);
    EXPECT_EQ(pack(bitmap), std::vector<std::uint8_t>{0x40});
}

TEST(GlyphBits, UnpackShowsWhatWasPacked)
{
    const auto bitmap = bitmapOf({"#..#.##..#..", ".##.#..##.#.", "############"});
    const auto glyph = pack(bitmap);
    platform::Bitmap shown(12, 3);
    render::unpackGlyph(glyph.data(), 12, 3, shown);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(shown.isBlack(x, y), bitmap.isBlack(x, y)) << x << "," << y;
}

TEST(GlyphDraw, CharacterIsDrawnBlackOnWhiteInsideTheBox)
{
    platform::Bitmap bitmap(16, 16);
    bitmap.setFont(QFont("DejaVu Sans", 12));
    render::drawGlyph(bitmap, 16, 16, "W", 0, 0);
    int ink = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb dot = bitmap.pixel(x, y);
            EXPECT_TRUE(dot == platform::kBlack || dot == platform::kWhite);
            ink += dot == platform::kBlack;
        }
    EXPECT_GT(ink, 20);
}

TEST(GlyphDraw, OriginOutsideTheBoxGivesAnEmptyGlyph)
{
    platform::Bitmap bitmap(16, 16);
    bitmap.setFont(QFont("DejaVu Sans", 12));
    for (const QPoint origin : {QPoint(0, 16), QPoint(16, 0), QPoint(-40, 0)}) {
        render::drawGlyph(bitmap, 16, 16, "W", origin.x(), origin.y());
        // Sixteen rows of two zero bytes each: no ink lands in the box, and the 0xFF fill shows
        // every byte was written.
        EXPECT_EQ(pack(bitmap, 0xFF), std::vector<std::uint8_t>(32, 0)) << origin.x() << "," << origin.y();
        EXPECT_EQ(bitmap.width(), 16);
    }
}

}  // namespace
