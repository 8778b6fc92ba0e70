#pragma once

#include <string>

#include "cli/console.h"

namespace cli {

class GlyphTable;

// Writes every glyph of `table` into a PNG image at `path`, in a grid with a
// grey line between glyphs, one dot a dot: rows of 16 glyphs (of 94, a zone
// of a zone file, and of 64 beyond 256 glyphs), places in reading order.
// Throws Failure, also when the console is interrupted; the file at `path` is
// then as it was.
void writeSheet(const GlyphTable& table, const std::string& path, const Console& console);

}  // namespace cli
