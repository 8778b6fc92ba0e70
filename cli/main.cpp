#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <csignal>
#include <iostream>

#include "cli/run.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

QtMessageHandler defaultHandler = nullptr;

// Without a desktop session Qt warns that it picks a runtime folder of its
// own; that says nothing about the command and would only clutter stderr.
void quietRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set"))
        return;
    defaultHandler(type, context, message);
}

// The first Ctrl-C asks the run to stop after its glyph and clean up; the
// handler then resets itself, so that a second one ends the program at once.
void onInterrupt(int)
{
    interrupted = 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::vector<std::string> args(argv + 1, argv + argc);

    defaultHandler = qInstallMessageHandler(quietRuntimeFolder);
    // No display is needed: fonts are drawn into images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes options such as --platform or --reverse out of its arguments;
    // the command line is this program's alone, so Qt gets only the name.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    struct sigaction action {};
    action.sa_handler = onInterrupt;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    cli::Console console{std::cout, std::cerr};
    console.progress = isatty(STDERR_FILENO) != 0;
    console.interrupted = [] { return interrupted != 0; };
    return cli::run(args, console);
}
