/*
 * Converts between bitmap dots and packed glyph bytes: packing shifts each row's dots into bytes
 * from left to right, and unpacking tests them bit by bit.
 */
#include "render/glyphbits.h"

namespace render {

void packGlyph(const platform::Bitmap& bitmap, int width, int height, std::uint8_t* glyph)
{
    const int stride = rowBytes(width);
    const int padding = width % 8 ? 8 - width % 8 : 0;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = glyph + y * stride;
        for (int x = 0; x < width; ++x) {
            std::uint8_t& byte = row[x / 8];
            byte = static_cast<std::uint8_t>(byte << 1 | (bitmap.isBlack(x, y) ? 1 : 0));
        }
        // A partial last byte gets fewer than 8 shifts; shifting it by the padding moves its dots
        // to the top bits and zeroes the rest. For example, width 10 leaves dots 8 and 9 in bits 7
        // and 6, and every byte ends with 8 shifts, so old contents are gone.
        row[stride - 1] = static_cast<std::uint8_t>(row[stride - 1] << padding);
    }
}

void unpackGlyph(const std::uint8_t* glyph, int width, int height, platform::Bitmap& bitmap)
{
    const int stride = rowBytes(width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool ink = glyph[y * stride + x / 8] >> (7 - x % 8) & 1;
            bitmap.setPixel(x, y, ink ? platform::kBlack : platform::kWhite);
        }
}

}  // namespace render
