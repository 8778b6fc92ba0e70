// Complete GBK runs through the window at two glyph sizes, verify view on and
// off. The first run of a size meets the font's glyph cache empty; it is
// shown apart from the runs after it.
#include <cstdio>
#include <string>

#include "benchwindow.h"
#include "peakmemory.h"
#include "sections.h"
#include "table.h"

namespace {

struct Case {
    const char* name;
    int points;
    int size;
    bool verifyView;
};

const Case kCases[] = {
    {"16x16, 12 pt, view on, first run", 12, 16, true},
    {"16x16, 12 pt, view on", 12, 16, true},
    {"16x16, 12 pt, view off", 12, 16, false},
    {"24x24, 18 pt, view on, first run", 18, 24, true},
    {"24x24, 18 pt, view on", 18, 24, true},
    {"24x24, 18 pt, view off", 18, 24, false},
};

}  // namespace

void benchGbk()
{
    printHeading("Complete GBK runs, WenQuanYi Zen Hei (one run each)");
    const Table table({{"run", 34}, {"places", 6}, {"wall s", 7}, {"glyphs/s", 9}, {"us/glyph", 8},
                       {"peak MiB", 8}, {"note", 0}});
    BenchWindow window;
    window.chooseGb(1, true);
    for (const Case& c : kCases) {
        const QString used = window.chooseFont(QFont("WenQuanYi Zen Hei", c.points));
        window.setGlyphSize(c.size, c.size);
        window.setVerifyView(c.verifyView);
        const BenchWindow::Run run = window.create();
        std::string note = run.finished ? "" : "DID NOT FINISH";
        if (used != "WenQuanYi Zen Hei")
            note += " font: " + used.toStdString();
        table.row({c.name, std::to_string(run.places), fixed(run.seconds, 2), fixed(run.places / run.seconds, 0),
                   fixed(run.seconds * 1e6 / run.places, 1), fixed(peakMemoryMiB(), 1), note});
    }
    std::printf("peak MiB is the process's resident high-water mark so far (ru_maxrss), "
                "including every section run before.\n");
}
