/*
 * Test helpers that run the command line either in-process, through cli::run with a Console
 * writing into string streams, or as the built program through QProcess. Both collect the status
 * and both outputs.
 */
#include "clirun.h"

#include <QProcess>
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/run.h"

CliResult runCli(const std::vector<std::string>& args, bool progress, std::function<bool()> interrupted)
{
    std::ostringstream out;
    std::ostringstream err;
    cli::Console console{out, err};
    console.progress = progress;
    // Without a function, the Console's interrupted member is left as it was constructed.
    if (interrupted)
        console.interrupted = std::move(interrupted);
    CliResult result;
    result.status = cli::run(args, console);
    result.out = out.str();
    result.err = err.str();
    return result;
}

CliResult runProgram(const QStringList& args, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(DOTFONT_CLI, args);
    // Waits up to 120000 ms, two minutes.
    process.waitForFinished(120000);
    CliResult result;
    // A crash leaves status at -1, so tests can tell it apart from any exit code.
    if (process.exitStatus() == QProcess::NormalExit)
        result.status = process.exitCode();
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator yields no set order, so the names are sorted before they are compared
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
}
