/*
 * Tests how a glyph is found and changed. searchIndexFile finds a code's entry in a sorted
 * two-byte index and turns it into a glyph offset. lookupGlyph checks a typed word against the
 * chosen language and charset and reads that glyph's bytes from the font file. GlyphPatcher writes
 * new bytes over one place. Fixtures write small index and glyph files into a TempDir, and the
 * round trip first generates real files with fontgen, then looks up, patches and looks up again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "fontgen/fontfiles.h"
#include "fontgen/generator.h"
#include "modify/glyphlookup.h"
#include "modify/glyphwrite.h"
#include "modify/indexsearch.h"
#include "tempdir.h"

using namespace modify;
using fontgen::Charset;
using fontgen::Code;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each code becomes two bytes, lead then trail, in the order given; the callers here pass codes in
// ascending order.
Bytes indexOf(const std::vector<Code>& codes)
{
    Bytes index;
    for (Code code : codes) {
        index.push_back(fontgen::leadOf(code));
        index.push_back(fontgen::trailOf(code));
    }
    return index;
}

// A glyph file whose places all differ: byte i of place p is p * 7 + i.
Bytes glyphFile(int places, int glyphBytes)
{
    Bytes file(static_cast<std::size_t>(places * glyphBytes));
    for (int p = 0; p < places; ++p)
        for (int i = 0; i < glyphBytes; ++i)
            file[p * glyphBytes + i] = static_cast<std::uint8_t>(p * 7 + i);
    return file;
}

// The bytes of a glyph place as a lookup must read them: zeros past the end.
Bytes placeIn(const Bytes& file, int offset, int glyphBytes)
{
    // A glyph reaching past the end of the file keeps zeros for its missing bytes, and an offset
    // wholly past the end gives all zeros.
    Bytes glyph(static_cast<std::size_t>(glyphBytes), 0);
    for (int i = 0; i < glyphBytes && offset + i < static_cast<int>(file.size()); ++i)
        glyph[i] = file[offset + i];
    return glyph;
}

// One index file and one code; expected is the byte offset of the matching entry's glyph with
// 32-byte glyphs, or -1.
struct SearchCase {
    const char* name;
    Bytes index;
    Code code;
    int expected;
};

class IndexSearchTable : public testing::TestWithParam<SearchCase> {};

TEST_P(IndexSearchTable, FindsTheEntryOfTheCode)
{
    TempDir dir;
    const std::string path = dir.file("SHZK1616I");
    writeBytes(path, GetParam().index);
    EXPECT_EQ(searchIndexFile(path, GetParam().code, 32), GetParam().expected);
}

// Three ascending codes; as entries 0, 1 and 2 they map to offsets 0, 32 and 64.
const Bytes kThree = indexOf({0xA1A1, 0xB0A1, 0xB0A2});

// Bytes short of a whole two-byte entry never match, and an odd last byte is dropped rather than
// read as a lead with a zero trail. In the last case the trails 0xA1 and 0xFE have the high bit
// set, so only an unsigned comparison keeps them above 0x40.
INSTANTIATE_TEST_SUITE_P(
    Entries, IndexSearchTable,
    testing::Values(SearchCase{"EmptyIndex", {}, 0xA1A1, -1}, SearchCase{"OneByte", {0xA1}, 0xA1A1, -1},
                    SearchCase{"OneEntryEqual", {0xA1, 0xA1}, 0xA1A1, 0},
                    SearchCase{"OneEntryOther", {0xA1, 0xA1}, 0xA1A2, -1},
                    SearchCase{"OddLastByteIgnored", {0xA1, 0xA1, 0xB0}, 0xA1A1, 0},
                    SearchCase{"OddLastByteNoEntry", {0xA1, 0xA1, 0xB0}, 0xB000, -1},
                    SearchCase{"First", kThree, 0xA1A1, 0}, SearchCase{"Middle", kThree, 0xB0A1, 32},
                    SearchCase{"Last", kThree, 0xB0A2, 64}, SearchCase{"BelowAll", kThree, 0x8140, -1},
                    SearchCase{"Between", kThree, 0xA1A2, -1}, SearchCase{"AboveAll", kThree, 0xFEFE, -1},
                    SearchCase{"TrailComparedUnsigned", indexOf({0xB040, 0xB0A1, 0xB0FE}), 0xB0FE, 64}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

// Every size up to a few halvings, every code in and around the entries: the
// off-by-one faults of a binary search show up here.
TEST(IndexSearch, FindsEveryEntryOfEverySmallIndexAndNothingElse)
{
    TempDir dir;
    const std::string path = dir.file("SHZK1616I");
    for (int size = 1; size <= 33; ++size) {
        std::vector<Code> codes;
        for (int k = 0; k < size; ++k)
            codes.push_back(static_cast<Code>(0xB0A1 + 2 * k));
        writeBytes(path, indexOf(codes));
        for (int code = 0xB0A0; code <= codes.back() + 1; ++code) {
            const bool listed = code >= 0xB0A1 && (code - 0xB0A1) % 2 == 0;
            // Worked case: 0xB0A5 is entry 2 and expects 10000, while 0xB0A2 lies in a gap and
            // expects -1. A glyph size of 5000 checks that the offset scales with it.
            const int expected = listed ? (code - 0xB0A1) / 2 * 5000 : -1;
            ASSERT_EQ(searchIndexFile(path, static_cast<Code>(code), 5000), expected)
                << "size " << size << " code " << std::hex << code;
        }
    }
}

TEST(IndexSearch, FindsCodesThroughoutAGbkIndex)
{
    std::vector<Code> codes;
    // The index holds each GBK code that walk marks Render, in the order walk gives them; the
    // callback returns true for every code.
    fontgen::walk(fontgen::CodeSpace::Gbk, [&](Code code, fontgen::Verdict verdict) {
        if (verdict == fontgen::Verdict::Render)
            codes.push_back(code);
        return true;
    });
    TempDir dir;
    const std::string path = dir.file("SHZK1616I");
    writeBytes(path, indexOf(codes));

    const auto expectFound = [&](std::size_t entry) {
        EXPECT_EQ(searchIndexFile(path, codes[entry], 32), static_cast<int>(entry) * 32) << std::hex << codes[entry];
    };
    // Every 97th entry plus the last samples the whole index without searching each entry.
    for (std::size_t entry = 0; entry < codes.size(); entry += 97)
        expectFound(entry);
    expectFound(codes.size() - 1);
    EXPECT_EQ(searchIndexFile(path, 0xA1A0, 32), -1);
    EXPECT_EQ(searchIndexFile(path, 0xAAA1, 32), -1);
    EXPECT_EQ(searchIndexFile(path, 0xFEFE, 32), -1);
}

TEST(IndexSearch, MissingOrUnreadableFileFindsNothing)
{
    TempDir dir;
    EXPECT_EQ(searchIndexFile(dir.file("SHZK1616I"), 0xA1A1, 32), -1);
    // A directory given as the index file also finds nothing.
    EXPECT_EQ(searchIndexFile(dir.path(), 0xA1A1, 32), -1);
}

// One row of the lookup table: the options a run would use, the typed word as raw bytes, and the
// expected status. place is the glyph's number within its file, which the test turns into a byte
// offset.
struct LookupCase {
    const char* name;
    Language language;
    bool printable;
    Charset charset;
    bool zone;
    int height;
    int width;
    std::string word;
    LookupResult::Status status;
    const char* file;  // Found: the glyph file; otherwise the missing file, if any
    int place;
};

// Font files as runs with these options would have left them.
class GlyphLookup : public testing::TestWithParam<LookupCase> {
protected:
    // ASC116 holds 11-byte glyphs, eleven rows of one byte for a width of 6. SHZK1616 has 94 times
    // 94 places, while SHZK1616B and THZK1616B each hold three glyphs matching the three entries
    // of their index. SHZK2424I has no SHZK2424B beside it, and there is no 12x12 index or 20x16
    // ASCII file, for the missing-file cases.
    void SetUp() override
    {
        writeBytes(dir.file("ASC1616"), glyphFile(128, 32));
        writeBytes(dir.file("ASC116"), glyphFile(128, 11));
        writeBytes(dir.file("SHZK1616"), glyphFile(8836, 32));
        writeBytes(dir.file("SHZK1616B"), glyphFile(3, 32));
        writeBytes(dir.file("SHZK1616I"), indexOf({0xA1A1, 0xB0A1, 0xB0A2}));
        writeBytes(dir.file("THZK1616B"), glyphFile(3, 32));
        writeBytes(dir.file("THZK1616I"), indexOf({0xA140, 0xA17E, 0xA1A1}));
        writeBytes(dir.file("SHZK2424I"), indexOf({0xB0A1}));
    }

    LookupOptions options(const LookupCase& c) const
    {
        LookupOptions options;
        options.language = c.language;
        options.asciiPrintable = c.printable;
        options.charset = c.charset;
        options.zoneLayout = c.zone;
        options.height = c.height;
        options.width = c.width;
        options.workPath = dir.path();
        return options;
    }

    TempDir dir;
};

TEST_P(GlyphLookup, ChecksFindsAndReads)
{
    const LookupCase& expected = GetParam();
    const LookupResult result = lookupGlyph(options(expected), expected.word);

    ASSERT_EQ(result.status, expected.status);
    if (expected.status != LookupResult::Found) {
        // A status other than Found names the missing file, or gives an empty path when the word
        // itself was refused.
        EXPECT_EQ(result.missingPath, *expected.file ? dir.file(expected.file) : "");
        return;
    }
    // Bytes per glyph are rows times whole bytes per row: 16x16 gives 32, and 11x6 gives 11.
    const int glyphBytes = expected.height * ((expected.width + 7) / 8);
    EXPECT_EQ(result.glyphPath, dir.file(expected.file));
    EXPECT_EQ(result.offset, expected.place * glyphBytes);
    // The code is the word's first byte in ASCII and its first two bytes in Chinese, so trailing
    // text such as "more" is ignored.
    EXPECT_EQ(result.code, expected.word.substr(0, expected.language == Language::Ascii ? 1 : 2));
    EXPECT_EQ(result.glyph, placeIn(readBytes(result.glyphPath), result.offset, glyphBytes));
}

constexpr Language kAscii = Language::Ascii;
constexpr Language kChinese = Language::Chinese;
constexpr Charset kGb = Charset::Gb;
constexpr Charset kBig5 = Charset::Big5;
using S = LookupResult;

// With printable set, ASCII places start at space, so 'A' (0x41) lands at 0x21 and DEL and control
// bytes are refused; without it the place is the code itself. In zone layout the place is (lead -
// 0xA1) * 94 + (trail - 0xA1): 0xB0A1 gives 15 * 94 = 1410, 0xAAA1 gives 9 * 94 = 846, and 0xFEFE
// gives 93 * 94 + 93 = 8835. Indexed GB and BIG5 lookups use the entry number in the index, and
// BIG5 goes by index even with zoneLayout set.
INSTANTIATE_TEST_SUITE_P(
    Options, GlyphLookup,
    testing::Values(
        LookupCase{"NothingTyped", kAscii, false, kGb, true, 16, 16, "", S::EmptyWord, "", 0},
        LookupCase{"AllCodeLetterA", kAscii, false, kGb, true, 16, 16, "A", S::Found, "ASC1616", 0x41},
        LookupCase{"OnlyWordLetterA", kAscii, true, kGb, true, 16, 16, "A", S::Found, "ASC1616", 0x21},
        LookupCase{"OnlyWordFirstLetterOnly", kAscii, true, kGb, true, 16, 16, "AB", S::Found, "ASC1616", 0x21},
        LookupCase{"OnlyWordSpace", kAscii, true, kGb, true, 16, 16, " ", S::Found, "ASC1616", 0},
        LookupCase{"OnlyWordRefusesDel", kAscii, true, kGb, true, 16, 16, "\x7F", S::NotAscii, "", 0},
        LookupCase{"OnlyWordRefusesControl", kAscii, true, kGb, true, 16, 16, "\x1F", S::NotAscii, "", 0},
        LookupCase{"AllCodeAcceptsDel", kAscii, false, kGb, true, 16, 16, "\x7F", S::Found, "ASC1616", 0x7F},
        LookupCase{"AllCodeAcceptsControl", kAscii, false, kGb, true, 16, 16, "\x01", S::Found, "ASC1616", 1},
        LookupCase{"AsciiRefusesHighByte", kAscii, false, kGb, true, 16, 16, "\xB0\xA1", S::NotAscii, "", 0},
        LookupCase{"Ascii11By6", kAscii, false, kGb, true, 11, 6, "A", S::Found, "ASC116", 0x41},
        LookupCase{"AsciiFileMissing", kAscii, false, kGb, true, 20, 16, "A", S::NoGlyphFile, "ASC2016", 0},
        LookupCase{"ChineseOneByte", kChinese, false, kGb, true, 16, 16, "\xB0", S::NotChinese, "", 0},
        LookupCase{"ZoneFirstPlace", kChinese, false, kGb, true, 16, 16, "\xA1\xA1", S::Found, "SHZK1616", 0},
        LookupCase{"ZoneB0A1", kChinese, false, kGb, true, 16, 16, "\xB0\xA1more", S::Found, "SHZK1616", 1410},
        LookupCase{"ZoneEmptyRow", kChinese, false, kGb, true, 16, 16, "\xAA\xA1", S::Found, "SHZK1616", 846},
        LookupCase{"ZoneLastPlace", kChinese, false, kGb, true, 16, 16, "\xFE\xFE", S::Found, "SHZK1616", 8835},
        LookupCase{"ZoneRefusesLeadA0", kChinese, false, kGb, true, 16, 16, "\xA0\xA1", S::NotGb2312, "", 0},
        LookupCase{"ZoneRefusesTrailFF", kChinese, false, kGb, true, 16, 16, "\xB0\xFF", S::NotGb2312, "", 0},
        LookupCase{"ZoneRefusesGbkCode", kChinese, false, kGb, true, 16, 16, "\x81\x40", S::NotGb2312, "", 0},
        LookupCase{"GbIndexFound", kChinese, false, kGb, false, 16, 16, "\xB0\xA2", S::Found, "SHZK1616B", 2},
        LookupCase{"GbIndexLacksCode", kChinese, false, kGb, false, 16, 16, "\x81\x40", S::NotInIndex, "SHZK1616I", 0},
        LookupCase{"GbIndexMissing", kChinese, false, kGb, false, 12, 12, "\xB0\xA1", S::NotInIndex, "SHZK1212I", 0},
        LookupCase{"GbIndexRefusesTrail7F", kChinese, false, kGb, false, 16, 16, "\x81\x7F", S::NotGbk, "", 0},
        LookupCase{"GbGlyphFileMissing", kChinese, false, kGb, false, 24, 24, "\xB0\xA1", S::NoGlyphFile, "SHZK2424B", 0},
        LookupCase{"Big5Found", kChinese, false, kBig5, false, 16, 16, "\xA1\x7E", S::Found, "THZK1616B", 1},
        LookupCase{"Big5IgnoresZoneLayout", kChinese, false, kBig5, true, 16, 16, "\xA1\xA1", S::Found, "THZK1616B", 2},
        LookupCase{"Big5Refuses80", kChinese, false, kBig5, false, 16, 16, "\xA1\x80", S::NotBig5, "", 0},
        LookupCase{"Big5RefusesA0", kChinese, false, kBig5, false, 16, 16, "\xA1\xA0", S::NotBig5, "", 0}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(GlyphLookupShortFile, MissingBytesReadAsZero)
{
    TempDir dir;
    // 0x41 whole glyphs and three more bytes: the place of 'A' starts at those three bytes, and
    // the file ends 29 bytes short of it.
    Bytes cut = glyphFile(0x41, 32);
    cut.insert(cut.end(), {1, 2, 3});
    writeBytes(dir.file("ASC1616"), cut);
    LookupOptions options;
    options.workPath = dir.path();

    const LookupResult part = lookupGlyph(options, "A");
    ASSERT_EQ(part.status, LookupResult::Found);
    Bytes expected(32, 0);
    std::copy_n(cut.end() - 3, 3, expected.begin());
    EXPECT_EQ(part.glyph, expected);

    // 'Z' lies wholly past the end, yet it is still Found, at its own code times 32, with all-zero
    // bytes.
    const LookupResult beyond = lookupGlyph(options, "Z");
    ASSERT_EQ(beyond.status, LookupResult::Found);
    EXPECT_EQ(beyond.offset, 0x5A * 32);
    EXPECT_EQ(beyond.glyph, Bytes(32, 0));
}

TEST(GlyphPatcher, WritesOverOnePlaceOnly)
{
    TempDir dir;
    const std::string path = dir.file("SHZK1616B");
    // Five places of four bytes; offset 8 starts place 2, so only bytes 8 to 11 may change.
    const Bytes before = glyphFile(5, 4);
    writeBytes(path, before);

    GlyphPatcher patcher;
    ASSERT_TRUE(patcher.open(path));
    ASSERT_TRUE(patcher.writeAt(8, {0xF0, 0x0F, 0xAA, 0x55}));

    Bytes expected = before;
    std::copy_n(Bytes{0xF0, 0x0F, 0xAA, 0x55}.begin(), 4, expected.begin() + 8);
    EXPECT_EQ(readBytes(path), expected);
}

TEST(GlyphPatcher, ExtendsAFileCutShort)
{
    TempDir dir;
    const std::string path = dir.file("SHZK1616B");
    writeBytes(path, {1, 2, 3, 4, 5, 6});

    GlyphPatcher patcher;
    ASSERT_TRUE(patcher.open(path));
    ASSERT_TRUE(patcher.writeAt(8, {9, 9, 9, 9}));

    // Bytes 6 and 7, between the old end and the write, read back as zeros.
    EXPECT_EQ(readBytes(path), (Bytes{1, 2, 3, 4, 5, 6, 0, 0, 9, 9, 9, 9}));
}

TEST(GlyphPatcher, CannotOpenWhatIsNoFile)
{
    TempDir dir;
    for (const std::string& path : {dir.file("SHZK1616B"), dir.path()}) {
        SCOPED_TRACE(path);
        GlyphPatcher patcher;
        EXPECT_FALSE(patcher.open(path));
        EXPECT_FALSE(patcher.error().empty());
        EXPECT_FALSE(patcher.writeAt(0, {1}));
    }
    // Opening a missing path does not create the file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("SHZK1616B")));
}

// Draws each character as its bytes, or as `replacement` once set.
class BytesRenderer : public fontgen::RunHooks {
public:
    // The text must not be empty; a zero replacement means none is set, so 0 cannot be drawn as a
    // replacement.
    void renderGlyph(std::uint8_t* glyph, const std::string& text) override
    {
        for (int i = 0; i < 32; ++i)
            glyph[i] = replacement ? replacement : static_cast<std::uint8_t>(text[i % text.size()]);
    }
    std::uint8_t replacement = 0;
};

// Generate, look up, write a new glyph over it, look up again: only that
// glyph's bytes change, in the glyph file, and the index stays as it was.
TEST(ModifyRoundTrip, NewGlyphReplacesTheOldOneInPlace)
{
    TempDir dir;
    // Indexed 16x16 GB file names in the temporary directory; generation writes both the glyph
    // file and the index file.
    const fontgen::FontFileNames names = fontgen::fontFileNames(dir.path(), fontgen::Stem::Gb, 16, 16,
                                                                fontgen::Layout::Indexed);
    fontgen::RunRequest request;
    request.space = fontgen::CodeSpace::Gb2312Index;
    request.glyphPath = names.glyph;
    request.indexPath = names.index;
    request.glyphBytes = 32;
    BytesRenderer renderer;
    ASSERT_TRUE(fontgen::runGeneration(request, renderer).kept);
    const Bytes glyphsBefore = readBytes(names.glyph);
    const Bytes indexBefore = readBytes(names.index);

    LookupOptions options;
    options.language = Language::Chinese;
    options.workPath = dir.path();
    // Only language and workPath are set, so the other options keep their defaults, and the lookup
    // still reaches the indexed glyph file.
    const LookupResult found = lookupGlyph(options, "\xB0\xA1");
    ASSERT_EQ(found.status, LookupResult::Found);
    EXPECT_EQ(found.glyphPath, names.glyph);
    // Fifteen rows lie before 0xB0, so rows 0xAA to 0xAF add no entries to this index; the offset
    // is 846 * 32 = 27072.
    EXPECT_EQ(found.offset, 9 * 94 * 32);  // after the nine rows 0xA1..0xA9
    Bytes stored(32);
    // This is what generation stored for the code, since the renderer copies the text's bytes.
    renderer.renderGlyph(stored.data(), "\xB0\xA1");
    EXPECT_EQ(found.glyph, stored);

    renderer.replacement = 0x5A;
    Bytes newGlyph(32);
    // With replacement set, every byte of the new glyph is 0x5A, whatever the code.
    renderer.renderGlyph(newGlyph.data(), found.code);
    GlyphPatcher patcher;
    ASSERT_TRUE(patcher.open(found.glyphPath));
    ASSERT_TRUE(patcher.writeAt(found.offset, newGlyph));

    const LookupResult again = lookupGlyph(options, "\xB0\xA1");
    ASSERT_EQ(again.status, LookupResult::Found);
    EXPECT_EQ(again.offset, found.offset);
    EXPECT_EQ(again.glyph, newGlyph);
    Bytes expected = glyphsBefore;
    std::copy(newGlyph.begin(), newGlyph.end(), expected.begin() + found.offset);
    // EXPECT_TRUE on == reports pass or fail without printing both files' contents.
    EXPECT_TRUE(readBytes(names.glyph) == expected);
    EXPECT_TRUE(readBytes(names.index) == indexBefore);
}

}  // namespace
