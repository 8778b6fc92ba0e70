// dotfont_bench: timings of the window's runs and of the parts they are made
// of, printed as tables. `dotfont_bench [section...]` runs the named sections,
// all of them by default.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <vector>

#include "sections.h"

namespace {

struct Section {
    const char* name;
    void (*run)();
};

const Section kSections[] = {
    {"ascii", benchAscii},
    {"gbk", benchGbk},
    {"breakdown", benchBreakdown},
    {"userlist", benchUserList},
};

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns for every shown window that it cannot pass
// size hints on; that says nothing about the program.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains("propagateSizeHints"))
        defaultHandler(type, context, message);
}

int usage()
{
    std::fprintf(stderr, "usage: dotfont_bench [section...]\nsections:");
    for (const Section& section : kSections)
        std::fprintf(stderr, " %s", section.name);
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    defaultHandler = qInstallMessageHandler(quietOffscreen);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    std::vector<const Section*> chosen;
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        const Section* found = nullptr;
        for (const Section& section : kSections)
            if (argument == section.name)
                found = &section;
        if (!found)
            return usage();
        chosen.push_back(found);
    }
    if (chosen.empty())
        for (const Section& section : kSections)
            chosen.push_back(&section);

    try {
        for (const Section* section : chosen)
            section->run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dotfont_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
