#pragma once

#include <cstdint>

#include "fontgen/fontfiles.h"
#include "platform/bitmap.h"

// The packed glyph: H rows top to bottom, rowBytes(W) bytes a row, no padding
// between rows. Dot (x, y) is bit 7 - x % 8 of byte y * rowBytes + x / 8, so the
// leftmost dot of a byte is its top bit; 1 is ink. The bits of a row's last byte
// beyond the width are 0.
namespace render {

using fontgen::glyphBytes;
using fontgen::rowBytes;

// Packs the width x height dots at the top-left of `bitmap` into `glyph`
// (glyphBytes long). A dot is ink only if it reads exactly black. Whatever
// `glyph` held before has no effect.
void packGlyph(const platform::Bitmap& bitmap, int width, int height, std::uint8_t* glyph);

// Draws packed bits back as black and white dots at the top-left of `bitmap`,
// which is at least width x height. Padding bits are not shown.
void unpackGlyph(const std::uint8_t* glyph, int width, int height, platform::Bitmap& bitmap);

}  // namespace render
