#include <gtest/gtest.h>

#include "clirun.h"
#include "tempdir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// User-list runs whose text files are bad: each is named with the reason, and
// nothing is written.
class UserTextTest : public testing::Test {
protected:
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
    const CliResult missing = generate({good, out.file("gone.txt")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "dotfont-cli: cannot read text file " + out.file("gone.txt") + ": No such file or directory\n");
    const CliResult folder = generate({out.path()});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "dotfont-cli: cannot read text file " + out.path() + ": it is a folder\n");
    EXPECT_TRUE(noFontFiles());
}

TEST_F(UserTextTest, BinaryOrUtf16File)
{
    // "啊" in UTF-16LE with its byte order mark.
    const std::string utf16 = text("utf16.txt", {0xFF, 0xFE, 0x4A, 0x55, 0x0A, 0x00});
    const CliResult result = generate({utf16});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "dotfont-cli: text file " + utf16 + " holds NUL bytes: not GB or BIG5 text (UTF-16, or binary?)\n");
    EXPECT_TRUE(noFontFiles());
}

TEST_F(UserTextTest, FilesWithoutCharactersOfTheCharset)
{
    const std::string empty = text("empty.txt", {});
    const std::string latin = text("latin.txt", {'a', 'b', '\n', 0xB0});
    const CliResult result = generate({empty, latin});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "dotfont-cli: warning: text file " + empty + " is empty\n" +
                              "dotfont-cli: no GB characters in text files " + empty + ", " + latin + "\n");
    EXPECT_TRUE(noFontFiles());
}

TEST_F(UserTextTest, AnEmptyFileBesideOthersIsOnlyNamed)
{
    const std::string empty = text("empty.txt", {});
    const std::string chinese = text("chinese.txt", {0xD7, 0xD6, 0xB0, 0xA1, 0x0D, 0x0A, 0xD7, 0xD6});
    const CliResult result = generate({chinese, empty});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "dotfont-cli: warning: text file " + empty + " is empty\n");
    EXPECT_EQ(readBytes(out.file("SHZK1616I")), (Bytes{0xB0, 0xA1, 0xD7, 0xD6}));
}

}  // namespace
