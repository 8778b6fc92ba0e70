#pragma once

#include <cstdint>
#include <string>

#include "fontgen/fontfiles.h"
#include "platform/bitmap.h"
#include "render/textcodec.h"

namespace render {

// One glyph of a run, made the one way the window and the command line make
// it: `text`, a code's bytes, decoded by `codec`, drawn with the bitmap's font
// at (x, y) into the width x height box of `bitmap` (drawGlyph), and packed
// into `glyph`, glyphBytes(width, height) long (packGlyph). The box keeps the
// drawn dots afterwards, for a view to show.
void makeGlyph(platform::Bitmap& bitmap, const TextCodec& codec, const std::string& text, int width, int height,
               int x, int y, std::uint8_t* glyph);

// The encoding the codes of files with this stem are written in.
Encoding encodingOf(fontgen::Stem stem);

}  // namespace render
