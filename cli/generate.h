#pragma once

#include "cli/arguments.h"
#include "cli/console.h"

namespace cli {

// `dotfont-cli generate`: renders a repertoire through the core's generation
// run into its font files, and prints one summary line. Throws Failure; the
// files in the output folder are then as they were.
void generate(const GenerateArgs& args, Console& console);

}  // namespace cli
