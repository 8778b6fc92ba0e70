// The command line's speed against a bare FreeType loop over the same glyphs
// of the same font, against otf2bdf on the same glyph set, and the window's
// Create Font (views on) against the command line: GB2312 INDEX and GBK, 16 x
// 16 dots, WenQuanYi Zen Hei at 12 points (16 dots). It prints the median
// times and their ratios; the targets are the command line within 1.3 x the
// FreeType loop and the window within 3 x the command line.
//
// Every measurement is a fresh process, so that no run finds the glyphs of
// another in Qt's caches. Two kinds of time are taken:
//   whole process  dotfont-cli generate, the FreeType loop, otf2bdf;
//   run            after the process has started: the command's generate
//                  (this program with --cli-run) and the window's click on
//                  Create Font (this program with --window-run).
// The command line is compared with the FreeType loop as whole processes, and
// the window with the command line as runs. The FreeType loop and otf2bdf are
// left out when they are not there.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#include "benchwindow.h"
#include "cli/run.h"
#include "fontgen/repertoire.h"
#include "render/textcodec.h"

namespace {

const char* const kFamily = "WenQuanYi Zen Hei";
const char* const kFontFile = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";  // face 0 is kFamily
constexpr int kPoints = 12;
constexpr int kDots = 16;

struct Case {
    const char* name;
    fontgen::Repertoire repertoire;
    QStringList cliWords;  // after --repertoire
    int gbItem;            // GROUP_GB: 0 GB2312, 1 GBK
};

const Case kCases[] = {
    {"gb2312-index", fontgen::Repertoire::Gb2312Index, {"gb2312", "--layout", "index"}, 0},
    {"gbk", fontgen::Repertoire::Gbk, {"gbk"}, 1},
};

const Case* findCase(const QString& name)
{
    for (const Case& c : kCases)
        if (name == c.name)
            return &c;
    return nullptr;
}

// jobs 0: the command's default, a thread a processor.
QStringList generateLine(const Case& c, const QString& out, int jobs = 0)
{
    QStringList line = {"generate", "--font", kFamily, "--size", QString::number(kPoints), "--height",
                        QString::number(kDots), "--width", QString::number(kDots), "--out", out, "--repertoire"};
    line += c.cliWords;
    if (jobs > 0)
        line << "--jobs" << QString::number(jobs);
    return line;
}

// --cli-run: the command's generate, in this process after its start-up.
int cliRun(const Case& c, const QString& out, int jobs, int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    std::vector<std::string> args;
    for (const QString& word : generateLine(c, out, jobs))
        args.push_back(word.toStdString());
    std::ostringstream quiet;
    cli::Console console{quiet, std::cerr};
    QElapsedTimer timer;
    timer.start();
    const int status = cli::run(args, console);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("%.6f\n", seconds);
    return status;
}

// --window-run: the window shown, the font chosen in its dialog, the
// repertoire by its controls, the verify view on as it starts; the click on
// Create Font timed. The window writes into a folder of its own.
int windowRun(const Case& c, int argc, char* argv[])
{
    QApplication application(argc, argv);
    BenchWindow window;
    window.chooseFont(QFont(kFamily, kPoints));
    window.chooseGb(c.gbItem, true);
    const BenchWindow::Run run = window.create();
    if (!run.finished) {
        std::fprintf(stderr, "the window's run did not finish\n");
        return 1;
    }
    std::printf("%.6f\n", run.seconds);
    return 0;
}

// A child process: its wall time, or the time it printed; none when it failed.
// `success` is the exit status that means success (otf2bdf ends with 8).
std::optional<double> timeProcess(const QString& program, const QStringList& args, bool printedTime,
                                  int success = 0)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, args);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != success) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
        return std::nullopt;
    }
    const double wall = timer.nsecsElapsed() / 1e9;
    if (!printedTime)
        return wall;
    return process.readAllStandardOutput().trimmed().toDouble();
}

std::optional<double> median(const std::function<std::optional<double>()>& measure, int repeats)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        const std::optional<double> time = measure();
        if (!time)
            return std::nullopt;
        times.push_back(*time);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// otf2bdf's map from the codes of the repertoire to the font's Unicode: it
// renders those glyphs and no others. Codes the charset leaves unassigned are
// left out, as they are drawn without ink.
bool writeOtf2bdfMap(const Case& c, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const render::TextCodec codec(render::Encoding::Gb);
    QByteArray map = "REGISTRY GBK\nENCODING 0\n";
    fontgen::walk(*fontgen::shapeOf(c.repertoire).space, [&](fontgen::Code code, fontgen::Verdict verdict) {
        if (verdict != fontgen::Verdict::Render)
            return true;
        const QString character =
            codec.decode({static_cast<char>(fontgen::leadOf(code)), static_cast<char>(fontgen::trailOf(code))});
        if (!character.isEmpty())
            map += QString::asprintf("0x%04X 0x%04X\n", code, character.toUcs4().front()).toLatin1();
        return true;
    });
    return file.write(map) == map.size();
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string figure(const std::optional<double>& seconds)
{
    char text[16];
    if (!seconds)
        return "-";
    std::snprintf(text, sizeof text, "%.3f s", *seconds);
    return text;
}

std::string ratio(const std::optional<double>& a, const std::optional<double>& b)
{
    char text[16];
    if (!a || !b || *b <= 0)
        return "-";
    std::snprintf(text, sizeof text, "%.2f", *a / *b);
    return text;
}

int compare(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const int repeats = argc > 2 && QString(argv[1]) == "--repeat" ? std::max(1, atoi(argv[2])) : 3;
    const QString self = QCoreApplication::applicationFilePath();
    const QString otf2bdf = QStandardPaths::findExecutable("otf2bdf");
#ifdef DOTFONT_FT_LOOP
    const QString freetypeLoop = QFileInfo::exists(kFontFile) ? DOTFONT_FT_LOOP : "";
#else
    const QString freetypeLoop;
#endif
    std::printf("dotfont-cli against a bare FreeType loop, otf2bdf and the window: %s %d pt, %d x %d dots,\n"
                "median of %d, %d processors; \"cli\" draws on a thread a processor, \"cli 1 job\" with --jobs 1\n",
                kFamily, kPoints, kDots, kDots, repeats, QThread::idealThreadCount());
    if (freetypeLoop.isEmpty())
        std::printf("(no FreeType loop: FreeType was not found at build time, or %s is missing)\n", kFontFile);
    if (otf2bdf.isEmpty())
        std::printf("(no otf2bdf: apt-get install otf2bdf)\n");

    std::vector<std::string> processes;
    std::vector<std::string> runs;
    for (const Case& c : kCases) {
        QTemporaryDir folder;
        const QString out = folder.path() + "/";
        QDir().mkpath(out + "ft");
        QDir().mkpath(out + "cli");
        const auto process = [&](const QString& program, const QStringList& args, int success = 0) {
            return median([&] { return timeProcess(program, args, false, success); }, repeats);
        };
        const auto run = [&](const char* mode, int jobs) {
            return median([&] { return timeProcess(self, {mode, c.name, out + "cli", QString::number(jobs)}, true); },
                          repeats);
        };

        const auto cli = process(DOTFONT_CLI, generateLine(c, out + "cli"));
        const auto cliOneJob = process(DOTFONT_CLI, generateLine(c, out + "cli", 1));
        std::optional<double> freetype;
        std::string sameBytes = "-";
        if (!freetypeLoop.isEmpty()) {
            freetype = process(freetypeLoop, {kFontFile, "0", QString::number(kDots), c.name, out + "ft/"});
            const QString glyphs =
                QString::fromStdString(fontgen::repertoireFileNames(c.repertoire, "", kDots, kDots).glyph);
            sameBytes = contents(out + "ft/" + glyphs) == contents(out + "cli/" + glyphs) ? "same" : "differ";
        }
        std::optional<double> bdf;
        if (!otf2bdf.isEmpty() && writeOtf2bdfMap(c, out + "map"))
            bdf = process(otf2bdf, {"-p", QString::number(kPoints), "-r", "96", "-m", out + "map", "-o",
                                    out + "font.bdf", kFontFile},
                          8);
        char line[256];
        std::snprintf(line, sizeof line, "%-13s %9s %9s %10s %9s %7s %13s %12s  %s", c.name, figure(freetype).c_str(),
                      figure(cli).c_str(), figure(cliOneJob).c_str(), figure(bdf).c_str(), ratio(cli, freetype).c_str(),
                      ratio(cliOneJob, freetype).c_str(), ratio(bdf, cli).c_str(), sameBytes.c_str());
        processes.push_back(line);

        const auto cliRun = run("--cli-run", 0);
        const auto cliRunOneJob = run("--cli-run", 1);
        const auto windowRun = run("--window-run", 0);
        std::snprintf(line, sizeof line, "%-13s %9s %10s %11s %11s %17s", c.name, figure(cliRun).c_str(),
                      figure(cliRunOneJob).c_str(), figure(windowRun).c_str(), ratio(windowRun, cliRun).c_str(),
                      ratio(windowRun, cliRunOneJob).c_str());
        runs.push_back(line);
    }

    std::printf("\nWhole processes (target: cli/FT at most 1.3)\n%-13s %9s %9s %10s %9s %7s %13s %12s  %s\n",
                "repertoire", "FreeType", "cli", "cli 1 job", "otf2bdf", "cli/FT", "cli 1 job/FT", "otf2bdf/cli",
                "FreeType bytes as cli");
    for (const std::string& line : processes)
        std::printf("%s\n", line.c_str());
    std::printf("\nRuns after start-up, views on in the window (target: window/cli at most 3)\n"
                "%-13s %9s %10s %11s %11s %17s\n",
                "repertoire", "cli", "cli 1 job", "window", "window/cli", "window/cli 1 job");
    for (const std::string& line : runs)
        std::printf("%s\n", line.c_str());
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The children: --cli-run or --window-run CASE OUT_DIR JOBS.
    if (argc == 5 && (QString(argv[1]) == "--cli-run" || QString(argv[1]) == "--window-run")) {
        const Case* c = findCase(argv[2]);
        if (!c)
            return 2;
        const QString out = QString(argv[3]) + "/";
        int qtArgc = 1;
        return QString(argv[1]) == "--cli-run" ? cliRun(*c, out, atoi(argv[4]), qtArgc, argv)
                                               : windowRun(*c, qtArgc, argv);
    }
    return compare(argc, argv);
}
