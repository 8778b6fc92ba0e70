/*
 * Drives runGeneration with fake hooks in a temporary directory and compares the files it writes
 * with files rebuilt from the walk. The fake renderer makes each code's text into a three-byte
 * glyph that repeats the text's bytes, so any glyph in a file can be traced to its code. The fake
 * also counts pumps, so Cancel Create can be pressed or the window closed at a chosen glyph. Cases
 * cover complete runs for every space, a user code list, stopped runs, and failures to create or
 * write a file.
 */
#include "fontgen/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tempdir.h"

using namespace fontgen;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Small glyphs keep the files short, and 3 bytes are enough to tell one code's glyph from another.
constexpr int kGlyphBytes = 3;

// The glyph the fake renderer draws for a text: its bytes over and over.
Bytes glyphOf(const std::string& text)
{
    // Repeats the text, so "\xB0\xA1" gives B0 A1 B0; the text must not be empty.
    Bytes glyph(kGlyphBytes);
    for (int i = 0; i < kGlyphBytes; ++i)
        glyph[i] = static_cast<std::uint8_t>(text[i % text.size()]);
    return glyph;
}

// ASCII codes are one byte; two-byte codes give lead then trail.
std::string textOf(Code code, bool ascii)
{
    if (ascii)
        return std::string(1, static_cast<char>(code));
    return {static_cast<char>(leadOf(code)), static_cast<char>(trailOf(code))};
}

// Renders glyphOf(text) and stops the run as told: `cancelAt` and `closeAt`
// are the pump (counted from 1) during which Cancel Create is pressed or the
// window closes; 0 never.
class FakeHooks : public RunHooks {
public:
    void renderGlyph(std::uint8_t* glyph, const std::string& text) override
    {
        // A buffer that is not all zero on entry shows that the run handed over a used buffer;
        // complete runs expect that never to happen.
        if (std::any_of(glyph, glyph + kGlyphBytes, [](std::uint8_t byte) { return byte != 0; }))
            dirtyBuffer = true;
        const Bytes drawn = glyphOf(text);
        std::copy(drawn.begin(), drawn.end(), glyph);
        texts.push_back(text);
    }
    void visited(int visits) override { lastVisits = visits; }
    void placed(int places) override { lastPlaces = places; }
    void pump() override
    {
        ++pumps;
        // Cancel and close become set during the pump whose count matches, and then stay set for
        // the rest of the run.
        cancel = cancel || pumps == cancelAt;
        closed = closed || pumps == closeAt;
    }
    bool cancelRequested() const override { return cancel; }
    bool alive() const override { return !closed; }
    bool loadUserCodes(UserCodeList& list) override
    {
        // Records whether the run passed an empty list, and inserts the codes even when the load
        // is set to fail.
        listWasEmpty = list.count() == 0;
        for (Code code : userCodes)
            list.insert(code);
        return loadSucceeds;
    }

    int cancelAt = 0;
    int closeAt = 0;
    std::vector<Code> userCodes;
    bool loadSucceeds = true;

    std::vector<std::string> texts;
    bool dirtyBuffer = false;
    bool listWasEmpty = false;
    int lastVisits = 0;
    int lastPlaces = 0;
    int pumps = 0;
    bool cancel = false;
    bool closed = false;
};

class Generator : public testing::Test {
protected:
    RunRequest request(std::optional<CodeSpace> space, bool indexed) const
    {
        RunRequest run;
        run.space = space;
        run.glyphPath = dir.file(indexed ? "SHZK1616B" : "SHZK1616");
        run.indexPath = indexed ? dir.file("SHZK1616I") : "";
        run.glyphBytes = kGlyphBytes;
        return run;
    }

    TempDir dir;
    FakeHooks hooks;
};

struct CompleteCase {
    const char* name;
    CodeSpace space;
    bool indexed;
    int visits;
    int places;
};

class CompleteRun : public Generator, public testing::WithParamInterface<CompleteCase> {};

// The files hold every place of the walk in order: rendered glyphs with their
// index entries, and zero bytes for the blanks.
TEST_P(CompleteRun, WritesEveryPlaceOfTheWalk)
{
    const CompleteCase& expected = GetParam();
    const RunRequest run = request(expected.space, expected.indexed);

    const RunOutcome outcome = runGeneration(run, hooks);

    EXPECT_TRUE(outcome.kept);
    EXPECT_EQ(outcome.failure.kind, RunFailure::None);
    EXPECT_EQ(outcome.visits, expected.visits);
    EXPECT_EQ(outcome.places, expected.places);
    EXPECT_EQ(hooks.lastVisits, expected.visits);
    EXPECT_EQ(hooks.lastPlaces, expected.places);
    EXPECT_FALSE(hooks.dirtyBuffer);

    Bytes glyphs;
    Bytes index;
    // Rebuilds the expected files from the walk: zero bytes for each blank, and for each rendered
    // code its fake glyph plus a two-byte index entry.
    walk(expected.space, [&](Code code, Verdict verdict) {
        if (verdict == Verdict::Blank)
            glyphs.insert(glyphs.end(), kGlyphBytes, 0);
        if (verdict == Verdict::Render) {
            const Bytes glyph = glyphOf(textOf(code, isAscii(expected.space)));
            glyphs.insert(glyphs.end(), glyph.begin(), glyph.end());
            index.push_back(leadOf(code));
            index.push_back(trailOf(code));
        }
        return true;
    });
    const Bytes written = readBytes(run.glyphPath);
    EXPECT_EQ(written.size(), static_cast<std::size_t>(expected.places * kGlyphBytes));
    EXPECT_TRUE(written == glyphs);
    if (expected.indexed) {
        const Bytes writtenIndex = readBytes(run.indexPath);
        EXPECT_EQ(writtenIndex.size(), static_cast<std::size_t>(2 * expected.places));
        EXPECT_TRUE(writtenIndex == index);
    }
    // The index is built even for single-file runs, so its length counts rendered glyphs; one pump
    // is expected per glyph and none per blank.
    EXPECT_EQ(hooks.pumps, static_cast<int>(index.size() / 2));
    // What a run will render can be told before it starts.
    EXPECT_EQ(renderedTexts(expected.space), hooks.texts);
}

// Places are rendered plus blank codes, so only the zone and AsciiAll places exceed their rendered
// counts.
INSTANTIATE_TEST_SUITE_P(
    Spaces, CompleteRun,
    testing::Values(CompleteCase{"AsciiPrintable", CodeSpace::AsciiPrintable, false, 128, 95},
                    CompleteCase{"AsciiAll", CodeSpace::AsciiAll, false, 128, 128},
                    CompleteCase{"Gb2312Zone", CodeSpace::Gb2312Zone, false, 24066, 8836},
                    CompleteCase{"Gb2312Index", CodeSpace::Gb2312Index, true, 24066, 7614},
                    CompleteCase{"Gbk", CodeSpace::Gbk, true, 24066, 22046},
                    CompleteCase{"Big5Full", CodeSpace::Big5Full, true, 24066, 19782},
                    CompleteCase{"Big5Common", CodeSpace::Big5Common, true, 7640, 6280}),
    [](const testing::TestParamInfo<CompleteCase>& info) { return info.param.name; });

TEST_F(Generator, ZoneFileHasZeroRowsWhereTheStandardIsEmpty)
{
    const RunRequest run = request(CodeSpace::Gb2312Zone, false);
    runGeneration(run, hooks);
    const Bytes file = readBytes(run.glyphPath);
    ASSERT_EQ(file.size(), 8836u * kGlyphBytes);

    const auto place = [&](int p) { return Bytes(file.begin() + p * kGlyphBytes, file.begin() + (p + 1) * kGlyphBytes); };
    const Bytes blank(kGlyphBytes, 0);
    // Checks the first and last cell of each of the 94 rows: only the empty rows hold zero glyphs.
    for (int lead = 0xA1; lead <= 0xFE; ++lead) {
        const bool emptyRow = (lead >= 0xAA && lead <= 0xAF) || lead >= 0xF8;
        for (int trail : {0xA1, 0xFE}) {
            const Code code = makeCode(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail));
            EXPECT_EQ(place(zonePlace(code)) == blank, emptyRow) << std::hex << code;
        }
    }
    // Place 1410 is 0xB0A1, (0xB0 − 0xA1) × 94, and it holds the fake glyph for that code.
    EXPECT_EQ(place(1410), glyphOf("\xB0\xA1"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("SHZK1616I")));
}

TEST_F(Generator, Gb2312IndexRunsFromA1A1ToF7FE)
{
    const RunRequest run = request(CodeSpace::Gb2312Index, true);
    runGeneration(run, hooks);
    const Bytes index = readBytes(run.indexPath);
    ASSERT_EQ(index.size(), 2u * 7614);
    EXPECT_EQ(Bytes(index.begin(), index.begin() + 2), (Bytes{0xA1, 0xA1}));
    EXPECT_EQ(Bytes(index.end() - 2, index.end()), (Bytes{0xF7, 0xFE}));
}

TEST_F(Generator, UserListIsRenderedInAscendingOrder)
{
    // Inserted out of order, yet rendered ascending. There is no walk, so visits stay 0 and there
    // is one pump per code.
    hooks.userCodes = {0xC1A1, 0xB0A1, 0x8140};
    const RunRequest run = request(std::nullopt, true);

    const RunOutcome outcome = runGeneration(run, hooks);

    EXPECT_TRUE(outcome.kept);
    EXPECT_TRUE(hooks.listWasEmpty);
    EXPECT_EQ(outcome.places, 3);
    EXPECT_EQ(outcome.visits, 0);
    EXPECT_EQ(hooks.lastVisits, 0);
    EXPECT_EQ(hooks.pumps, 3);
    EXPECT_EQ(hooks.texts, (std::vector<std::string>{"\x81\x40", "\xB0\xA1", "\xC1\xA1"}));
    UserCodeList list;
    for (Code code : hooks.userCodes)
        list.insert(code);
    EXPECT_EQ(renderedTexts(list), hooks.texts);
    EXPECT_EQ(readBytes(run.indexPath), (Bytes{0x81, 0x40, 0xB0, 0xA1, 0xC1, 0xA1}));
    Bytes glyphs;
    for (const std::string& text : hooks.texts) {
        const Bytes glyph = glyphOf(text);
        glyphs.insert(glyphs.end(), glyph.begin(), glyph.end());
    }
    EXPECT_EQ(readBytes(run.glyphPath), glyphs);
}

TEST_F(Generator, FailedLoadLeavesEmptyFilesAndKeepsThem)
{
    const RunRequest run = request(std::nullopt, true);
    // Both files start with stale bytes. They are emptied before the load fails and kept empty,
    // and nothing is rendered although codes were inserted.
    writeBytes(run.glyphPath, Bytes(64, 0xEE));
    writeBytes(run.indexPath, Bytes(4, 0xEE));
    hooks.userCodes = {0xB0A1};
    hooks.loadSucceeds = false;

    const RunOutcome outcome = runGeneration(run, hooks);

    EXPECT_TRUE(outcome.kept);
    EXPECT_EQ(outcome.places, 0);
    EXPECT_TRUE(hooks.texts.empty());
    EXPECT_TRUE(readBytes(run.glyphPath).empty());
    EXPECT_TRUE(readBytes(run.indexPath).empty());
}

struct StopCase {
    const char* name;
    CodeSpace space;
    bool indexed;
    int cancelAt;
    int closeAt;
    bool kept;
    int places;   // when kept
    int renders;  // glyphs rendered, and index entries when indexed
};

class StoppedRun : public Generator, public testing::WithParamInterface<StopCase> {};

TEST_P(StoppedRun, StopsAfterTheGlyphOfThePumpThatAsked)
{
    const StopCase& expected = GetParam();
    hooks.cancelAt = expected.cancelAt;
    hooks.closeAt = expected.closeAt;
    const RunRequest run = request(expected.space, expected.indexed);

    const RunOutcome outcome = runGeneration(run, hooks);

    EXPECT_EQ(outcome.kept, expected.kept);
    EXPECT_EQ(outcome.failure.kind, RunFailure::None);
    EXPECT_EQ(static_cast<int>(hooks.texts.size()), expected.renders);
    EXPECT_EQ(outcome.places, expected.places);
    if (!expected.kept) {
        EXPECT_FALSE(std::filesystem::exists(run.glyphPath));
        EXPECT_FALSE(std::filesystem::exists(run.indexPath));
        return;
    }
    EXPECT_EQ(readBytes(run.glyphPath).size(), static_cast<std::size_t>(expected.places * kGlyphBytes));
    if (expected.indexed) {
        EXPECT_EQ(readBytes(run.indexPath).size(), static_cast<std::size_t>(2 * expected.renders));
    }
}

// Pressing Cancel during pump n keeps the files with n glyphs. A close alone does the same. Cancel
// and close in the same run remove both files.
INSTANTIATE_TEST_SUITE_P(
    Stops, StoppedRun,
    testing::Values(StopCase{"CancelGbk", CodeSpace::Gbk, true, 5, 0, true, 5, 5},
                    StopCase{"CancelBig5Common", CodeSpace::Big5Common, true, 200, 0, true, 200, 200},
                    // The 32 blanks before the first glyph are always written.
                    StopCase{"CancelAsciiAllAtFirstGlyph", CodeSpace::AsciiAll, false, 1, 0, true, 33, 1},
                    // The zone file ends with the glyph last rendered, blanks after it unwritten.
                    StopCase{"CancelZoneBeforeEmptyRows", CodeSpace::Gb2312Zone, false, 9 * 94, 0, true, 9 * 94,
                             9 * 94},
                    StopCase{"ClosedAlone", CodeSpace::Gb2312Index, true, 0, 7, true, 7, 7},
                    StopCase{"CancelGb2312Index", CodeSpace::Gb2312Index, true, 3, 0, true, 3, 3},
                    StopCase{"CancelAndClosedTogether", CodeSpace::Gbk, true, 4, 4, false, 4, 4},
                    StopCase{"CancelAndClosedAscii", CodeSpace::AsciiPrintable, false, 2, 2, false, 2, 2}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

TEST_F(Generator, UserListStopsLikeAWalk)
{
    hooks.userCodes = {0xB0A1, 0xB0A2, 0xB0A3, 0xB0A4};
    // Cancel during the second pump keeps the two lowest codes, as a walk would.
    hooks.cancelAt = 2;
    const RunRequest run = request(std::nullopt, true);

    const RunOutcome outcome = runGeneration(run, hooks);

    EXPECT_TRUE(outcome.kept);
    EXPECT_EQ(outcome.places, 2);
    EXPECT_EQ(readBytes(run.indexPath), (Bytes{0xB0, 0xA1, 0xB0, 0xA2}));
    EXPECT_EQ(readBytes(run.glyphPath).size(), 2u * kGlyphBytes);
}

TEST_F(Generator, GlyphFileNotCreatedLeavesNothing)
{
    RunRequest run = request(CodeSpace::Gbk, true);
    // The glyph file is created first, so when that fails no index file exists and nothing is
    // rendered.
    run.glyphPath = dir.file("missing/SHZK1616B");

    const RunOutcome outcome = runGeneration(run, hooks);

    EXPECT_FALSE(outcome.kept);
    EXPECT_EQ(outcome.failure.kind, RunFailure::CreateFailed);
    EXPECT_EQ(outcome.failure.path, run.glyphPath);
    EXPECT_FALSE(outcome.failure.reason.empty());
    EXPECT_FALSE(std::filesystem::exists(run.indexPath));
    EXPECT_TRUE(hooks.texts.empty());
}

TEST_F(Generator, IndexFileNotCreatedLeavesTheEmptyGlyphFile)
{
    RunRequest run = request(CodeSpace::Gbk, true);
    writeBytes(run.glyphPath, Bytes(10, 0xEE));
    // Using the directory itself as the index path makes the second create fail. The glyph file,
    // already emptied from 10 bytes, is left in place.
    run.indexPath = dir.path();

    const RunOutcome outcome = runGeneration(run, hooks);

    EXPECT_FALSE(outcome.kept);
    EXPECT_EQ(outcome.failure.kind, RunFailure::CreateFailed);
    EXPECT_EQ(outcome.failure.path, run.indexPath);
    EXPECT_TRUE(readBytes(run.glyphPath).empty());
    EXPECT_TRUE(hooks.texts.empty());
}

TEST_F(Generator, FullDiskEndsTheRunWithTheFileAndReason)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    for (bool fullIndex : {false, true}) {
        SCOPED_TRACE(fullIndex ? "index on a full disk" : "glyphs on a full disk");
        // Fresh hooks each round, so the second round starts with no counts or flags from the
        // first.
        FakeHooks runHooks;
        RunRequest run = request(CodeSpace::Gbk, true);
        (fullIndex ? run.indexPath : run.glyphPath) = "/dev/full";

        const RunOutcome outcome = runGeneration(run, runHooks);

        EXPECT_FALSE(outcome.kept);
        EXPECT_EQ(outcome.failure.kind, RunFailure::WriteFailed);
        EXPECT_EQ(outcome.failure.path, "/dev/full");
        EXPECT_FALSE(outcome.failure.reason.empty());
        // The run ends at the first write error, before all 22046 GBK places are written.
        EXPECT_LT(outcome.places, 22046);
    }
}

}  // namespace
