#pragma once

#include <functional>
#include <ostream>

namespace cli {

// Where a command reports to, and how it learns that the user wants it to
// stop. Results go to `out`, messages and the progress bar to `err`.
struct Console {
    std::ostream& out;
    std::ostream& err;
    bool progress = false;                  // err is a terminal that takes a redrawn progress bar
    std::function<bool()> interrupted = [] { return false; };  // polled between glyphs and before files are replaced
};

}  // namespace cli
