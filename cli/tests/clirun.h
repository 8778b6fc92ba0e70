#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

// Running the command line in a test: in-process through cli::run, or the
// built program as a child process.
struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// `interrupted` is polled as the program polls Ctrl-C; none: never.
CliResult runCli(const std::vector<std::string>& args, bool progress = false,
                 std::function<bool()> interrupted = nullptr);

// The program at DOTFONT_CLI, waited for; status -1 when it did not end normally.
CliResult runProgram(const QStringList& args,
                     const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The names in a folder, sorted.
std::vector<std::string> filesIn(const std::string& folder);
