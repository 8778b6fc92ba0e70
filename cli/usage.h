#pragma once

namespace cli {

// What --help prints, and what follows the message of a bad command line.
extern const char* const kUsage;

}  // namespace cli
