#pragma once

#include <string>
#include <vector>

#include "cli/console.h"

namespace cli {

// Runs one command line (`args` without the program's name) and returns the
// exit status: 0 done, 1 failed (also when the results could not all be
// written to `console.out`), 2 bad arguments. Needs a QGuiApplication.
int run(const std::vector<std::string>& args, Console& console);

}  // namespace cli
