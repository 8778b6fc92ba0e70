/*
 * Tests generate with the user-gb repertoire, whose characters come from the --text files. Each
 * run writes its font files into the test folder and is judged by its status, its standard error
 * and the bytes of the index SHZK1616I.
 */
#include <gtest/gtest.h>

#include "clirun.h"
#include "tempdir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// User-list runs whose text files are odd: an unreadable one is named with the
// reason and nothing is written; what the window reads all the same is only
// named.
class UserTextTest : public testing::Test {
protected:
    // Each text file gets its own --text, in the order given.
    CliResult generate(const std::vector<std::string>& texts)
    {
        std::vector<std::string> args = {"generate", "--repertoire", "user-gb", "--font", "WenQuanYi Zen Hei",
                                         "--out", out.path()};
        for (const std::string& text : texts)
            args.insert(args.end(), {"--text", text});
        return runCli(args);
    }
    std::string text(const char* name, const Bytes& bytes)
    {
        writeBytes(out.file(name), bytes);
        return out.file(name);
    }
    // True when no name in the folder starts with SHZK, the prefix of the font files these runs
    // write.
    bool noFontFiles() const
    {
        for (const std::string& name : filesIn(out.path()))
            if (name.rfind("SHZK", 0) == 0)
                return false;
        return true;
    }

    TempDir out;
};

TEST_F(UserTextTest, MissingFileOrFolder)
{
    const std::string good = text("good.txt", {0xB0, 0xA1});
    // The first file is readable, yet the missing second one stops the run before any font file is
    // written.
    const CliResult missing = generate({good, out.file("gone.txt")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "dotfont-cli: cannot read text file " + out.file("gone.txt") + ": No such file or directory\n");
    const CliResult folder = generate({out.path()});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "dotfont-cli: cannot read text file " + out.path() + ": it is a folder\n");
    EXPECT_TRUE(noFontFiles());
}

// The window reads past NUL bytes and makes font files without a glyph from
// files without a character; both are only named here.
TEST_F(UserTextTest, NulBytesAndFilesWithoutCharactersAreOnlyNamed)
{
    // The codes on both sides of the NUL byte reach the index, so reading goes on past it; the
    // index holds two bytes per code.
    const std::string nul = text("nul.txt", {0xB0, 0xA1, 0x00, 0xD7, 0xD6});
    const CliResult withNul = generate({nul});
    EXPECT_EQ(withNul.status, 0);
    EXPECT_EQ(withNul.err, "dotfont-cli: warning: text file " + nul +
                               " holds NUL bytes: not GB or BIG5 text (UTF-16, or binary?)\n");
    EXPECT_EQ(readBytes(out.file("SHZK1616I")), (Bytes{0xB0, 0xA1, 0xD7, 0xD6}));

    const std::string empty = text("empty.txt", {});
    // The bytes a, b and a line break are not GB characters, and the lone B0 at the end has no
    // second byte, so neither file yields a code.
    const std::string latin = text("latin.txt", {'a', 'b', '\n', 0xB0});
    const CliResult none = generate({empty, latin});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.err, "dotfont-cli: warning: text file " + empty + " is empty\n" +
                            "dotfont-cli: warning: no GB characters in text files " + empty + ", " + latin +
                            ": the font files hold no glyph\n");
    // Both font files are still written, empty. The summary at the very start of standard output
    // counts 0 places from 2 text files.
    EXPECT_EQ(readBytes(out.file("SHZK1616B")), Bytes{});
    EXPECT_EQ(readBytes(out.file("SHZK1616I")), Bytes{});
    EXPECT_EQ(none.out.find(out.file("SHZK1616B") + " " + out.file("SHZK1616I") + ": 0 places from 2 text files"), 0u)
        << none.out;
}

TEST_F(UserTextTest, AnEmptyFileBesideOthersIsOnlyNamed)
{
    const std::string empty = text("empty.txt", {});
    // Codes D7D6, B0A1, a CR LF and D7D6 again give an index of B0A1 then D7D6: ascending, each
    // code once, and no entry for the line break.
    const std::string chinese = text("chinese.txt", {0xD7, 0xD6, 0xB0, 0xA1, 0x0D, 0x0A, 0xD7, 0xD6});
    const CliResult result = generate({chinese, empty});
    EXPECT_EQ(result.status, 0);
    // Only the empty file is named. The warning about no GB characters is absent, because the
    // other file has some.
    EXPECT_EQ(result.err, "dotfont-cli: warning: text file " + empty + " is empty\n");
    EXPECT_EQ(readBytes(out.file("SHZK1616I")), (Bytes{0xB0, 0xA1, 0xD7, 0xD6}));
}

}  // namespace
