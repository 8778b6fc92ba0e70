/*
 * Tests of cli::parseArguments: each list of words is parsed into an Arguments value whose command
 * selects the member that was filled (generate, show or exportC). The checks read the values that
 * member holds, including its defaults. Good lines are checked field by field. Bad lines all go
 * through one parameterised test that only needs a part of the UsageError message to appear, so
 * the wording around that part may change.
 */
#include "cli/arguments.h"

#include <gtest/gtest.h>

#include "cli/failure.h"

namespace {

using cli::Command;
using fontgen::Repertoire;

// With only --repertoire and --font, the box is 16 by 16 at origin 0,0 and the font is 12 points
// with pixels 0. Jobs stays 0, a value that --jobs itself refuses (see NoJobs), so 0 can only come
// from the default.
TEST(Arguments, GenerateTakesTheWindowsStartValuesByDefault)
{
    const cli::Arguments parsed = cli::parseArguments({"generate", "--repertoire", "gbk", "--font", "DejaVu Sans"});
    ASSERT_EQ(parsed.command, Command::Generate);
    const cli::GenerateArgs& args = parsed.generate;
    EXPECT_EQ(args.repertoire, Repertoire::Gbk);
    EXPECT_EQ(args.font.family, "DejaVu Sans");
    EXPECT_EQ(args.font.points, 12);
    EXPECT_EQ(args.font.pixels, 0);
    EXPECT_EQ(args.height, 16);
    EXPECT_EQ(args.width, 16);
    EXPECT_EQ(args.x, 0);
    EXPECT_EQ(args.y, 0);
    EXPECT_EQ(args.outDir, ".");
    EXPECT_EQ(args.jobs, 0);
    EXPECT_FALSE(args.font.bold || args.font.italic || args.font.underline || args.font.strikeout ||
                 args.font.allowFallback);
}

TEST(Arguments, GenerateTakesEveryOption)
{
    // Both spellings, --name value and --name=value, are mixed here. --x gets -10, which starts
    // with a dash but is taken as the value and not as an option. -10 is in range because the
    // width is 10 and the origin runs from minus the width to the width.
    const cli::Arguments parsed = cli::parseArguments(
        {"generate", "--repertoire=gb2312", "--layout", "index", "--font-file", "f.ttc", "--font", "Sharp",
         "--pixel-size", "15", "--bold", "--italic", "--underline", "--strikeout", "--allow-fallback", "--height",
         "13", "--width=10", "--x", "-10", "--y=13", "--out", "/tmp/o", "--jobs", "3"});
    const cli::GenerateArgs& args = parsed.generate;
    EXPECT_EQ(args.repertoire, Repertoire::Gb2312Index);
    EXPECT_EQ(args.font.fontFile, "f.ttc");
    EXPECT_EQ(args.font.family, "Sharp");
    // Giving --pixel-size leaves points at 0 in place of the default 12, since the two sizes may
    // not both be set.
    EXPECT_EQ(args.font.points, 0);
    EXPECT_EQ(args.font.pixels, 15);
    EXPECT_TRUE(args.font.bold && args.font.italic && args.font.underline && args.font.strikeout &&
                args.font.allowFallback);
    EXPECT_EQ(args.height, 13);
    EXPECT_EQ(args.width, 10);
    EXPECT_EQ(args.x, -10);
    EXPECT_EQ(args.y, 13);
    EXPECT_EQ(args.outDir, "/tmp/o");
    EXPECT_EQ(args.jobs, 3);
}

TEST(Arguments, RepertoireNamesAndLayouts)
{
    // Each case's words follow --repertoire. gb2312 alone gives the zone layout, the same as
    // --layout zone.
    const std::pair<std::vector<std::string>, Repertoire> cases[] = {
        {{"ascii-printable"}, Repertoire::AsciiPrintable},
        {{"ascii"}, Repertoire::AsciiAll},
        {{"gb2312"}, Repertoire::Gb2312Zone},
        {{"gb2312", "--layout", "zone"}, Repertoire::Gb2312Zone},
        {{"gb2312", "--layout", "index"}, Repertoire::Gb2312Index},
        {{"gbk"}, Repertoire::Gbk},
        {{"big5"}, Repertoire::Big5Full},
        {{"big5-common"}, Repertoire::Big5Common},
    };
    for (const auto& [words, repertoire] : cases) {
        // export-c carries the repertoire in its table and needs only a file, a box and a name
        // besides.
        std::vector<std::string> args = {"export-c", "F", "--height", "8", "--width", "8", "--name", "n", "--repertoire"};
        args.insert(args.end(), words.begin(), words.end());
        // The first word is streamed into the failure message so that a failing case is named.
        EXPECT_EQ(cli::parseArguments(args).exportC.table.repertoire, repertoire) << words.front();
    }
}

TEST(Arguments, UserRepertoiresKeepTheirTextFilesInOrder)
{
    // --text may be given more than once, with other options between the occurrences.
    const cli::Arguments parsed = cli::parseArguments(
        {"generate", "--repertoire", "user-big5", "--text", "b.txt", "--font", "F", "--text", "a.txt"});
    EXPECT_EQ(parsed.generate.repertoire, Repertoire::UserBig5);
    // The files keep command-line order, b.txt before a.txt, not a sorted order.
    EXPECT_EQ(parsed.generate.textFiles, (std::vector<std::string>{"b.txt", "a.txt"}));
}

TEST(Arguments, ShowAndExportTakeTheirFile)
{
    const cli::Arguments show =
        cli::parseArguments({"show", "SHZK1616B", "--height", "16", "--width", "16", "--code", "0xb0a1", "--png", "s.png"});
    ASSERT_EQ(show.command, Command::Show);
    EXPECT_EQ(show.show.table.file, "SHZK1616B");
    // No --repertoire was given, so the table's repertoire tests false.
    EXPECT_FALSE(show.show.table.repertoire);
    // --code is read as hexadecimal with or without 0x: 0xb0a1 gives 0xB0A1, and 41 below gives
    // 0x41.
    EXPECT_EQ(show.show.code, 0xB0A1);
    // --place was not given, so place tests false.
    EXPECT_FALSE(show.show.place);
    EXPECT_EQ(show.show.png, "s.png");
    EXPECT_EQ(cli::parseArguments({"show", "A", "--height", "1", "--width", "1", "--code", "41"}).show.code, 0x41);
    EXPECT_EQ(cli::parseArguments({"show", "A", "--height", "1", "--width", "1", "--place", "7"}).show.place, 7);

    const cli::Arguments exported =
        cli::parseArguments({"export-c", "--height", "8", "--width", "9", "--name", "_font8", "--", "-odd name"});
    ASSERT_EQ(exported.command, Command::ExportC);
    EXPECT_EQ(exported.exportC.table.file, "-odd name");
    EXPECT_EQ(exported.exportC.table.width, 9);
    EXPECT_EQ(exported.exportC.name, "_font8");
    // export-c writes into the current folder when --out is absent.
    EXPECT_EQ(exported.exportC.outDir, ".");
}

TEST(Arguments, HelpWinsAnywhereAndVersionIsACommand)
{
    EXPECT_EQ(cli::parseArguments({"--help"}).command, Command::Help);
    EXPECT_EQ(cli::parseArguments({"help"}).command, Command::Help);
    // -h wins even after --size 0, which on its own is a usage error (ZeroSize below).
    EXPECT_EQ(cli::parseArguments({"generate", "--size", "0", "-h"}).command, Command::Help);
    // --version is accepted as the command word itself.
    EXPECT_EQ(cli::parseArguments({"--version"}).command, Command::Version);
}

// One refused command line: its test name, its words, and a part that the UsageError message must
// contain.
struct BadLine {
    const char* name;
    std::vector<std::string> args;
    const char* message;  // a part of the message
};

// Lets gtest name a failing case by its name field.
void PrintTo(const BadLine& line, std::ostream* out)
{
    *out << line.name;
}

class BadArguments : public testing::TestWithParam<BadLine> {};

TEST_P(BadArguments, AreAUsageErrorSayingWhy)
{
    // Parsing must throw rather than return. Only UsageError is caught; any other exception ends
    // the case as an error.
    try {
        cli::parseArguments(GetParam().args);
        FAIL() << "accepted";
    } catch (const cli::UsageError& error) {
        EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
    }
}

// Ends with --repertoire, so the first word passed to generate() is the repertoire name.
const std::vector<std::string> kGb = {"generate", "--font", "F", "--repertoire"};
std::vector<std::string> generate(std::vector<std::string> more)
{
    std::vector<std::string> args = kGb;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}
std::vector<std::string> show(std::vector<std::string> more)
{
    // A show line that is complete except for what to show: file F and a 16 by 16 box.
    std::vector<std::string> args = {"show", "F", "--height", "16", "--width", "16"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Each case breaks one rule. For example, OriginBeyondTheWidth gives --x 9 with width 8, outside
// -8 to 8, and CodeTooLong gives five hex digits. The lambda turns each case's name into its test
// name.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadArguments,
    testing::Values(
        BadLine{"Nothing", {}, "no command"},
        BadLine{"UnknownCommand", {"make"}, "unknown command \"make\""},
        BadLine{"UnknownOption", generate({"gbk", "--colour", "red"}), "unknown option --colour"},
        BadLine{"ShortOption", generate({"gbk", "-s", "12"}), "unknown option -s"},
        BadLine{"OptionOfAnotherCommand", show({"--font", "F", "--place", "0"}), "unknown option --font for show"},
        BadLine{"MissingValue", generate({"gbk", "--size"}), "--size needs a value"},
        BadLine{"ValueForAFlag", generate({"gbk", "--bold=yes"}), "--bold takes no value"},
        BadLine{"NoRepertoire", {"generate", "--font", "F"}, "generate needs --repertoire"},
        BadLine{"UnknownRepertoire", generate({"gb18030"}), "unknown repertoire \"gb18030\""},
        BadLine{"LayoutOfGbk", generate({"gbk", "--layout", "index"}), "gbk has one layout"},
        BadLine{"LayoutWithoutRepertoire", show({"--layout", "zone", "--place", "0"}), "--layout goes with"},
        BadLine{"UnknownLayout", generate({"gb2312", "--layout", "row"}), "zone or index"},
        BadLine{"NoFont", {"generate", "--repertoire", "ascii"}, "--font FAMILY or --font-file"},
        BadLine{"TwoSizes", generate({"ascii", "--size", "12", "--pixel-size", "16"}), "not both"},
        BadLine{"ZeroSize", generate({"ascii", "--size", "0"}), "--size takes a whole number from 1"},
        BadLine{"FractionalSize", generate({"ascii", "--size", "10.5"}), "not \"10.5\""},
        BadLine{"NegativePixels", generate({"ascii", "--pixel-size", "-16"}), "--pixel-size takes"},
        BadLine{"HeightTooLarge", generate({"ascii", "--height", "201"}), "from 1 to 200"},
        BadLine{"WidthZero", generate({"ascii", "--width", "0"}), "--width takes"},
        BadLine{"WidthNotANumber", generate({"ascii", "--width", "16px"}), "not \"16px\""},
        BadLine{"OriginBeyondTheWidth", generate({"ascii", "--width", "8", "--x", "9"}), "from -8 to 8"},
        BadLine{"OriginAboveTheBox", generate({"ascii", "--height", "8", "--y", "-9"}), "--y takes"},
        BadLine{"NoJobs", generate({"ascii", "--jobs", "0"}), "--jobs takes a whole number from 1 to 64"},
        BadLine{"UserListWithoutText", generate({"user-gb"}), "at least one --text"},
        BadLine{"TextWithoutUserList", generate({"gbk", "--text", "a.txt"}), "--text goes with"},
        BadLine{"GenerateWithAFile", generate({"ascii", "stray"}), "takes no file argument: \"stray\""},
        BadLine{"ShowWithoutFile", {"show", "--height", "8", "--width", "8", "--place", "0"}, "needs a glyph FILE"},
        BadLine{"ShowTwoFiles", show({"G", "--place", "0"}), "one glyph file"},
        BadLine{"ShowWithoutHeight", {"show", "F", "--width", "8", "--place", "0"}, "show needs --height"},
        BadLine{"ShowNothing", show({}), "--code, --place or --png"},
        BadLine{"CodeAndPlace", show({"--code", "41", "--place", "0"}), "not both"},
        BadLine{"CodeNotHex", show({"--code", "G1"}), "--code takes"},
        BadLine{"CodeTooLong", show({"--code", "B0A1A"}), "--code takes"},
        BadLine{"NegativePlace", show({"--place", "-1"}), "--place takes"},
        BadLine{"ExportWithoutName", {"export-c", "F", "--height", "8", "--width", "8"}, "export-c needs --name"},
        BadLine{"NameWithADigitFirst", {"export-c", "F", "--height", "8", "--width", "8", "--name", "8x8"}, "C identifier"},
        BadLine{"NameWithADash", {"export-c", "F", "--height", "8", "--width", "8", "--name", "font-8"}, "C identifier"}),
    [](const testing::TestParamInfo<BadLine>& info) { return info.param.name; });

}  // namespace
