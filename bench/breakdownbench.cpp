// Where the time of a GBK run at 16 x 16 goes. Each part of the window's
// per-glyph path is timed on its own over the same 22046 codes, then a whole
// run through the window, view on and off, for comparison: a run with the
// view on costs about core + pump + two refreshes a glyph, with it off one.
#include <QCoreApplication>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "benchwindow.h"
#include "fontgen/codespace.h"
#include "platform/bitmap.h"
#include "platform/imageview.h"
#include "platform/statuspanels.h"
#include "render/glyphbits.h"
#include "render/glyphdraw.h"
#include "render/textcodec.h"
#include "sections.h"
#include "table.h"
#include "timing.h"

namespace {

constexpr int kSize = 16;

// A function, not a constant: a QFont is made only once the application exists.
QFont runFont()
{
    return QFont("WenQuanYi Zen Hei", 12);
}

// The encoded bytes of every code a GBK run renders, in its order.
std::vector<std::string> gbkTexts()
{
    std::vector<std::string> texts;
    fontgen::walk(fontgen::CodeSpace::Gbk, [&](fontgen::Code code, fontgen::Verdict verdict) {
        if (verdict == fontgen::Verdict::Render)
            texts.push_back({static_cast<char>(fontgen::leadOf(code)), static_cast<char>(fontgen::trailOf(code))});
        return true;
    });
    return texts;
}

// The work a glyph needs without any window: decode, draw, pack.
double timeCore(const std::vector<std::string>& texts)
{
    const render::TextCodec codec(render::Encoding::Gb);
    platform::Bitmap bitmap(kSize, kSize);
    bitmap.setFont(runFont());
    std::vector<std::uint8_t> glyph(render::glyphBytes(kSize, kSize));
    const Stopwatch watch;
    for (const std::string& text : texts) {
        render::drawGlyph(bitmap, kSize, kSize, codec.decode(text), 0, 0);
        render::packGlyph(bitmap, kSize, kSize, glyph.data());
    }
    return watch.seconds();
}

double timeEach(int count, const std::function<void(int)>& step)
{
    const Stopwatch watch;
    for (int i = 0; i < count; ++i)
        step(i);
    return watch.seconds();
}

struct Part {
    std::string name;
    double seconds;
};

}  // namespace

void benchBreakdown()
{
    printHeading("Where a GBK run's time goes: 16x16, WenQuanYi Zen Hei 12 pt");
    const std::vector<std::string> texts = gbkTexts();
    const int count = static_cast<int>(texts.size());

    BenchWindow window;
    window.chooseGb(1, true);
    window.chooseFont(runFont());
    window.setGlyphSize(kSize, kSize);
    auto* status = window.find<platform::StatusPanels>("STATUSBAR_MAIN");
    auto* display = window.find<platform::ImageView>("IMAGE_DISPLAY");

    const double coreCold = timeCore(texts);
    const double core = timeCore(texts);
    const double pump = timeEach(count, [](int) { QCoreApplication::processEvents(); });
    const double countersPump = timeEach(count, [&](int i) {
        status->setPanelText(3, QString::number(i));
        status->setPanelText(1, QString::number(i));
        QCoreApplication::processEvents();
    });
    const double refresh = timeEach(count, [&](int) { display->refresh(); });
    window.setVerifyView(true);
    const BenchWindow::Run viewOn = window.create();
    window.setVerifyView(false);
    const BenchWindow::Run viewOff = window.create();

    const Part parts[] = {
        {"(a) core: decode + draw + pack, pass 1", coreCold},
        {"(a) core: decode + draw + pack, pass 2", core},
        {"(b) processEvents() alone", pump},
        {"(b) status counters + processEvents()", countersPump},
        {"(c) ImageView refresh()", refresh},
        {"whole run through the window, view on", viewOn.seconds},
        {"whole run through the window, view off", viewOff.seconds},
    };
    const Table table({{"part (" + std::to_string(count) + " times)", 40}, {"total s", 7}, {"us/glyph", 8},
                       {"% of view-on run", 16}});
    for (const Part& part : parts)
        table.row({part.name, fixed(part.seconds, 3), fixed(part.seconds * 1e6 / count, 1),
                   fixed(100 * part.seconds / viewOn.seconds, 1)});

    // The view-on path per glyph: the core work, the counters and the pump,
    // and a refresh of each of the two views.
    const Part shares[] = {{"the core work", core}, {"counters + pump", countersPump}, {"two refreshes", 2 * refresh}};
    const Part* largest = &shares[0];
    for (const Part& share : shares)
        if (share.seconds > largest->seconds)
            largest = &share;
    std::printf("view on: core + counters/pump + 2 refreshes = %.2f s against %.2f s measured; "
                "the largest share is %s (%.0f%% of the run).\n",
                core + countersPump + 2 * refresh, viewOn.seconds, largest->name.c_str(),
                100 * largest->seconds / viewOn.seconds);
    if (!viewOn.finished || viewOn.places != count)
        std::printf("note: the view-on run wrote %d places, not %d.\n", viewOn.places, count);
    std::printf("pass 1 meets an empty glyph cache only when no section drew these glyphs before it.\n");
}
