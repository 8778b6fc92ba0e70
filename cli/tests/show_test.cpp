#include <QImage>
#include <gtest/gtest.h>

#include "clirun.h"
#include "tempdir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Two glyphs of 2 x 10 dots (4 bytes each) with an index of B0A1 and B0A2:
//   B0A1  #........#      B0A2  ..........
//         ##########            .#.#.#.#.#
const Bytes kTwoGlyphs = {0x80, 0x40, 0xFF, 0xC0, 0x00, 0x00, 0x55, 0x40};
// The index holds two bytes per glyph, high byte first, in ascending order; the nth code belongs
// to place n of FONTB.
const Bytes kTwoCodes = {0xB0, 0xA1, 0xB0, 0xA2};

class ShowTest : public testing::Test {
protected:
    void SetUp() override
    {
        writeBytes(out.file("FONTB"), kTwoGlyphs);
        writeBytes(out.file("FONTI"), kTwoCodes);
        // Printable ASCII at 1 x 8: the space, "!" and '"' only.
        writeBytes(out.file("ASC"), {0x01, 0x80, 0xFF});
    }

    // Runs show on a file of the folder at the 2 x 10 size of kTwoGlyphs unless another size is
    // given; the extra arguments follow the size.
    CliResult show(const std::string& file, std::vector<std::string> more, const char* height = "2",
                   const char* width = "10")
    {
        std::vector<std::string> args = {"show", out.file(file), "--height", height, "--width", width};
        args.insert(args.end(), more.begin(), more.end());
        return runCli(args);
    }
    // ASC is read as ascii-printable at 1 x 8, one byte per glyph, so its three bytes are places 0
    // to 2.
    CliResult showAscii(std::vector<std::string> more)
    {
        more.insert(more.begin(), {"--repertoire", "ascii-printable"});
        return show("ASC", more, "1", "8");
    }

    TempDir out;
};

TEST_F(ShowTest, PrintsAGlyphFoundByItsIndexOrItsPlace)
{
    // B0A2 is the second entry of FONTI, so the glyph at place 1 is printed, one line per dot row.
    const CliResult byCode = show("FONTB", {"--code", "B0A2"});
    EXPECT_EQ(byCode.status, 0);
    EXPECT_EQ(byCode.out, "..........\n.#.#.#.#.#\n");
    EXPECT_EQ(byCode.err, "");
    EXPECT_EQ(show("FONTB", {"--place", "0"}).out, "#........#\n##########\n");
}

TEST_F(ShowTest, AFileWithoutIndexOrRepertoireHasPlacesButNoCodes)
{
    // PLAIN has FONTB's bytes but no final B, so no index is looked for. Places still work, and
    // the sheet has the same 23 x 4 size.
    writeBytes(out.file("PLAIN"), kTwoGlyphs);
    const CliResult byPlace = show("PLAIN", {"--place", "1"});
    EXPECT_EQ(byPlace.status, 0) << byPlace.err;
    EXPECT_EQ(byPlace.out, "..........\n.#.#.#.#.#\n");
    const CliResult sheet = show("PLAIN", {"--png", out.file("plain.png")});
    EXPECT_EQ(sheet.status, 0) << sheet.err;
    EXPECT_EQ(QImage(QString::fromStdString(out.file("plain.png"))).size(), QSize(2 * 11 + 1, 2 + 2));
}

TEST_F(ShowTest, AnInterruptedSheetLeavesTheFileAsItWas)
{
    // This single byte stands for an earlier sheet, so the test can show that an interrupted write
    // leaves it untouched.
    writeBytes(out.file("sheet.png"), {7});
    // The run gets a callback that returns true on every call. The test expects the run to stop as
    // interrupted and leave the earlier sheet in place.
    const CliResult result = runCli({"show", out.file("FONTB"), "--height", "2", "--width", "10", "--png",
                                     out.file("sheet.png")},
                                    false, [] { return true; });
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "dotfont-cli: interrupted; " + out.file("sheet.png") + " is as it was\n");
    EXPECT_EQ(readBytes(out.file("sheet.png")), Bytes{7});
    // The listing must equal these four names exactly, so a temporary file left by the stopped
    // write fails the test.
    EXPECT_EQ(filesIn(out.path()), (std::vector<std::string>{"ASC", "FONTB", "FONTI", "sheet.png"}));
}

TEST_F(ShowTest, FindsFixedPlacesByTheRepertoire)
{
    // The first place of ascii-printable is code 20, so code 21 is place 1 (byte 80, left dot) and
    // code 22 is place 2 (byte FF). The 0x prefix is accepted, and 0x20 gives place 0 (byte 01,
    // right dot).
    EXPECT_EQ(showAscii({"--code", "21"}).out, "#.......\n");
    EXPECT_EQ(showAscii({"--code", "22"}).out, "########\n");
    EXPECT_EQ(showAscii({"--code", "0x20"}).out, ".......#\n");
}

TEST_F(ShowTest, ZoneAndIndexFilesOfOneFontShowTheSameGlyph)
{
    // Both layouts go into one folder. Zone makes the single file SHZK1616, read with
    // --repertoire, and index makes SHZK1616B with its index, so both shows below read output of
    // the same font.
    for (const char* layout : {"zone", "index"})
        ASSERT_EQ(runCli({"generate", "--repertoire", "gb2312", "--layout", layout, "--font", "WenQuanYi Zen Hei",
                          "--out", out.path()})
                      .status,
                  0);
    const CliResult zone = show("SHZK1616", {"--repertoire", "gb2312", "--code", "B0A1"}, "16", "16");
    const CliResult index = show("SHZK1616B", {"--code", "B0A1"}, "16", "16");
    ASSERT_EQ(zone.status, 0) << zone.err;
    EXPECT_EQ(zone.out, index.out);
    // Requiring a set dot and 16 lines keeps two empty outputs from passing as equal.
    EXPECT_NE(zone.out.find('#'), std::string::npos);
    EXPECT_EQ(std::count(zone.out.begin(), zone.out.end(), '\n'), 16);
}

// One failing show run. Its name becomes the test name through the suite's name generator and
// PrintTo.
struct BadShow {
    const char* name;
    std::vector<std::string> args;  // after "show"; FILE names are in the test's folder
    std::string message;            // after "dotfont-cli: ", with <dir>/ for the folder
};

// gtest prints a failing case's parameter by this name instead of dumping its bytes.
void PrintTo(const BadShow& run, std::ostream* out)
{
    *out << run.name;
}

class BadShows : public ShowTest, public testing::WithParamInterface<BadShow> {
protected:
    // Adds files for the bad cases beside ShowTest's. LONEB has no LONEI. EMPTYB is 0 bytes. ODDB
    // is 5 bytes where glyphs take 4. SHORTI holds one code for two glyphs. MIXEDI lists B0A2
    // before B0A1. ASC96 holds 96 one-byte glyphs at 1 x 8.
    void SetUp() override
    {
        ShowTest::SetUp();
        writeBytes(out.file("PLAIN"), kTwoGlyphs);
        writeBytes(out.file("LONEB"), kTwoGlyphs);
        writeBytes(out.file("EMPTYB"), {});
        writeBytes(out.file("ODDB"), {1, 2, 3, 4, 5});
        writeBytes(out.file("SHORTB"), kTwoGlyphs);
        writeBytes(out.file("SHORTI"), {0xB0, 0xA1});
        writeBytes(out.file("MIXEDB"), kTwoGlyphs);
        writeBytes(out.file("MIXEDI"), {0xB0, 0xA2, 0xB0, 0xA1});
        writeBytes(out.file("ASC96"), Bytes(96, 0));
    }
};

TEST_P(BadShows, FailWithAMessageNamingTheFile)
{
    std::vector<std::string> args = GetParam().args;
    // An argument starting with the six characters <dir>/ becomes a path in the test folder; rfind
    // at position 0 tests for that prefix.
    for (std::string& arg : args)
        if (arg.rfind("<dir>/", 0) == 0)
            arg = out.file(arg.substr(6));
    args.insert(args.begin(), "show");
    const CliResult result = runCli(args);
    std::string message = GetParam().message;
    // Each <dir>/ in the message is replaced by out.path(). That path already ends in a separator,
    // as the joins in these tests assume, so the slash is not doubled.
    for (std::size_t at; (at = message.find("<dir>/")) != std::string::npos;)
        message.replace(at, 6, out.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "dotfont-cli: " + message + "\n");
    EXPECT_EQ(result.out, "");
    // FONTB and FONTI must keep their bytes, even in the cases that aim the sheet at them.
    EXPECT_EQ(readBytes(out.file("FONTB")), kTwoGlyphs);
    EXPECT_EQ(readBytes(out.file("FONTI")), kTwoCodes);
}

const std::vector<std::string> k2x10 = {"--height", "2", "--width", "10"};
// Builds a case's arguments: the file as a <dir>/ path, then the 2 x 10 size, then the rest.
std::vector<std::string> line(const char* file, std::vector<std::string> more)
{
    std::vector<std::string> args = {std::string("<dir>/") + file};
    args.insert(args.end(), k2x10.begin(), k2x10.end());
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Some cases traced. CodeBeyondAShortFile asks for code 23, which is place 3 of ascii-printable,
// but ASC holds places 0 to 2. ControlCodeInPrintableFile asks for 1F, which is below the first
// place, 20. SheetOverTheIndexByAnotherName reaches FONTI through ./ and must still be recognised
// as the index.
INSTANTIATE_TEST_SUITE_P(
    Files, BadShows,
    testing::Values(
        BadShow{"Missing", line("GONEB", {"--repertoire", "ascii", "--place", "0"}),
                "cannot read <dir>/GONEB: No such file or directory"},
        BadShow{"CodeWithoutIndexOrRepertoire", line("PLAIN", {"--code", "B0A1"}),
                "<dir>/PLAIN has no index file beside it; give --repertoire to find its codes"},
        BadShow{"CodeWithTheIndexMissing", line("LONEB", {"--code", "B0A1"}),
                "<dir>/LONEB has no index file beside it (<dir>/LONEI); give --repertoire to find its codes"},
        BadShow{"SingleFileRepertoireBesideAnIndex", line("FONTB", {"--repertoire", "gb2312", "--code", "B0A1"}),
                "<dir>/FONTB has an index file beside it (<dir>/FONTI), which a single-file repertoire has not: "
                "leave out --repertoire to use the index"},
        BadShow{"IndexTheRepertoireNeedsMissing", line("LONEB", {"--repertoire", "gbk", "--place", "0"}),
                "<dir>/LONEB has no index file beside it (<dir>/LONEI), which its repertoire needs"},
        BadShow{"Empty", line("EMPTYB", {"--repertoire", "ascii", "--place", "0"}),
                "<dir>/EMPTYB holds no glyph: it is empty"},
        BadShow{"NotWholeGlyphs", line("ODDB", {"--repertoire", "ascii", "--place", "0"}),
                "<dir>/ODDB is 5 bytes, not a whole number of 4-byte glyphs of 2 x 10 dots: are --height and --width "
                "right?"},
        BadShow{"ShortIndex", line("SHORTB", {"--place", "0"}),
                "index <dir>/SHORTI is 2 bytes, not 2 for each of the 2 glyphs of <dir>/SHORTB: are --height and "
                "--width right?"},
        BadShow{"IndexOutOfOrder", line("MIXEDB", {"--place", "0"}),
                "index <dir>/MIXEDI is out of order at entry 1 (B0A1 after B0A2)"},
        BadShow{"MoreGlyphsThanPlaces",
                {"<dir>/ASC96", "--height", "1", "--width", "8", "--repertoire", "ascii-printable", "--place", "0"},
                "<dir>/ASC96 holds 96 glyphs, more than the 95 places of its repertoire: are --repertoire, --height "
                "and --width right?"},
        BadShow{"PlaceBeyondTheEnd", line("FONTB", {"--place", "2"}), "<dir>/FONTB has places 0 to 1, not 2"},
        BadShow{"CodeNotInTheIndex", line("FONTB", {"--code", "B0A3"}),
                "code B0A3 has no glyph in <dir>/FONTB (by its index <dir>/FONTI)"},
        BadShow{"CodeBeyondAShortFile",
                {"<dir>/ASC", "--height", "1", "--width", "8", "--repertoire", "ascii-printable", "--code", "23"},
                "code 23 has no glyph in <dir>/ASC"},
        BadShow{"ControlCodeInPrintableFile",
                {"<dir>/ASC", "--height", "1", "--width", "8", "--repertoire", "ascii-printable", "--code", "1F"},
                "code 1F has no glyph in <dir>/ASC"},
        BadShow{"SheetIntoAMissingFolder", line("FONTB", {"--png", "<dir>/none/sheet.png"}),
                "cannot create <dir>/none/sheet.png: No such file or directory"},
        BadShow{"SheetOverTheGlyphFile", line("FONTB", {"--place", "0", "--png", "<dir>/FONTB"}),
                "cannot write <dir>/FONTB: it is the glyph file <dir>/FONTB"},
        BadShow{"SheetOverTheIndexByAnotherName", line("FONTB", {"--png", "<dir>/./FONTI"}),
                "cannot write <dir>/./FONTI: it is the index <dir>/FONTI"}),
    [](const testing::TestParamInfo<BadShow>& info) { return info.param.name; });

TEST_F(ShowTest, SheetShowsEveryGlyphInAGridOfDots)
{
    const CliResult result = show("FONTB", {"--png", out.file("sheet.png")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    const QImage sheet(QString::fromStdString(out.file("sheet.png")));
    ASSERT_EQ(sheet.size(), QSize(2 * 11 + 1, 2 + 2));
    const auto grey = [&](int x, int y) { return qGray(sheet.pixel(x, y)); };
    // Glyph 0 from (1, 1), glyph 1 from (12, 1); the lines between are grey.
    EXPECT_EQ(grey(1, 1), 0);
    EXPECT_EQ(grey(2, 1), 255);
    EXPECT_EQ(grey(10, 1), 0);
    EXPECT_EQ(grey(12, 2), 255);
    EXPECT_EQ(grey(13, 2), 0);
    EXPECT_EQ(grey(21, 2), 0);
    // These points lie on the top edge, on the line between the glyphs, on the bottom edge and on
    // the right edge.
    for (const QPoint line : {QPoint(0, 0), QPoint(11, 1), QPoint(5, 3), QPoint(22, 2)})
        EXPECT_EQ(grey(line.x(), line.y()), 192) << line.x() << "," << line.y();
    EXPECT_EQ(filesIn(out.path()), (std::vector<std::string>{"ASC", "FONTB", "FONTI", "sheet.png"}));
}

}  // namespace
