#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "fontgen/codespace.h"
#include "fontgen/userlist.h"

namespace cli {

// The user character list of the --text files, read by the core as the
// window reads it, and so taking what the window takes. A file that cannot
// be read, or is a folder, is a Failure. What the window takes silently is
// named on `err`: an empty file, one holding NUL bytes (which text in GB or
// BIG5 never holds and UTF-16 or binary files do), and files that give no
// character at all, which make font files without a glyph.
fontgen::UserCodeList readUserCodes(const std::vector<std::string>& files, fontgen::Charset charset,
                                    std::ostream& err);

}  // namespace cli
