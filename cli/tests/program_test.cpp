/*
 * Starts the program in a process of its own, through runProgram or through QProcess, and checks
 * what a caller sees of it. Exit status is 0 for success, 2 for a usage error and 1 for a failed
 * run. Help goes to standard output and errors to standard error. A run must work with no display
 * variables set, fail when standard output cannot take writes, and leave nothing behind when a
 * SIGINT arrives while files are being written.
 */
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include "cli/usage.h"
#include "clirun.h"
#include "tempdir.h"

// The program as a process: its exit status, where its messages go, that it
// needs no display, and that an interrupt cleans up.
namespace {

TEST(Program, HelpGoesToStandardOutputAndBadArgumentsToStandardError)
{
    const CliResult help = runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, cli::kUsage);
    EXPECT_EQ(help.err, "");

    const CliResult none = runProgram({});
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.out, "");
    // With no command, the usage follows the one-line reason. The status is 2, as for an unknown
    // option, while a run that fails exits with 1.
    EXPECT_EQ(none.err, std::string("dotfont-cli: no command given\n\n") + cli::kUsage);

    // Qt's own options are this program's arguments, not Qt's.
    const CliResult qtOption = runProgram({"generate", "--platform", "xcb"});
    EXPECT_EQ(qtOption.status, 2);
    // Only the first line of standard error is compared, so whatever follows the message is left
    // unchecked.
    EXPECT_EQ(qtOption.err.substr(0, qtOption.err.find('\n')), "dotfont-cli: unknown option --platform for generate");
}

TEST(Program, RunsWithoutADisplayOrAPlatformGiven)
{
    TempDir out;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the platform variable and both display variables gone, the run must still succeed and
    // print nothing to standard error.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    const CliResult result = runProgram(
        {"generate", "--repertoire", "ascii-printable", "--font", "DejaVu Sans", "--out", QString::fromStdString(out.path())},
        environment);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(filesIn(out.path()), std::vector<std::string>{"ASC1616"});
}

// Results that do not reach standard output are a failure, as a file that
// cannot be written is.
TEST(Program, AFullStandardOutputIsAFailure)
{
    // Writing to /dev/full fails with no space left on the device. Each line below must therefore
    // end with status 1 and the standard-output message, whether its output is the help, a printed
    // glyph or the lines generate prints.
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    TempDir out;
    // A one-glyph file of 1 x 10 dots (2 bytes) and its index of one code, B0A1, so show has a
    // glyph to print.
    writeBytes(out.file("FONTB"), {0x80, 0x40});
    writeBytes(out.file("FONTI"), {0xB0, 0xA1});
    const QString folder = QString::fromStdString(out.path());
    const QStringList lines[] = {
        {"--help"},
        {"show", folder + "FONTB", "--height", "1", "--width", "10", "--code", "B0A1"},
        {"generate", "--repertoire", "ascii-printable", "--font", "DejaVu Sans", "--out", folder},
    };
    for (const QStringList& args : lines) {
        QProcess process;
        process.setStandardOutputFile("/dev/full");
        process.start(DOTFONT_CLI, args);
        // Sixty seconds bound each run, so a hang fails the test instead of blocking it.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1) << args.join(' ').toStdString();
        EXPECT_EQ(process.readAllStandardError().toStdString(),
                  "dotfont-cli: cannot write to standard output: No space left on device\n")
            << args.join(' ').toStdString();
    }
}

TEST(Program, AnInterruptStopsTheRunAndRemovesWhatItWrote)
{
    TempDir out;
    QProcess process;
    // Large glyphs of a large repertoire: many seconds of work.
    process.start(DOTFONT_CLI, {"generate", "--repertoire", "gbk", "--font", "WenQuanYi Zen Hei", "--size", "120",
                                "--height", "200", "--width", "200", "--out", QString::fromStdString(out.path())});
    ASSERT_TRUE(process.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    // Polls every 10 ms for up to 30 seconds until the first output file appears. This makes the
    // interrupt land while writing is under way rather than before it starts.
    while (filesIn(out.path()).empty() && waited.elapsed() < 30000)
        QThread::msleep(10);
    ASSERT_FALSE(filesIn(out.path()).empty()) << "the run did not start";
    // SIGINT goes straight to the process id. The run must then exit normally with status 1, name
    // the glyph file it was writing and leave the folder empty, temporary files included.
    kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError().toStdString(),
              "dotfont-cli: interrupted; " + out.file("SHZK200200B") + " and its index are as they were\n");
    EXPECT_TRUE(filesIn(out.path()).empty());
}

}  // namespace
