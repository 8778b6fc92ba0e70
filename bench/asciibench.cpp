// ASCII runs through the window, repeated: a run of "Only Word" draws each of
// the 95 printable characters once, so its time over 95 is the rasterizer's
// cost per glyph as the window pays it (RenderGlyph, the views, the pump).
#include <cstdio>
#include <string>
#include <vector>

#include "benchwindow.h"
#include "sections.h"
#include "table.h"
#include "timing.h"

namespace {

constexpr int kRuns = 15;

struct Case {
    const char* name;
    int points;
    int size;  // glyph height and width in dots
    int asciiItem;
    bool verifyView;
};

const Case kCases[] = {
    {"Only Word 16x16, 12 pt, view on", 12, 16, 0, true},
    {"Only Word 16x16, 12 pt, view off", 12, 16, 0, false},
    {"Only Word 64x64, 48 pt, view on", 48, 64, 0, true},
    {"Only Word 64x64, 48 pt, view off", 48, 64, 0, false},
    {"All Code 16x16, 12 pt, view on", 12, 16, 1, true},
};

}  // namespace

void benchAscii()
{
    printHeading("ASCII runs, DejaVu Sans (median and best of " + std::to_string(kRuns) +
                 " runs after one warm-up run)");
    const Table table({{"run", 34}, {"places", 6}, {"median ms", 9}, {"best ms", 8}, {"glyphs/s", 9},
                       {"us/glyph", 8}, {"note", 0}});
    BenchWindow window;
    for (const Case& c : kCases) {
        const QString used = window.chooseFont(QFont("DejaVu Sans", c.points));
        window.setGlyphSize(c.size, c.size);
        window.chooseAscii(c.asciiItem);
        window.setVerifyView(c.verifyView);

        BenchWindow::Run run = window.create();
        std::vector<double> times;
        bool finished = run.finished;
        for (int i = 0; i < kRuns; ++i) {
            run = window.create();
            times.push_back(run.seconds);
            finished = finished && run.finished;
        }
        const Spread time = spread(times);
        std::string note = finished ? "" : "DID NOT FINISH";
        if (used != "DejaVu Sans")
            note += " font: " + used.toStdString();
        table.row({c.name, std::to_string(run.places), fixed(time.median * 1e3, 2), fixed(time.best * 1e3, 2),
                   fixed(run.places / time.median, 0), fixed(time.median * 1e6 / run.places, 1), note});
    }
    std::printf("glyphs/s and us/glyph are over the places of a run; All Code writes 128 places, "
                "33 of them blank controls.\n");
}
