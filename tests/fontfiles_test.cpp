/*
 * Tests font file naming and the OutputFile and removeFile wrappers on real files in a temporary
 * directory. Naming cases check how stem, size and layout join into the glyph and index file
 * names. The OutputFile cases follow create, write and close, and check that each failure leaves
 * the system's reason in error(): a missing directory, a path that is a directory, a read-only
 * directory, a full device, and a write with no file.
 */
#include "fontgen/fontfiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tempdir.h"

using namespace fontgen;

namespace {

struct NameCase {
    const char* name;
    Stem stem;
    int height;
    int width;
    Layout layout;
    const char* glyph;
    const char* index;
};

class FontFileNameTable : public testing::TestWithParam<NameCase> {};

TEST_P(FontFileNameTable, JoinsPathStemHeightWidthAndSuffix)
{
    const NameCase& expected = GetParam();
    const FontFileNames names = fontFileNames("/opt/dotfont/", expected.stem, expected.height, expected.width,
                                              expected.layout);
    EXPECT_EQ(names.glyph, expected.glyph);
    EXPECT_EQ(names.index, expected.index);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FontFileNameTable,
    testing::Values(NameCase{"Ascii1x16", Stem::Ascii, 1, 16, Layout::Single, "/opt/dotfont/ASC116", ""},
                    NameCase{"Ascii11x6", Stem::Ascii, 11, 6, Layout::Single, "/opt/dotfont/ASC116", ""},
                    NameCase{"GbZone", Stem::Gb, 16, 16, Layout::Single, "/opt/dotfont/SHZK1616", ""},
                    NameCase{"GbIndex", Stem::Gb, 16, 16, Layout::Indexed, "/opt/dotfont/SHZK1616B",
                             "/opt/dotfont/SHZK1616I"},
                    NameCase{"Big5Index", Stem::Big5, 16, 16, Layout::Indexed, "/opt/dotfont/THZK1616B",
                             "/opt/dotfont/THZK1616I"},
                    NameCase{"LargestSize", Stem::Big5, 200, 200, Layout::Indexed, "/opt/dotfont/THZK200200B",
                             "/opt/dotfont/THZK200200I"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

TEST(OutputFile, ReplacesALongerFileFromItsFirstByte)
{
    TempDir dir;
    const std::string path = dir.file("ASC1616");
    // Creating over an existing 100-byte file empties it at once, so after the two writes it holds
    // exactly the 4 new bytes.
    writeBytes(path, std::vector<std::uint8_t>(100, 0xEE));

    OutputFile file;
    ASSERT_TRUE(file.create(path));
    EXPECT_TRUE(file.isOpen());
    EXPECT_EQ(file.path(), path);
    EXPECT_TRUE(std::filesystem::is_empty(path));
    const std::uint8_t first[] = {1, 2, 3};
    const std::uint8_t second[] = {4};
    EXPECT_TRUE(file.write(first, sizeof first));
    EXPECT_TRUE(file.write(second, sizeof second));
    EXPECT_TRUE(file.close());
    EXPECT_FALSE(file.isOpen());

    EXPECT_EQ(readBytes(path), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(OutputFile, CreateFailsWhereNoFileCanBeMade)
{
    TempDir dir;
    // One path lies in a directory that does not exist and the other is the directory itself. In
    // neither case may create make the missing directory.
    for (const std::string& path : {dir.file("missing/ASC1616"), dir.path()}) {
        SCOPED_TRACE(path);
        OutputFile file;
        EXPECT_FALSE(file.create(path));
        EXPECT_FALSE(file.isOpen());
        EXPECT_FALSE(file.error().empty());
        EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
    }
}

TEST(OutputFile, CreateFailsInAReadOnlyDirectory)
{
    // Permission bits do not stop root, so create would succeed and the test would mean nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root";
    TempDir dir;
    // Read and search without write, so no entry can be added. Full permissions are restored at
    // the end.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    OutputFile file;
    EXPECT_FALSE(file.create(dir.file("ASC1616")));
    EXPECT_EQ(file.error(), std::strerror(EACCES));
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
}

TEST(OutputFile, FullDiskIsSeenByWriteOrClose)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // Every write to /dev/full fails with ENOSPC. A small write may be held until close, so a
    // failure in either write or close is accepted, and the reason must be ENOSPC either way.
    const std::vector<std::uint8_t> small(10, 1);
    const std::vector<std::uint8_t> large(1 << 20, 1);
    for (const std::vector<std::uint8_t>* bytes : {&small, &large}) {
        SCOPED_TRACE(bytes->size());
        OutputFile file;
        ASSERT_TRUE(file.create("/dev/full"));
        const bool written = file.write(bytes->data(), bytes->size());
        const bool closed = file.close();
        EXPECT_FALSE(written && closed);
        EXPECT_EQ(file.error(), std::strerror(ENOSPC));
    }
}

TEST(OutputFile, WriteWithoutCreateFails)
{
    OutputFile file;
    const std::uint8_t byte = 0;
    EXPECT_FALSE(file.write(&byte, 1));
    EXPECT_FALSE(file.error().empty());
    // Closing a file that was never created counts as success.
    EXPECT_TRUE(file.close());
}

TEST(RemoveFile, RemovesOnlyWhatIsThere)
{
    TempDir dir;
    const std::string path = dir.file("SHZK1616B");
    writeBytes(path, {1});
    EXPECT_TRUE(removeFile(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    // Removing a path that is already gone reports false.
    EXPECT_FALSE(removeFile(path));
}

}  // namespace
