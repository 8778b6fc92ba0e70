/*
 * Tests the code-space walk and the place formulas against fixed counts. A walk reports each
 * visited code with a verdict of render, blank or skip, and the tests reduce it to counts and
 * ordered code lists. Table cases check each space's totals and its first and last glyph.
 * Neighbour cases check the step across gaps. The formula tests check that zonePlace and
 * asciiPlace give each code the place a walk gives it, and the byte-range tests pin the lead and
 * trail byte sets and their sizes.
 */
#include "fontgen/codespace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace fontgen;

namespace {

// Summarizes one complete walk. `placed` keeps rendered and blank codes together, so a code's
// index in it is its place.
struct WalkSummary {
    int visits = 0;
    int blanks = 0;
    std::vector<Code> rendered;  // in walk order
    std::vector<Code> placed;    // rendered and blank, in walk order
};

WalkSummary summarize(CodeSpace space)
{
    WalkSummary summary;
    // The visitor always returns true, so the walk runs to its end.
    walk(space, [&](Code code, Verdict verdict) {
        ++summary.visits;
        if (verdict == Verdict::Blank)
            ++summary.blanks;
        if (verdict == Verdict::Render)
            summary.rendered.push_back(code);
        if (verdict != Verdict::Skip)
            summary.placed.push_back(code);
        return true;
    });
    return summary;
}

bool contains(const std::vector<Code>& codes, Code code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Expected results for one space: `visits` counts every verdict including Skip, and `places`
// equals rendered plus blanks.
struct SpaceCase {
    const char* name;
    CodeSpace space;
    int visits;
    int rendered;
    int blanks;
    int places;
    Code firstRendered;
    Code lastRendered;
};

class CodeSpaceTable : public testing::TestWithParam<SpaceCase> {};

TEST_P(CodeSpaceTable, CountsAndBoundsOfACompleteWalk)
{
    const SpaceCase& expected = GetParam();
    const WalkSummary summary = summarize(expected.space);

    EXPECT_EQ(summary.visits, expected.visits);
    EXPECT_EQ(static_cast<int>(summary.rendered.size()), expected.rendered);
    EXPECT_EQ(summary.blanks, expected.blanks);
    EXPECT_EQ(static_cast<int>(summary.placed.size()), expected.places);
    // Stops here so that front() and back() are never called on an empty list.
    ASSERT_FALSE(summary.rendered.empty());
    EXPECT_EQ(summary.rendered.front(), expected.firstRendered);
    EXPECT_EQ(summary.rendered.back(), expected.lastRendered);
}

TEST_P(CodeSpaceTable, PlacesAscendWithoutForbiddenBytes)
{
    const SpaceCase& expected = GetParam();
    const WalkSummary summary = summarize(expected.space);

    // Sorted with no equal neighbours means strictly ascending, so no code gets two places.
    EXPECT_TRUE(std::is_sorted(summary.placed.begin(), summary.placed.end()));
    EXPECT_EQ(std::adjacent_find(summary.placed.begin(), summary.placed.end()), summary.placed.end());
    for (Code code : summary.placed) {
        // ASCII spaces only need codes within seven bits. Two-byte codes must never carry 0xFF,
        // nor a trail below 0x40 or equal to 0x7F.
        if (isAscii(expected.space)) {
            ASSERT_LE(code, 0x7F);
            continue;
        }
        ASSERT_NE(leadOf(code), 0xFF) << std::hex << code;
        ASSERT_NE(trailOf(code), 0xFF) << std::hex << code;
        ASSERT_NE(trailOf(code), 0x7F) << std::hex << code;
        ASSERT_GE(trailOf(code), 0x40) << std::hex << code;
    }
}

// 24066 visits are 126 lead bytes (0x81–0xFE) times 191 trail values (0x40–0xFE); Big5Common's
// 7640 is 40 leads (0xA1–0xC8) times 191. The zone has 94 × 94 = 8836 cells, 1222 of them blank
// (13 empty rows × 94). Big5 renders 157 trails a lead (0x40–0x7E and 0xA1–0xFE), so Big5Common
// gives 40 × 157 = 6280. AsciiAll blanks 0x00–0x1F and 0x7F, which makes 33.
INSTANTIATE_TEST_SUITE_P(
    AllSpaces, CodeSpaceTable,
    testing::Values(SpaceCase{"AsciiPrintable", CodeSpace::AsciiPrintable, 128, 95, 0, 95, 0x20, 0x7E},
                    SpaceCase{"AsciiAll", CodeSpace::AsciiAll, 128, 95, 33, 128, 0x20, 0x7E},
                    SpaceCase{"Gb2312Zone", CodeSpace::Gb2312Zone, 24066, 7614, 1222, 8836, 0xA1A1, 0xF7FE},
                    SpaceCase{"Gb2312Index", CodeSpace::Gb2312Index, 24066, 7614, 0, 7614, 0xA1A1, 0xF7FE},
                    SpaceCase{"Gbk", CodeSpace::Gbk, 24066, 22046, 0, 22046, 0x8140, 0xFEA0},
                    SpaceCase{"Big5Full", CodeSpace::Big5Full, 24066, 19782, 0, 19782, 0x8140, 0xFEFE},
                    SpaceCase{"Big5Common", CodeSpace::Big5Common, 7640, 6280, 0, 6280, 0xA140, 0xC8FE}),
    [](const testing::TestParamInfo<SpaceCase>& info) { return info.param.name; });

struct NeighbourCase {
    const char* name;
    CodeSpace space;
    Code before;
    Code after;
};

class CodeSpaceNeighbours : public testing::TestWithParam<NeighbourCase> {};

TEST_P(CodeSpaceNeighbours, PlaceAfterIsTheNextCodeRendered)
{
    const NeighbourCase& expected = GetParam();
    const std::vector<Code> placed = summarize(expected.space).placed;
    // Finds the code just before a gap and checks which code is placed next; the ASSERTs end the
    // test if that code is missing or comes last.
    const auto before = std::find(placed.begin(), placed.end(), expected.before);
    ASSERT_NE(before, placed.end());
    ASSERT_NE(before + 1, placed.end());
    EXPECT_EQ(*(before + 1), expected.after) << std::hex << *(before + 1);
}

// Gb2312Index jumps from row 0xA9 to 0xB0 because rows 0xAA–0xAF place nothing, while Gb2312Zone
// keeps those rows as blanks. GBK steps over trail 0x7F, and after trail 0xFE it starts the next
// lead at 0x40. Both Big5 spaces go from trail 0x7E straight to 0xA1.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, CodeSpaceNeighbours,
    testing::Values(NeighbourCase{"Gb2312IndexSkipsEmptyRows", CodeSpace::Gb2312Index, 0xA9FE, 0xB0A1},
                    NeighbourCase{"Gb2312ZoneKeepsEmptyRows", CodeSpace::Gb2312Zone, 0xA9FE, 0xAAA1},
                    NeighbourCase{"GbkSkipsTrail7F", CodeSpace::Gbk, 0x817E, 0x8180},
                    NeighbourCase{"GbkLeadChange", CodeSpace::Gbk, 0x81FE, 0x8240},
                    NeighbourCase{"Big5FullSkipsTrailGap", CodeSpace::Big5Full, 0xA17E, 0xA1A1},
                    NeighbourCase{"Big5CommonSkipsTrailGap", CodeSpace::Big5Common, 0xA17E, 0xA1A1}),
    [](const testing::TestParamInfo<NeighbourCase>& info) { return info.param.name; });

TEST(CodeSpace, GbkLeavesOutItsUserDefinedAreas)
{
    // Pairs codes that must stay out of the GBK run with nearby codes that must stay in it.
    const std::vector<Code> rendered = summarize(CodeSpace::Gbk).rendered;
    EXPECT_FALSE(contains(rendered, 0xA1A0));
    EXPECT_FALSE(contains(rendered, 0xA740));
    EXPECT_FALSE(contains(rendered, 0xAAA1));
    EXPECT_FALSE(contains(rendered, 0xF8A1));
    EXPECT_FALSE(contains(rendered, 0xFEFE));
    EXPECT_TRUE(contains(rendered, 0xA1A1));
    EXPECT_TRUE(contains(rendered, 0xA840));
    EXPECT_TRUE(contains(rendered, 0xAA40));
    EXPECT_TRUE(contains(rendered, 0xFE40));
}

TEST(CodeSpace, ZoneBlanksAreTheEmptyRows)
{
    walk(CodeSpace::Gb2312Zone, [](Code code, Verdict verdict) {
        const int lead = leadOf(code);
        // The empty rows are leads 0xAA–0xAF and 0xF8–0xFE, 13 in all. Requiring a trail of at
        // least 0xA1 shows that trails 0x40–0xA0 in those rows are skipped, not blanked.
        const bool emptyRow = (lead >= 0xAA && lead <= 0xAF) || lead >= 0xF8;
        if (verdict == Verdict::Blank) {
            EXPECT_TRUE(emptyRow && trailOf(code) >= 0xA1) << std::hex << code;
        }
        return true;
    });
}

TEST(CodeSpace, WalkStopsWhenTheVisitSaysSo)
{
    int visits = 0;
    // The visitor returns true, true, then false, so a walk that honours false stops after exactly
    // three visits.
    walk(CodeSpace::Gbk, [&](Code, Verdict) { return ++visits < 3; });
    EXPECT_EQ(visits, 3);
}

TEST(CodePlace, ZoneFormula)
{
    // Places follow (lead − 0xA1) × 94 + (trail − 0xA1): 0xB0A1 gives 15 × 94 = 1410, and 0xFEFE
    // gives 93 × 94 + 93 = 8835. Either byte outside 0xA1–0xFE gives −1.
    EXPECT_EQ(zonePlace(0xA1A1), 0);
    EXPECT_EQ(zonePlace(0xA1FE), 93);
    EXPECT_EQ(zonePlace(0xA2A1), 94);
    EXPECT_EQ(zonePlace(0xB0A1), 1410);
    EXPECT_EQ(zonePlace(0xFEFE), 8835);
    EXPECT_EQ(zonePlace(0xA0A1), -1);
    EXPECT_EQ(zonePlace(0xB0A0), -1);
    EXPECT_EQ(zonePlace(0xB0FF), -1);
    EXPECT_EQ(zonePlace(0xFFA1), -1);
}

TEST(CodePlace, AsciiFormulas)
{
    // Printable places count from 0x20, so 'A' (0x41) lands at 0x21. AsciiAll places equal the
    // code, and a two-byte space has no ASCII place.
    EXPECT_EQ(asciiPlace(CodeSpace::AsciiPrintable, 0x20), 0);
    EXPECT_EQ(asciiPlace(CodeSpace::AsciiPrintable, 0x41), 0x21);
    EXPECT_EQ(asciiPlace(CodeSpace::AsciiPrintable, 0x7E), 94);
    EXPECT_EQ(asciiPlace(CodeSpace::AsciiPrintable, 0x1F), -1);
    EXPECT_EQ(asciiPlace(CodeSpace::AsciiPrintable, 0x7F), -1);
    EXPECT_EQ(asciiPlace(CodeSpace::AsciiAll, 0x00), 0);
    EXPECT_EQ(asciiPlace(CodeSpace::AsciiAll, 0x7F), 0x7F);
    EXPECT_EQ(asciiPlace(CodeSpace::AsciiAll, 0x80), -1);
    EXPECT_EQ(asciiPlace(CodeSpace::Gbk, 0x41), -1);
}

// The formulas must agree with the places a walk gives, so that a lookup
// finds what a run wrote.
TEST(CodePlace, FormulasMatchTheWalk)
{
    // Only spaces with a place formula are checked: the two ASCII spaces and the zone.
    for (CodeSpace space : {CodeSpace::AsciiPrintable, CodeSpace::AsciiAll, CodeSpace::Gb2312Zone}) {
        const std::vector<Code> placed = summarize(space).placed;
        for (int place = 0; place < static_cast<int>(placed.size()); ++place) {
            const int formula = isAscii(space) ? asciiPlace(space, placed[place]) : zonePlace(placed[place]);
            ASSERT_EQ(formula, place) << std::hex << placed[place];
        }
    }
}

TEST(ByteRange, TrailBytesAtTheirEdges)
{
    // Lead bytes run from 0x81 to 0xFE, and the bytes just outside that range are refused.
    for (int lead : {0x80, 0xFF})
        EXPECT_FALSE(isLeadByte(static_cast<std::uint8_t>(lead))) << lead;
    for (int lead : {0x81, 0xA1, 0xFE})
        EXPECT_TRUE(isLeadByte(static_cast<std::uint8_t>(lead))) << lead;

    // GB trails include 0x80–0xA0, which Big5 trails leave out; both refuse 0x7F and 0xFF.
    for (int trail : {0x40, 0x7E, 0x80, 0xA0, 0xA1, 0xFE})
        EXPECT_TRUE(isTrailByte(Charset::Gb, static_cast<std::uint8_t>(trail))) << trail;
    for (int trail : {0x3F, 0x7F, 0xFF})
        EXPECT_FALSE(isTrailByte(Charset::Gb, static_cast<std::uint8_t>(trail))) << trail;

    for (int trail : {0x40, 0x7E, 0xA1, 0xFE})
        EXPECT_TRUE(isTrailByte(Charset::Big5, static_cast<std::uint8_t>(trail))) << trail;
    for (int trail : {0x3F, 0x7F, 0x80, 0xA0, 0xFF})
        EXPECT_FALSE(isTrailByte(Charset::Big5, static_cast<std::uint8_t>(trail))) << trail;
}

TEST(ByteRange, SizesOfTheRanges)
{
    int gb = 0;
    int big5 = 0;
    int zone = 0;
    // Counts over all 65536 codes: GB is 126 leads × 190 trails (0x40–0xFE without 0x7F) = 23940,
    // Big5 is 126 × 157 = 19782, and the zone is 94 × 94 = 8836.
    for (int code = 0; code <= 0xFFFF; ++code) {
        gb += inByteRange(Charset::Gb, static_cast<Code>(code));
        big5 += inByteRange(Charset::Big5, static_cast<Code>(code));
        zone += inZoneRange(static_cast<Code>(code));
    }
    EXPECT_EQ(gb, 23940);
    EXPECT_EQ(big5, 19782);
    EXPECT_EQ(zone, 8836);
}

TEST(ByteRange, Big5RangeIsTheFullSpace)
{
    walk(CodeSpace::Big5Full, [](Code code, Verdict verdict) {
        // Each visited code renders exactly when it is in the Big5 byte range, so Big5Full adds
        // nothing to the range and drops nothing from it.
        EXPECT_EQ(verdict == Verdict::Render, inByteRange(Charset::Big5, code)) << std::hex << code;
        return true;
    });
}

}  // namespace
