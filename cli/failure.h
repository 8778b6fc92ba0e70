#pragma once

#include <string>

// How a command ends early. Thrown anywhere below run(), which turns it into
// the message on stderr and the exit status.
namespace cli {

// Bad arguments: exit 2, the message followed by the usage.
struct UsageError {
    std::string message;
};

// A command that could not be done: exit 1, one line naming the file or font
// and the reason.
struct Failure {
    std::string message;
};

// The Failure of a command the user interrupted; `unchanged` names the files
// that are as they were, as in "a.h and a.c are as they were".
inline Failure interruption(const std::string& unchanged)
{
    return Failure{"interrupted; " + unchanged};
}

}  // namespace cli
