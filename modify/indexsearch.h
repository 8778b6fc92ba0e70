#pragma once

#include <string>

#include "fontgen/codespace.h"

namespace modify {

// Binary search of an index file for `code`. Returns the byte offset of the
// code's glyph in the glyph file beside it ((entry) * glyphBytes), or -1 when
// the file cannot be opened or does not hold the code. An odd last byte is
// ignored.
int searchIndexFile(const std::string& indexPath, fontgen::Code code, int glyphBytes);

}  // namespace modify
