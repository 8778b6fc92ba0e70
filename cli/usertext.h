#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "fontgen/codespace.h"
#include "fontgen/userlist.h"

namespace cli {

// The user character list of the --text files, read by the core as the
// window reads it. Every file is checked first: it must be a readable file
// without NUL bytes, which text in GB or BIG5 never holds and UTF-16 or binary
// files do. An empty file is named on `err`; files that give no character at
// all are a Failure, as is every unreadable or binary file.
fontgen::UserCodeList readUserCodes(const std::vector<std::string>& files, fontgen::Charset charset,
                                    std::ostream& err);

}  // namespace cli
