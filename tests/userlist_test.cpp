/*
 * Tests UserCodeList, a sorted list of distinct two-byte codes stored as lead-trail byte pairs.
 * findCodePlace gives the byte offset where a code would go, or -1 if it is already there, and
 * insert keeps that order. addText pulls the double-byte codes of a charset out of raw text, and
 * loadUserFiles reads files in chunks into one list while reporting each file to an observer.
 */
#include "fontgen/userlist.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "tempdir.h"

using namespace fontgen;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Entries come out in stored order, which is ascending.
std::vector<Code> codesOf(const UserCodeList& list)
{
    std::vector<Code> codes;
    for (int entry = 0; entry < list.count(); ++entry)
        codes.push_back(list.at(entry));
    return codes;
}

UserCodeList listOf(std::initializer_list<Code> codes)
{
    UserCodeList list;
    for (Code code : codes)
        list.insert(code);
    return list;
}

// The scan from the start of the list that FindCodePlace is defined by.
int scanForPlace(const Bytes& list, Code code)
{
    const int entries = static_cast<int>(list.size() / 2);
    for (int k = 0; k < entries; ++k) {
        const std::uint8_t lead = list[2 * k];
        const std::uint8_t trail = list[2 * k + 1];
        if (lead == leadOf(code) && trail == trailOf(code))
            return -1;
        // The first entry greater than the code gives its byte offset 2k, and past all entries the
        // place is the list's byte size. With 0xB0A1, 0xB0A3 and 0xC1A1, code 0xB0FE stops at
        // 0xC1A1, entry 2, so 4.
        if ((lead == leadOf(code) && trail > trailOf(code)) || lead > leadOf(code))
            return 2 * k;
    }
    return static_cast<int>(list.size());
}

TEST(FindCodePlace, PlacesAroundAFewEntries)
{
    const UserCodeList list = listOf({0xB0A1, 0xB0A3, 0xC1A1});
    const struct {
        Code code;
        int place;
    } cases[] = {
        {0xB0A1, -1}, {0xB0A3, -1}, {0xC1A1, -1}, {0x8140, 0}, {0xB0A0, 0}, {0xB0A2, 2},
        {0xB0FE, 4},  {0xB1A0, 4},  {0xC1A2, 6}, {0xFEFE, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.findCodePlace(c.code), c.place) << std::hex << c.code;
    // An empty list places any code at 0.
    EXPECT_EQ(UserCodeList().findCodePlace(0xB0A1), 0);
}

TEST(FindCodePlace, AgreesWithAScanFromTheStart)
{
    // A fixed seed gives the same lists on each run; the loop runs until count reaches size
    // because inserting a duplicate does not grow the list.
    std::mt19937 random(7);
    for (int size : {1, 2, 3, 50, 1000}) {
        UserCodeList list;
        while (list.count() < size)
            list.insert(static_cast<Code>(random()));
        // Every code from 0 to 0xFFFF, listed or not, is checked against each list.
        for (int code = 0; code <= 0xFFFF; ++code)
            ASSERT_EQ(list.findCodePlace(static_cast<Code>(code)), scanForPlace(list.bytes(), static_cast<Code>(code)))
                << "size " << size << " code " << std::hex << code;
    }
}

TEST(UserCodeList, InsertKeepsEntriesSortedAndDistinct)
{
    const UserCodeList list = listOf({0xC1A1, 0xB0A2, 0xB0A1, 0xC1A1, 0x8140, 0xB0A2});
    // Six inserts with two repeats leave four entries, lead byte then trail byte, in ascending
    // order.
    EXPECT_EQ(list.bytes(), (Bytes{0x81, 0x40, 0xB0, 0xA1, 0xB0, 0xA2, 0xC1, 0xA1}));
    EXPECT_EQ(list.count(), 4);
}

struct TextCase {
    const char* name;
    Charset charset;
    Bytes text;
    std::vector<Code> codes;
};

class AddTextTable : public testing::TestWithParam<TextCase> {};

TEST_P(AddTextTable, ListsTheCharactersOfTheText)
{
    const TextCase& expected = GetParam();
    UserCodeList list;
    list.addText(expected.text.data(), expected.text.size(), expected.charset);
    EXPECT_EQ(codesOf(list), expected.codes);
}

// Single bytes such as CR, LF and ASCII letters are skipped, a repeated code is listed once, and a
// lead with no byte after it is dropped. With Gb, codes beyond GB2312 such as 0x8140 are kept, but
// a trail of 0x7F drops the pair. 0xFF neither starts nor ends a pair.
INSTANTIATE_TEST_SUITE_P(
    ByteRules, AddTextTable,
    testing::Values(
        TextCase{"RepeatsAndLineEnds", Charset::Gb, {0xB0, 0xA1, 0x0D, 0x0A, 0xB0, 0xA1, 0x41, 0xB0, 0xA2},
                 {0xB0A1, 0xB0A2}},
        TextCase{"GbTrail7FDropsThePair", Charset::Gb, {0x81, 0x7F}, {}},
        TextCase{"GbkOnlyCodeKept", Charset::Gb, {0x81, 0x40}, {0x8140}},
        TextCase{"Big5PairKeptAndGapPairDropped", Charset::Big5, {0xA4, 0x40, 0xA4, 0x80}, {0xA440}},
        // 0x81 fails as a BIG5 trail; taken again as a lead it would make 0x8140.
        TextCase{"DroppedTrailIsNotALead", Charset::Big5, {0xA4, 0x81, 0x40}, {}},
        TextCase{"LoneLeadAtTheEnd", Charset::Gb, {0xB0, 0xA1, 0xB0}, {0xB0A1}},
        TextCase{"FFIsNoLead", Charset::Gb, {0xFF, 0xB0, 0xA1}, {0xB0A1}},
        TextCase{"FFIsNoTrail", Charset::Gb, {0xB0, 0xFF, 0xA1}, {}},
        TextCase{"PlainAscii", Charset::Gb, {'H', 'i', '!', 0x0D, 0x0A}, {}},
        TextCase{"SortedAsListed", Charset::Gb, {0xC1, 0xA1, 0x81, 0x40, 0xB0, 0xA1}, {0x8140, 0xB0A1, 0xC1A1}}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Records what a load tells the window: one line per file event, and the
// last progress of a file in its "done" line.
class RecordingObserver : public UserFileObserver {
public:
    void fileStarting(const std::string& path) override { events.push_back("start " + path); }
    void fileOpened(std::int64_t size) override
    {
        events.push_back("open " + std::to_string(size));
        lastProgress = 0;  // progress counts the bytes of one file
    }
    // Progress within a file should never go back; backwards records it if it does.
    void progress(std::int64_t consumed) override
    {
        if (consumed < lastProgress)
            backwards = true;
        lastProgress = consumed;
    }
    // A finished file reports its last progress, which the tests expect to equal its size.
    void fileDone() override { events.push_back("done " + std::to_string(lastProgress)); }

    std::vector<std::string> events;
    std::int64_t lastProgress = 0;
    bool backwards = false;
};

class LoadUserFiles : public testing::Test {
protected:
    // Writes the bytes into the temporary directory and returns the full path.
    std::string file(const std::string& name, const Bytes& bytes)
    {
        const std::string path = dir.file(name);
        writeBytes(path, bytes);
        return path;
    }

    TempDir dir;
    UserCodeList list;
    RecordingObserver observer;
};

TEST_F(LoadUserFiles, NoFilesReadsNothing)
{
    const UserLoadOutcome outcome = loadUserFiles({}, Charset::Gb, list, observer);
    EXPECT_EQ(outcome.status, UserLoadOutcome::NoFiles);
    // An empty file list produces no events at all.
    EXPECT_TRUE(observer.events.empty());
    EXPECT_EQ(list.count(), 0);
}

TEST_F(LoadUserFiles, OverlappingFilesGiveOneSortedList)
{
    const std::string first = file("first.txt", {0xC1, 0xA1, 0x0A, 0xB0, 0xA1});
    // The second file ends with a lone lead 0xC1, which adds nothing, and 0xB0A1 appears in both
    // files but once in the list.
    const std::string second = file("second.txt", {0xB0, 0xA2, 0xB0, 0xA1, 0xC1});

    const UserLoadOutcome outcome = loadUserFiles({first, second}, Charset::Gb, list, observer);

    EXPECT_EQ(outcome.status, UserLoadOutcome::Loaded);
    EXPECT_EQ(codesOf(list), (std::vector<Code>{0xB0A1, 0xB0A2, 0xC1A1}));
    // Each file gives three events: start with its path, open with its size, and done with the
    // bytes consumed.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"start " + first, "open 5", "done 5", "start " + second,
                                                         "open 5", "done 5"}));
    EXPECT_FALSE(observer.backwards);
}

TEST_F(LoadUserFiles, EmptyAndAsciiFilesAddNothingAndTheLoadGoesOn)
{
    const std::string empty = file("empty.txt", {});
    const std::string ascii = file("ascii.txt", {'a', 'b', 0x0D, 0x0A});
    const std::string chinese = file("chinese.txt", {0xB0, 0xA1});

    const UserLoadOutcome outcome = loadUserFiles({empty, ascii, chinese}, Charset::Gb, list, observer);

    EXPECT_EQ(outcome.status, UserLoadOutcome::Loaded);
    EXPECT_EQ(codesOf(list), (std::vector<Code>{0xB0A1}));
    // Three files, three events each: even an empty file is started, opened and finished.
    EXPECT_EQ(observer.events.size(), 9u);
}

TEST_F(LoadUserFiles, UnreadableFileStopsTheLoadAndKeepsEarlierCodes)
{
    const std::string before = file("before.txt", {0xB0, 0xA1});
    const std::string after = file("after.txt", {0xC1, 0xA1});
    // A missing file and a directory both fail to open.
    for (const std::string& bad : {dir.file("missing.txt"), dir.path()}) {
        SCOPED_TRACE(bad);
        UserCodeList codes;
        RecordingObserver seen;

        const UserLoadOutcome outcome = loadUserFiles({before, bad, after}, Charset::Gb, codes, seen);

        EXPECT_EQ(outcome.status, UserLoadOutcome::OpenFailed);
        EXPECT_EQ(outcome.path, bad);
        // Codes from the file before the failure stay, and the file after it is never read.
        EXPECT_EQ(codesOf(codes), (std::vector<Code>{0xB0A1}));
        // The failing file is started but never opened or finished.
        EXPECT_EQ(seen.events.back(), "start " + bad);
    }
}

// The loader reads in chunks; whatever their size, a pair split by a chunk
// boundary must count as it does in a byte-by-byte reading. Each power of two
// from 1 KiB to 1 MiB splits a pattern: a GB pair, or (in the BIG5 file) a
// failing pair whose trail would make a code if it were taken as a lead.
TEST_F(LoadUserFiles, PairsSplitByAnyChunkBoundary)
{
    constexpr std::size_t kSize = (1u << 20) + 16;
    Bytes gb(kSize, 'a');
    Bytes big5(kSize, 'a');
    std::vector<Code> expected;
    for (int shift = 10; shift <= 20; ++shift) {
        const std::size_t boundary = std::size_t{1} << shift;
        // Leads 0xBA to 0xC4 rise with the shift, so expected stays ascending; the 'a' filler adds
        // nothing.
        const Code code = makeCode(static_cast<std::uint8_t>(0xB0 + shift), 0xA1);
        gb[boundary - 1] = leadOf(code);
        gb[boundary] = trailOf(code);
        expected.push_back(code);
        big5[boundary - 1] = 0xA4;
        big5[boundary] = 0x81;
        big5[boundary + 1] = 0x40;
    }
    // A lone lead as the file's last byte must not produce a code.
    gb.back() = 0xB0;
    const std::string gbPath = file("gb.txt", gb);
    const std::string big5Path = file("big5.txt", big5);

    EXPECT_EQ(loadUserFiles({gbPath}, Charset::Gb, list, observer).status, UserLoadOutcome::Loaded);
    EXPECT_EQ(codesOf(list), expected);
    // Progress reaches the full file size, 1 MiB plus 16 bytes.
    EXPECT_EQ(observer.lastProgress, static_cast<std::int64_t>(kSize));

    UserCodeList big5List;
    EXPECT_EQ(loadUserFiles({big5Path}, Charset::Big5, big5List, observer).status, UserLoadOutcome::Loaded);
    // No boundary may turn the 0x81 0x40 after a failed pair into a code.
    EXPECT_EQ(big5List.count(), 0);
}

TEST_F(LoadUserFiles, SameListAsReadingTheWholeTextAtOnce)
{
    std::mt19937 random(11);
    Bytes text(300000);
    for (std::uint8_t& byte : text)
        byte = static_cast<std::uint8_t>(random());
    const std::string path = file("random.bin", text);

    for (Charset charset : {Charset::Gb, Charset::Big5}) {
        UserCodeList loaded;
        UserCodeList whole;
        whole.addText(text.data(), text.size(), charset);
        ASSERT_EQ(loadUserFiles({path}, charset, loaded, observer).status, UserLoadOutcome::Loaded);
        EXPECT_EQ(loaded.bytes(), whole.bytes());
        // Random bytes in either charset still give over a thousand codes, so the comparison
        // covers many pairs.
        EXPECT_GT(loaded.count(), 1000);
    }
}

}  // namespace
