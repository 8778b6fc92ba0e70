#pragma once

#include "cli/arguments.h"
#include "cli/console.h"

namespace cli {

// `dotfont-cli export-c`: NAME.h and NAME.c from a glyph file whose codes are
// known. Throws Failure, also when interrupted; the two files are then as
// they were.
void exportC(const ExportArgs& args, Console& console);

}  // namespace cli
