/*
 * Tests of the generate command, run in-process through runCli into a temporary folder. They cover
 * which files each repertoire writes and their sizes, how the font, size and style options change
 * the drawn bytes, and the exact errors for bad fonts and folders. Several cases check the staged
 * writing: a target that cannot be replaced, a read-only target, an interrupt or a planted link
 * must all leave the folder's files as they were. A successful run must keep a replaced file's
 * permissions. The cases rely on DejaVu Sans and WenQuanYi Zen Hei being installed.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "clirun.h"
#include "tempdir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Read as a font file by several cases.
const char* const kDejaVuFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class GenerateTest : public testing::Test {
protected:
    // A generate line writing into the test's folder.
    std::vector<std::string> line(std::vector<std::string> more) const
    {
        std::vector<std::string> args = {"generate", "--out", out.path()};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // Runs in-process, so the program sees the test's own process id;
    // ALinkPlantedWhereATemporaryFileCouldGoIsNotFollowed relies on that.
    CliResult generate(std::vector<std::string> more) { return runCli(line(std::move(more))); }
    Bytes file(const std::string& name) const { return readBytes(out.file(name)); }

    TempDir out;
};

// One repertoire's run: files is the sorted list expected in the folder, places the glyph count,
// and summary a part of the output line.
struct RepertoireRun {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> files;
    int places;
    const char* summary;
};

void PrintTo(const RepertoireRun& run, std::ostream* out)
{
    *out << run.name;
}

class RepertoireRuns : public GenerateTest, public testing::WithParamInterface<RepertoireRun> {};

TEST_P(RepertoireRuns, WriteTheFilesOfTheirRepertoire)
{
    const RepertoireRun& run = GetParam();
    const CliResult result = generate(run.args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(filesIn(out.path()), run.files);
    // A 16 by 16 glyph takes 2 bytes a row for 16 rows, 32 bytes in all, so ASC1616 with 95 places
    // is 3040 bytes.
    EXPECT_EQ(file(run.files[0]).size(), static_cast<std::size_t>(run.places) * 32);
    if (run.files.size() == 2) {
        // An index holds one two-byte code per place.
        EXPECT_EQ(file(run.files[1]).size(), static_cast<std::size_t>(run.places) * 2);
    }
    EXPECT_NE(result.out.find(run.summary), std::string::npos) << result.out;
    // The summary must be the only output line.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1) << result.out;
}

const std::vector<std::string> kZenHei = {"--font", "WenQuanYi Zen Hei"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// File names end with the height, then the width: 1616 for the default box. The gb2312 zone layout
// has 94 * 94 = 8836 places, and the index layout's summary names both files before the colon.
INSTANTIATE_TEST_SUITE_P(
    All, RepertoireRuns,
    testing::Values(
        RepertoireRun{"AsciiPrintable", {"--repertoire", "ascii-printable", "--font", "DejaVu Sans"}, {"ASC1616"}, 95,
                      "ASC1616: 95 places of 128 codes visited, \"DejaVu Sans\" 12 pt, "},
        RepertoireRun{"AsciiAll", {"--repertoire", "ascii", "--font", "dejavu sans"}, {"ASC1616"}, 128,
                      "ASC1616: 128 places of 128 codes visited"},
        RepertoireRun{"Gb2312Zone", with({"--repertoire", "gb2312"}, kZenHei), {"SHZK1616"}, 8836,
                      "SHZK1616: 8836 places of 24066 codes visited"},
        RepertoireRun{"Gb2312Index", with({"--repertoire", "gb2312", "--layout", "index"}, kZenHei),
                      {"SHZK1616B", "SHZK1616I"}, 7614, "SHZK1616B " },
        RepertoireRun{"Gbk", with({"--repertoire", "gbk"}, kZenHei), {"SHZK1616B", "SHZK1616I"}, 22046,
                      "22046 places of 24066 codes visited"},
        RepertoireRun{"Big5Full", with({"--repertoire", "big5"}, kZenHei), {"THZK1616B", "THZK1616I"}, 19782,
                      "19782 places of 24066 codes visited"},
        RepertoireRun{"Big5Common", with({"--repertoire", "big5-common"}, kZenHei), {"THZK1616B", "THZK1616I"},
                      6280, "THZK1616I: 6280 places of 7640 codes visited"}),
    [](const testing::TestParamInfo<RepertoireRun>& info) { return info.param.name; });

TEST_F(GenerateTest, PointsAreAt96DotsPerInchAndAFontFileDrawsAsItsInstalledFamily)
{
    // At 96 dots per inch, 9 points are 9 * 96 / 72 = 12 pixels, so --size 9 and --pixel-size 12
    // must give equal bytes.
    ASSERT_EQ(generate({"--repertoire", "ascii", "--font", "DejaVu Sans", "--size", "9"}).status, 0);
    const Bytes points = file("ASC1616");
    ASSERT_EQ(generate({"--repertoire", "ascii", "--font", "DejaVu Sans", "--pixel-size", "12"}).status, 0);
    EXPECT_EQ(file("ASC1616"), points);
    // The family's font file at the same size must draw the same bytes.
    ASSERT_EQ(generate({"--repertoire", "ascii", "--font-file", kDejaVuFile, "--size", "9"}).status, 0);
    EXPECT_EQ(file("ASC1616"), points);
    // The default of 12 points, 16 pixels, must differ.
    ASSERT_EQ(generate({"--repertoire", "ascii", "--font", "DejaVu Sans", "--size", "12"}).status, 0);
    EXPECT_NE(file("ASC1616"), points);
}

// A font file's face is drawn even where its family is installed in other
// styles: ExtraLight is told apart from the regular face by its style name only.
TEST_F(GenerateTest, AFontFileDrawsItsOwnFace)
{
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    // Copies are made under a temporary folder, so the font files are read from a path other than
    // their installed one.
    TempDir fonts;
    for (const char* face : {"DejaVuSans-Bold.ttf", "DejaVuSans-ExtraLight.ttf"})
        writeBytes(fonts.file(face), readBytes(dejavu + face));
    const auto glyphs = [&](std::vector<std::string> font) {
        const CliResult result = generate(with({"--repertoire", "ascii-printable"}, font));
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        return file("ASC1616");
    };
    const Bytes regular = glyphs({"--font", "DejaVu Sans"});
    const Bytes bold = glyphs({"--font", "DejaVu Sans", "--bold"});
    ASSERT_NE(bold, regular);

    // The bold file must equal the installed family drawn with --bold.
    EXPECT_EQ(glyphs({"--font-file", fonts.file("DejaVuSans-Bold.ttf")}), bold);
    // ExtraLight must differ from both, so the face drawn is the file's own and not the family's
    // regular face.
    const Bytes extraLight = glyphs({"--font-file", fonts.file("DejaVuSans-ExtraLight.ttf")});
    EXPECT_NE(extraLight, regular);
    EXPECT_NE(extraLight, bold);
}

TEST_F(GenerateTest, AnyNumberOfJobsWritesTheSameBytes)
{
    // One job gives the reference bytes, which 2 and 5 jobs must match exactly.
    ASSERT_EQ(generate(with({"--repertoire", "gbk", "--jobs", "1"}, kZenHei)).status, 0);
    const Bytes glyphs = file("SHZK1616B");
    const Bytes index = file("SHZK1616I");
    for (const char* jobs : {"2", "5"}) {
        ASSERT_EQ(generate(with({"--repertoire", "gbk", "--jobs", jobs}, kZenHei)).status, 0);
        // EXPECT_TRUE with == keeps a mismatch from printing every byte of the glyph file.
        EXPECT_TRUE(file("SHZK1616B") == glyphs) << jobs << " jobs";
        EXPECT_EQ(file("SHZK1616I"), index);
    }
    // A user list takes its codes from a short text and is checked the same way, with 1 and 3
    // jobs.
    writeBytes(out.file("words.txt"), {0xB0, 0xA1, 0xD7, 0xD6, 0x41, 0xB0, 0xA2});
    ASSERT_EQ(generate(with({"--repertoire", "user-gb", "--text", out.file("words.txt"), "--jobs", "1"}, kZenHei)).status, 0);
    const Bytes listed = file("SHZK1616B");
    ASSERT_EQ(generate(with({"--repertoire", "user-gb", "--text", out.file("words.txt"), "--jobs", "3"}, kZenHei)).status, 0);
    EXPECT_TRUE(file("SHZK1616B") == listed);
}

TEST_F(GenerateTest, EachStyleOptionChangesTheGlyphs)
{
    // 9 points leave room in the box for the underline.
    ASSERT_EQ(generate({"--repertoire", "ascii-printable", "--font", "DejaVu Sans", "--size", "9"}).status, 0);
    const Bytes plain = file("ASC1616");
    // Each style is added alone to the same 9-point run.
    for (const char* style : {"--bold", "--italic", "--underline", "--strikeout"}) {
        ASSERT_EQ(generate({"--repertoire", "ascii-printable", "--font", "DejaVu Sans", "--size", "9", style}).status, 0);
        EXPECT_NE(file("ASC1616"), plain) << style;
    }
}

TEST_F(GenerateTest, OddWidthsPadEveryRowWithZeroBits)
{
    ASSERT_EQ(generate({"--repertoire", "ascii-printable", "--font", "DejaVu Sans", "--size", "20", "--height", "13",
                        "--width", "10", "--x", "-4"})
                  .status,
              0);
    // Height 13 and width 10 name the file ASC1310. Each row takes 2 bytes, so 95 glyphs are 95 *
    // 13 * 2 = 2470 bytes.
    const Bytes glyphs = file("ASC1310");
    ASSERT_EQ(glyphs.size(), 95u * 13 * 2);
    bool ink = false;
    for (std::size_t row = 0; row < glyphs.size() / 2; ++row) {
        // Only the top 10 of a row's 16 bits are pixels, so the low 6 bits of the second byte,
        // mask 0x3F, must be zero.
        EXPECT_EQ(glyphs[2 * row + 1] & 0x3F, 0) << row;
        ink = ink || glyphs[2 * row] != 0;
    }
    // Some ink must be drawn, or all-zero rows would pass the padding check.
    EXPECT_TRUE(ink);
}

TEST_F(GenerateTest, AnOriginAtTheBottomOfTheBoxLeavesEveryGlyphEmpty)
{
    // --y 16 equals the box height of 16.
    ASSERT_EQ(generate({"--repertoire", "ascii", "--font", "DejaVu Sans", "--y", "16"}).status, 0);
    const Bytes glyphs = file("ASC1616");
    ASSERT_EQ(glyphs.size(), 128u * 32);
    // All 128 * 32 bytes must be zero.
    EXPECT_TRUE(std::all_of(glyphs.begin(), glyphs.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST_F(GenerateTest, AFamilyThatIsNotInstalledIsAnErrorUnlessFallbackIsAllowed)
{
    const CliResult refused = generate({"--repertoire", "ascii", "--font", "No Such Family 7"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "dotfont-cli: font \"No Such Family 7\" is not installed (--allow-fallback draws with another font)\n");
    // A refused font writes nothing.
    EXPECT_TRUE(filesIn(out.path()).empty());

    // With --allow-fallback the run succeeds, names the font used in a warning on the error
    // stream, and writes the file.
    const CliResult fallback = generate({"--repertoire", "ascii", "--font", "No Such Family 7", "--allow-fallback"});
    EXPECT_EQ(fallback.status, 0);
    EXPECT_NE(fallback.err.find("font \"No Such Family 7\" is not available; drawing with \""), std::string::npos)
        << fallback.err;
    EXPECT_EQ(filesIn(out.path()), std::vector<std::string>{"ASC1616"});
}

TEST_F(GenerateTest, FontFilesThatCannotBeUsedAreNamedWithTheReason)
{
    writeBytes(out.file("notafont.ttf"), {'h', 'e', 'l', 'l', 'o'});
    // A missing file, a folder, a file that is not a font, and a family the file lacks each get
    // their own message naming the path.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--font-file", out.file("missing.ttf")},
         "dotfont-cli: cannot read font file " + out.file("missing.ttf") + ": No such file or directory\n"},
        {{"--font-file", out.path()}, "dotfont-cli: cannot read font file " + out.path() + ": it is a folder\n"},
        {{"--font-file", out.file("notafont.ttf")},
         "dotfont-cli: cannot load font file " + out.file("notafont.ttf") +
             ": not a TrueType, OpenType or collection file\n"},
        {{"--font-file", kDejaVuFile, "--font", "DejaVu Serif"},
         "dotfont-cli: font file " + std::string(kDejaVuFile) + " has no family \"DejaVu Serif\"; it has \"DejaVu Sans\"\n"},
    };
    for (const auto& [font, message] : cases) {
        const CliResult result = generate(with({"--repertoire", "ascii"}, font));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, message);
    }
    // Only the non-font input remains, so no case wrote an output.
    EXPECT_EQ(filesIn(out.path()), std::vector<std::string>{"notafont.ttf"});
}

TEST_F(GenerateTest, TheOutputFolderMustBeAFolder)
{
    writeBytes(out.file("plain"), {1});
    const CliResult missing = runCli({"generate", "--repertoire", "ascii", "--font", "DejaVu Sans", "--out",
                                      out.file("none")});
    EXPECT_EQ(missing.status, 1);
    // A missing --out folder is reported with the system's error text.
    EXPECT_EQ(missing.err, "dotfont-cli: cannot write into " + out.file("none") + ": No such file or directory\n");
    const CliResult file = runCli({"generate", "--repertoire", "ascii", "--font", "DejaVu Sans", "--out",
                                   out.file("plain")});
    EXPECT_EQ(file.status, 1);
    EXPECT_EQ(file.err, "dotfont-cli: cannot write into " + out.file("plain") + ": it is not a folder\n");
}

TEST_F(GenerateTest, ATargetThatCannotBeReplacedStopsTheRunBeforeAnythingIsWritten)
{
    // The index target is a folder, so it cannot be replaced. That check comes before any rename,
    // so the glyph target keeps {7, 7} and no staged file is left.
    ASSERT_EQ(mkdir(out.file("SHZK1616I").c_str(), 0755), 0);
    writeBytes(out.file("SHZK1616B"), {7, 7});
    const CliResult result = generate(with({"--repertoire", "gbk"}, kZenHei));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "dotfont-cli: cannot replace " + out.file("SHZK1616I") + ": it is a folder\n");
    EXPECT_EQ(file("SHZK1616B"), (Bytes{7, 7}));
    EXPECT_EQ(filesIn(out.path()), (std::vector<std::string>{"SHZK1616B", "SHZK1616I"}));
}

TEST_F(GenerateTest, AReadOnlyTargetIsLeftAlone)
{
    // Permission bits do not stop root, so the refusal could not be seen.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write to any file";
    writeBytes(out.file("ASC1616"), {7});
    ASSERT_EQ(chmod(out.file("ASC1616").c_str(), 0444), 0);
    const CliResult result = generate({"--repertoire", "ascii", "--font", "DejaVu Sans"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "dotfont-cli: cannot replace " + out.file("ASC1616") + ": Permission denied\n");
    EXPECT_EQ(file("ASC1616"), Bytes{7});
}

TEST_F(GenerateTest, AnUnwritableFolderIsNamedAndLeftEmpty)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder";
    // A 0555 folder takes no new entries, so creating the staged file fails.
    ASSERT_EQ(chmod(out.path().c_str(), 0555), 0);
    const CliResult result = generate({"--repertoire", "ascii", "--font", "DejaVu Sans"});
    // Restored at once so the TempDir can remove the folder even when a check below fails.
    chmod(out.path().c_str(), 0755);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "dotfont-cli: cannot create " + out.file("ASC1616") + ": Permission denied\n");
    EXPECT_TRUE(filesIn(out.path()).empty());
}

TEST_F(GenerateTest, ASuccessfulRunReplacesTheFilesAndKeepsTheirPermissions)
{
    writeBytes(out.file("THZK1616B"), {7});
    writeBytes(out.file("THZK1616I"), {7});
    // Only the glyph target gets 0640, and the commit must carry it over to the new file.
    ASSERT_EQ(chmod(out.file("THZK1616B").c_str(), 0640), 0);
    // Three two-byte pairs, with A440 given twice.
    writeBytes(out.file("big5.txt"), {0xA4, 0x40, 0xA4, 0x80, 0xA4, 0x40});
    const CliResult result = generate(with({"--repertoire", "user-big5", "--text", out.file("big5.txt")}, kZenHei));
    ASSERT_EQ(result.status, 0) << result.err;
    // Only A440 is kept, and only once, so the index is 2 bytes and the glyph file holds one
    // 32-byte glyph.
    EXPECT_EQ(file("THZK1616I"), (Bytes{0xA4, 0x40}));
    EXPECT_EQ(file("THZK1616B").size(), 32u);
    struct stat info {};
    ASSERT_EQ(stat(out.file("THZK1616B").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // rfind at position 0 checks that the output starts with both paths and the summary.
    EXPECT_EQ(result.out.rfind(out.file("THZK1616B") + " " + out.file("THZK1616I") +
                                   ": 1 place from 1 text file, \"WenQuanYi Zen Hei\" 12 pt, ",
                               0),
              0u)
        << result.out;
}

TEST_F(GenerateTest, ALinkPlantedWhereATemporaryFileCouldGoIsNotFollowed)
{
    TempDir elsewhere;
    writeBytes(elsewhere.file("victim"), {7});
    // The name a temporary file once had: the target's, ".part" and the process id.
    const std::string planted = out.file("ASC1616.part" + std::to_string(getpid()));
    // The link points at a file elsewhere; a program that opened the .part name would write
    // through the link into victim.
    ASSERT_EQ(symlink(elsewhere.file("victim").c_str(), planted.c_str()), 0);
    const CliResult result = generate({"--repertoire", "ascii", "--font", "DejaVu Sans"});
    ASSERT_EQ(result.status, 0) << result.err;
    // victim must keep its byte, and the target must be a regular file of 128 glyphs.
    EXPECT_EQ(readBytes(elsewhere.file("victim")), Bytes{7});
    struct stat info {};
    ASSERT_EQ(lstat(out.file("ASC1616").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(file("ASC1616").size(), 128u * 32);
    // The planted link is left where it was.
    EXPECT_EQ(filesIn(out.path()), (std::vector<std::string>{"ASC1616", "ASC1616.part" + std::to_string(getpid())}));
}

TEST_F(GenerateTest, AnInterruptedRunLeavesTheFolderAsItWas)
{
    writeBytes(out.file("SHZK1616B"), {7});
    int polls = 0;
    // The polls answer true from the 51st call on, partway through the GBK run.
    const CliResult result = runCli(line(with({"--repertoire", "gbk"}, kZenHei)), false, [&] { return ++polls > 50; });
    EXPECT_EQ(result.status, 1);
    // The message names the glyph file and calls the other output its index.
    EXPECT_EQ(result.err, "dotfont-cli: interrupted; " + out.file("SHZK1616B") + " and its index are as they were\n");
    // No index and no staged file appear, and the old glyph file keeps its byte.
    EXPECT_EQ(filesIn(out.path()), std::vector<std::string>{"SHZK1616B"});
    EXPECT_EQ(file("SHZK1616B"), Bytes{7});
    // Fewer than 200 polls shows the run stops within 150 polls of seeing the interrupt.
    EXPECT_LT(polls, 200);
}

TEST_F(GenerateTest, ATerminalGetsAProgressBarThatIsWipedAtTheEnd)
{
    // progress set to true turns the bar on.
    const CliResult result = runCli(line({"--repertoire", "ascii", "--font", "DejaVu Sans"}), true);
    ASSERT_EQ(result.status, 0);
    // The error stream must begin with a carriage return and the bar.
    EXPECT_EQ(result.err.rfind("\r[", 0), 0u) << result.err;
    EXPECT_NE(result.err.find("[########################################] 100%"), std::string::npos);
    // The bound 2 * 101 + 1 = 203 allows two carriage returns for each of the 101 percentages from
    // 0 to 100, plus one more.
    EXPECT_LE(std::count(result.err.begin(), result.err.end(), '\r'), 2 * 101 + 1);
    // The stream must end on a carriage return and hold no newline, so the bar's line is wiped and
    // not left behind.
    EXPECT_EQ(result.err.back(), '\r');
    EXPECT_EQ(result.err.find('\n'), std::string::npos);
}

}  // namespace
