#pragma once

#include <QString>

#include "platform/bitmap.h"

namespace render {

// Draws one character into the glyph box (0, 0, width, height) of `bitmap`
// with the bitmap's font: the box is filled white, the character's cell put
// at (x, y), and the result reduced to black and white dots. The window's
// rasterizer and the command line make every glyph through this one call, so
// that both give the same bytes.
void drawGlyph(platform::Bitmap& bitmap, int width, int height, const QString& character, int x, int y);

}  // namespace render
