/*
 * Whitens the box, draws the character's cell at (x, y), then reduces the bitmap to black and
 * white.
 */
#include "render/glyphdraw.h"

namespace render {

void drawGlyph(platform::Bitmap& bitmap, int width, int height, const QString& character, int x, int y)
{
    bitmap.fillWhite(QRect(0, 0, width, height));
    bitmap.textOut(x, y, character);
    bitmap.reduceToMono();
}

}  // namespace render
