#include "cli/run.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/arguments.h"
#include "cli/exportc.h"
#include "cli/failure.h"
#include "cli/generate.h"
#include "cli/show.h"
#include "cli/usage.h"

namespace cli {

namespace {

// A result that did not reach its reader is a failure, as a file that could
// not be written is: flushes `out` and throws when it or an earlier write
// failed. The write that failed left its reason in errno.
void checkWritten(std::ostream& out)
{
    if (out.flush())
        return;
    throw Failure{std::string("cannot write to standard output: ") +
                  (errno != 0 ? std::strerror(errno) : "input/output error")};
}

}  // namespace

int run(const std::vector<std::string>& args, Console& console)
{
    try {
        const Arguments arguments = parseArguments(args);
        switch (arguments.command) {
        case Command::Help:
            console.out << kUsage;
            break;
        case Command::Version:
            console.out << "dotfont-cli " << DOTFONT_VERSION << '\n';
            break;
        case Command::Generate:
            generate(arguments.generate, console);
            break;
        case Command::Show:
            show(arguments.show, console);
            break;
        case Command::ExportC:
            exportC(arguments.exportC, console);
            break;
        }
        checkWritten(console.out);
        return 0;
    } catch (const UsageError& error) {
        console.err << "dotfont-cli: " << error.message << "\n\n" << kUsage;
        return 2;
    } catch (const Failure& failure) {
        console.err << "dotfont-cli: " << failure.message << '\n';
        return 1;
    }
}

}  // namespace cli
