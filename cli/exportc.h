#pragma once

#include "cli/arguments.h"
#include "cli/console.h"

namespace cli {

// `dotfont-cli export-c`: NAME.h and NAME.c from a glyph file. Throws Failure.
void exportC(const ExportArgs& args, Console& console);

}  // namespace cli
