/*
 * Generates a glyph file, plus an index when the repertoire's file names include one, in a chosen
 * font. generate checks the text files and the font before staging any file, starts GlyphWorkers
 * when more than one job is wanted, and passes runGeneration a request for the staged paths along
 * with CommandLineHooks. The hooks use a worker's glyph where there is one and otherwise draw on
 * their own bitmap. They move the progress bar by visits for a code space or by places for a user
 * list. Only a run with no failure and no interruption commits the files and prints the summary.
 */
#include "cli/generate.h"

#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

#include "cli/failure.h"
#include "cli/fontchoice.h"
#include "cli/glyphworkers.h"
#include "cli/progress.h"
#include "cli/stagedfiles.h"
#include "cli/usertext.h"
#include "fontgen/generator.h"
#include "fontgen/repertoire.h"
#include "platform/bitmap.h"
#include "render/glyphbits.h"
#include "render/glyphmaker.h"

namespace cli {

namespace {

// What a generation run asks of the command line: every glyph, made by the
// workers or, with one job, here, the progress bar, and a stop when the user
// interrupts, which counts as the window closing after a cancel, so that the
// run removes what it wrote.
class CommandLineHooks : public fontgen::RunHooks {
public:
    CommandLineHooks(const GenerateArgs& args, const QFont& font, fontgen::Stem stem, Console& console,
                     ProgressBar& bar)
        : args_(args),
          bitmap_(args.width, args.height),
          codec_(render::encodingOf(stem)),
          console_(console),
          bar_(bar)
    {
        bitmap_.setFont(font);
    }

    void useWorkers(GlyphWorkers* workers) { workers_ = workers; }
    // A user-list run counts its progress in places, a walk in visits.
    void countPlaces(fontgen::UserCodeList codes)
    {
        total_ = codes.count();
        userCodes_ = std::move(codes);
        byPlaces_ = true;
    }
    void countVisits(long total) { total_ = total; }

    void renderGlyph(std::uint8_t* glyph, const std::string& text) override
    {
        // Without workers, or when take yields nothing, the glyph is drawn here with the same box
        // and offsets as the workers use.
        if (!workers_ || !workers_->take(text, glyph))
            render::makeGlyph(bitmap_, codec_, text, args_.width, args_.height, args_.x, args_.y, glyph);
    }
    void visited(int visits) override
    {
        // Exactly one of visited and placed moves the bar, chosen by byPlaces_, so the count
        // matches the total it was given.
        if (!byPlaces_)
            bar_.show(visits, total_);
    }
    void placed(int places) override
    {
        if (byPlaces_)
            bar_.show(places, total_);
    }
    bool cancelRequested() const override { return console_.interrupted(); }
    bool alive() const override { return !console_.interrupted(); }
    bool loadUserCodes(fontgen::UserCodeList& list) override
    {
        // The list is moved out, not copied; countPlaces must have filled it before the run asks.
        list = std::move(userCodes_);
        return true;
    }

private:
    const GenerateArgs& args_;
    platform::Bitmap bitmap_;
    render::TextCodec codec_;
    Console& console_;
    ProgressBar& bar_;
    GlyphWorkers* workers_ = nullptr;
    fontgen::UserCodeList userCodes_;
    bool byPlaces_ = false;
    long total_ = 0;
};

long visitsOf(fontgen::CodeSpace space)
{
    long visits = 0;
    // The space is walked once only to count it for the bar's total; the callback returns true for
    // each code, so every code is counted.
    fontgen::walk(space, [&](fontgen::Code, fontgen::Verdict) { return ++visits > 0; });
    return visits;
}

// The one line a run ends with: files, places, visits or text files, font, time.
void printSummary(std::ostream& out, const fontgen::FontFileNames& names, const fontgen::RunOutcome& outcome,
                  const GenerateArgs& args, const ChosenFont& font, std::chrono::steady_clock::duration elapsed)
{
    out << names.glyph << (names.index.empty() ? "" : " ") << names.index << ": " << outcome.places
        << (outcome.places == 1 ? " place" : " places");
    // A code-space repertoire reports visits and a user list reports its text files, as in "12
    // places from 2 text files".
    if (fontgen::shapeOf(args.repertoire).space)
        out << " of " << outcome.visits << " codes visited";
    else
        out << " from " << args.textFiles.size() << " text file" << (args.textFiles.size() == 1 ? "" : "s");
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f s", std::chrono::duration<double>(elapsed).count());
    out << ", " << font.description << ", " << seconds << '\n';
}

}  // namespace

void generate(const GenerateArgs& args, Console& console)
{
    const auto start = std::chrono::steady_clock::now();
    const fontgen::RepertoireShape shape = fontgen::shapeOf(args.repertoire);
    const std::string folder = outputFolder(args.outDir);
    // Everything that can be found wrong is, before the first file is made.
    fontgen::UserCodeList userCodes;
    // Collecting the user codes now makes a bad text file fail before anything is staged.
    if (!shape.space)
        userCodes = readUserCodes(args.textFiles, shape.charset, console.err);
    const ChosenFont chosen = chooseFont(args.font, console.err);

    const fontgen::FontFileNames names =
        fontgen::repertoireFileNames(args.repertoire, folder, args.height, args.width);
    StagedFiles staged;
    fontgen::RunRequest request;
    request.space = shape.space;
    request.glyphPath = staged.stage(names.glyph);
    if (!names.index.empty())
        request.indexPath = staged.stage(names.index);
    request.glyphBytes = render::glyphBytes(args.width, args.height);

    // jobs 0 means one per processor, and the max keeps it at least 1; with one job no workers
    // exist and the hooks draw every glyph.
    const int jobs = args.jobs > 0 ? args.jobs : std::max(1, QThread::idealThreadCount());
    std::unique_ptr<GlyphWorkers> workers;
    if (jobs > 1)
        workers = std::make_unique<GlyphWorkers>(
            shape.space ? fontgen::renderedTexts(*shape.space) : fontgen::renderedTexts(userCodes), chosen.font,
            shape.stem, GlyphBox{args.width, args.height, args.x, args.y}, jobs);

    ProgressBar bar(console.err, console.progress);
    CommandLineHooks hooks(args, chosen.font, shape.stem, console, bar);
    hooks.useWorkers(workers.get());
    if (shape.space)
        hooks.countVisits(visitsOf(*shape.space));
    else
        hooks.countPlaces(std::move(userCodes));
    const fontgen::RunOutcome outcome = fontgen::runGeneration(request, hooks);
    // Cleared before any error or summary is printed, so neither is written over the bar.
    bar.clear();

    // The message names the target file through targetOf, not the staged path the run wrote to.
    if (outcome.failure.kind != fontgen::RunFailure::None)
        throw Failure{std::string(outcome.failure.kind == fontgen::RunFailure::CreateFailed ? "cannot create "
                                                                                            : "cannot write ") +
                      staged.targetOf(outcome.failure.path) + ": " + outcome.failure.reason};
    // Checked again after the run, since an interrupt can arrive after the last glyph; the staged
    // files are then left uncommitted.
    if (console.interrupted())
        throw interruption(names.glyph + (names.index.empty() ? " is as it was" : " and its index are as they were"));
    staged.commit();
    printSummary(console.out, names, outcome, args, chosen, std::chrono::steady_clock::now() - start);
}

}  // namespace cli
