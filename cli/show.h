#pragma once

#include "cli/arguments.h"
#include "cli/console.h"

namespace cli {

// `dotfont-cli show`: one glyph as text on `out`, and the sheet of all glyphs
// as a PNG file. Throws Failure.
void show(const ShowArgs& args, Console& console);

}  // namespace cli
