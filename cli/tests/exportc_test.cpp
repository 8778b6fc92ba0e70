/*
 * Tests of the export-c command. Glyph and index files are written into a temporary folder, and
 * the command is run in-process through runCli. The header and source it writes are then either
 * compiled with the system's cc, together with a small lookup program whose printed bytes are
 * compared, or read back as text. Failure cases check the exact message, that existing outputs
 * keep their bytes, and that no staged file is left in the folder.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "clirun.h"
#include "tempdir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Looks up each code given in hexadecimal and prints its glyph bytes, or "none".
const char* const kLookupProgram = R"(#include <stdio.h>
#include <stdlib.h>
#include "font.h"

int main(int argc, char **argv)
{
    int i, b;
    for (i = 1; i < argc; ++i) {
        const unsigned char *glyph = font_glyph((unsigned)strtoul(argv[i], NULL, 16));
        if (!glyph) {
            printf("none\n");
            continue;
        }
        for (b = 0; b < FONT_GLYPH_BYTES; ++b)
            printf("%02X", glyph[b]);
        printf("\n");
    }
    return 0;
}
)";

// One export-c run. The options add the box and, where needed, the repertoire; expected holds one
// output line per entry of codes, in the same order.
struct Export {
    const char* name;
    std::vector<std::string> options;  // besides FILE and the name
    Bytes glyphs;
    Bytes index;  // written as FILE's "I" file when not empty
    std::vector<std::string> codes;
    std::string expected;  // the program's output
};

void PrintTo(const Export& run, std::ostream* out)
{
    *out << run.name;
}

// A glyph file of `count` one-byte glyphs, glyph k being k.
Bytes counting(int count)
{
    Bytes glyphs;
    for (int k = 0; k < count; ++k)
        glyphs.push_back(static_cast<std::uint8_t>(k));
    return glyphs;
}

// Each case gets its own TempDir. The compiler and the lookup program run inside it, so the
// relative names font.c, main.c and font.o resolve there.
class Exports : public testing::TestWithParam<Export> {
protected:
    // Runs `program` with `args` in the test's folder; its standard output.
    std::string output(const QString& program, const QStringList& args)
    {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(out.path()));
        process.start(program, args);
        // A run that does not end within 60 seconds fails the test, and a nonzero exit shows the
        // program's error output.
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput().toStdString();
    }

    TempDir out;
};

TEST_P(Exports, CompileCleanAndFindTheirGlyphs)
{
    // Without cc on the PATH the case is skipped rather than failed.
    const QString cc = QStandardPaths::findExecutable("cc");
    if (cc.isEmpty())
        GTEST_SKIP() << "no C compiler";
    const Export& run = GetParam();
    writeBytes(out.file("GLYPHSB"), run.glyphs);
    // The ascii cases have no index; their codes come from --repertoire.
    if (!run.index.empty())
        writeBytes(out.file("GLYPHSI"), run.index);
    std::vector<std::string> args = {"export-c", out.file("GLYPHSB"), "--name", "font", "--out", out.path()};
    args.insert(args.end(), run.options.begin(), run.options.end());
    const CliResult result = runCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    // The summary line names the header, then the source, then a colon.
    EXPECT_NE(result.out.find(out.file("font.h") + " " + out.file("font.c") + ": "), std::string::npos);

    writeBytes(out.file("main.c"), Bytes(kLookupProgram, kLookupProgram + std::strlen(kLookupProgram)));
    // -Werror together with -Wall, -Wextra and -pedantic under C99 turns any warning in the
    // exported code into a failure.
    const QStringList strict = {"-std=c99", "-Wall", "-Wextra", "-Werror", "-pedantic"};
    output(cc, strict + QStringList{"-c", "font.c"});
    output(cc, strict + QStringList{"-o", "lookup", "main.c", "font.o"});
    QStringList codes;
    for (const std::string& code : run.codes)
        codes << QString::fromStdString(code);
    // Each code is one argument, and lookup prints one line per code.
    EXPECT_EQ(output(QString::fromStdString(out.file("lookup")), codes), run.expected);
}

// Traced cases. Indexed uses a box 2 rows high and 10 wide, so each row takes two bytes, each
// glyph four, and the twelve bytes hold the three indexed codes. Its 1A440 gives none, so codes
// are not cut to 16 bits. AsciiPrintable maps 20 to glyph 0 and 7E to 0x5E. Gb2312Zone has 94
// places per zone, A1 to FE, so A1FE is glyph 0x5D, A2A1 is 0x5E, and A2A2 would be glyph 95, past
// the file's 95 glyphs.
INSTANTIATE_TEST_SUITE_P(
    Layouts, Exports,
    testing::Values(
        Export{"Indexed",
               {"--height", "2", "--width", "10"},
               {0x80, 0x40, 0xFF, 0xC0, 0x00, 0x00, 0x55, 0x40, 1, 2, 3, 4},
               {0xA4, 0x40, 0xB0, 0xA1, 0xB0, 0xA2},
               {"A440", "B0A1", "B0A2", "A43F", "B0A3", "0", "FFFF", "1A440"},
               "8040FFC0\n00005540\n01020304\nnone\nnone\nnone\nnone\nnone\n"},
        Export{"AsciiAll", {"--height", "1", "--width", "8", "--repertoire", "ascii"}, counting(128),
               {}, {"0", "41", "7F", "80", "141"}, "00\n41\n7F\nnone\nnone\n"},
        Export{"AsciiPrintable", {"--height", "1", "--width", "8", "--repertoire", "ascii-printable"}, counting(95),
               {}, {"1F", "20", "41", "7E", "7F"}, "none\n00\n21\n5E\nnone\n"},
        // A zone file cut short after the first place of the second zone.
        Export{"Gb2312Zone", {"--height", "1", "--width", "5", "--repertoire", "gb2312", "--layout", "zone"},
               counting(95), {}, {"A1A1", "A1FE", "A2A1", "A2A2", "A1A0", "A0A1", "B0A1", "41"},
               "00\n5D\n5E\nnone\nnone\nnone\nnone\nnone\n"}),
    [](const testing::TestParamInfo<Export>& info) { return info.param.name; });

int count(const std::string& text, const std::string& part)
{
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

TEST(ExportText, NamesEachGlyphsCodeAndKeepsPathsOutOfTheComments)
{
    TempDir out;
    // "*/" in the folder's path and "?" in the name must not end or bend a comment.
    const std::string folder = out.file("x*");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    // Two glyphs in a 2 by 10 box, four bytes each, with their two codes in the index beside them.
    writeBytes(folder + "/y??B", {0x80, 0x40, 0xFF, 0xC0, 0x00, 0x00, 0x55, 0x40});
    writeBytes(folder + "/y??I", {0xB0, 0xA1, 0xB0, 0xA2});
    const CliResult result = runCli({"export-c", folder + "/y??B", "--height", "2", "--width", "10", "--name", "f2",
                                     "--out", out.path()});
    ASSERT_EQ(result.status, 0) << result.err;
    const Bytes headerBytes = readBytes(out.file("f2.h"));
    const Bytes sourceBytes = readBytes(out.file("f2.c"));
    const std::string header(headerBytes.begin(), headerBytes.end());
    const std::string source(sourceBytes.begin(), sourceBytes.end());
    for (const std::string* text : {&header, &source}) {
        EXPECT_EQ(count(*text, "/*"), count(*text, "*/"));
        EXPECT_EQ(count(*text, "??"), 0);
        EXPECT_NE(text->find("y__B"), std::string::npos);
    }
    // Each glyph's bytes follow a comment naming its code from the index.
    EXPECT_NE(source.find("    /* 0xB0A1 */\n    0x80, 0x40, 0xFF, 0xC0,\n    /* 0xB0A2 */\n    0x00, 0x00, 0x55, 0x40,\n"),
              std::string::npos)
        << source;
    // The index array's length is written as 2 * F2_COUNT, two bytes per code; F2 is the name
    // upper-cased for the macro.
    EXPECT_NE(source.find("const unsigned char f2_index[2 * F2_COUNT] = {\n    0xB0, 0xA1, 0xB0, 0xA2,\n};"),
              std::string::npos);
    // Two codes, from the four index bytes.
    EXPECT_NE(header.find("#define F2_COUNT 2\n"), std::string::npos);
    EXPECT_NE(header.find("const unsigned char *f2_glyph(unsigned code);"), std::string::npos);
}

class ExportFailures : public testing::Test {
protected:
    void SetUp() override
    {
        // Two glyphs of four bytes each, for the 2 by 10 box that exportC() uses, and an index
        // naming their two codes.
        writeBytes(out.file("GLYPHSB"), {0x80, 0x40, 0xFF, 0xC0, 0x00, 0x00, 0x55, 0x40});
        writeBytes(out.file("GLYPHSI"), {0xB0, 0xA1, 0xB0, 0xA2});
    }
    CliResult exportC(const std::string& file, std::vector<std::string> more = {},
                      std::function<bool()> interrupted = nullptr)
    {
        // Every run uses the same box and the name font, so the outputs are font.h and font.c in
        // the folder.
        std::vector<std::string> args = {"export-c", file, "--height", "2", "--width", "10", "--name", "font", "--out",
                                         out.path()};
        args.insert(args.end(), more.begin(), more.end());
        return runCli(args, false, std::move(interrupted));
    }

    TempDir out;
};

TEST_F(ExportFailures, AnInterruptLeavesTheOutputsAsTheyWere)
{
    writeBytes(out.file("font.h"), {7});
    writeBytes(out.file("font.c"), {8});
    // The interrupt check answers true from its first call.
    const CliResult result = exportC(out.file("GLYPHSB"), {}, [] { return true; });
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "dotfont-cli: interrupted; " + out.file("font.h") + " and " + out.file("font.c") +
                              " are as they were\n");
    EXPECT_EQ(readBytes(out.file("font.h")), Bytes{7});
    EXPECT_EQ(readBytes(out.file("font.c")), Bytes{8});
    // No staged file is left behind: the folder holds only the inputs and the two old outputs.
    EXPECT_EQ(filesIn(out.path()), (std::vector<std::string>{"GLYPHSB", "GLYPHSI", "font.c", "font.h"}));
}

TEST_F(ExportFailures, NeverReplaceTheirInputsAndNeedTheCodes)
{
    // A glyph file of printable ASCII that happens to be named as an output,
    // and an output that is a link to the index.
    writeBytes(out.file("font.h"), Bytes(95 * 4, 0));
    // font.c becomes a link to the index, so writing through that link would overwrite an input.
    ASSERT_EQ(symlink(out.file("GLYPHSI").c_str(), out.file("font.c").c_str()), 0);
    // PLAIN has glyph bytes but no index beside it.
    writeBytes(out.file("PLAIN"), Bytes(8, 0));
    // The first run finds its glyph file named as an output. The second finds an output that
    // resolves to the index. The third has no way to learn its codes.
    const std::pair<CliResult, std::string> cases[] = {
        {exportC(out.file("font.h"), {"--repertoire", "ascii-printable"}),
         "cannot write " + out.file("font.h") + ": it is the glyph file " + out.file("font.h")},
        {exportC(out.file("GLYPHSB")),
         "cannot write " + out.file("font.c") + ": it is the index " + out.file("GLYPHSI")},
        {exportC(out.file("PLAIN")),
         out.file("PLAIN") + " has no index file beside it; give --repertoire to find its codes"},
    };
    for (const auto& [result, message] : cases) {
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "dotfont-cli: " + message + "\n");
    }
    // Both inputs keep their bytes, and the link is still there, listed as font.c.
    EXPECT_EQ(readBytes(out.file("font.h")), Bytes(95 * 4, 0));
    EXPECT_EQ(readBytes(out.file("GLYPHSI")), (Bytes{0xB0, 0xA1, 0xB0, 0xA2}));
    EXPECT_EQ(filesIn(out.path()), (std::vector<std::string>{"GLYPHSB", "GLYPHSI", "PLAIN", "font.c", "font.h"}));
}

}  // namespace
