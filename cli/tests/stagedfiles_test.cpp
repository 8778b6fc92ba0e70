/*
 * Tests cli::StagedFiles, which takes the bytes for each target with write and puts them all in
 * place with commit. A new file's mode follows the umask as for any newly created file. When one
 * target cannot be replaced, commit throws cli::Failure and the other targets keep their contents.
 */
#include "cli/stagedfiles.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "cli/failure.h"
#include "clirun.h"
#include "tempdir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(StagedFiles, ANewFileGetsThePermissionsOfAnyNewFile)
{
    TempDir dir;
    // With umask 027, a new file gets 0666 less 027, which is 0640.
    const mode_t before = umask(027);
    {
        // The inner block ends staged's life before the checks, so any cleanup it does on
        // destruction has already happened.
        cli::StagedFiles staged;
        staged.write(dir.file("new"), "bytes");
        staged.commit();
    }
    // The umask is restored before the first ASSERT, which would return early and leave it
    // changed.
    umask(before);
    struct stat info {};
    ASSERT_EQ(stat(dir.file("new").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"new"});
}

TEST(StagedFiles, APairIsReplacedWholeOrNotAtAll)
{
    TempDir dir;
    writeBytes(dir.file("FONTB"), {7});
    {
        cli::StagedFiles staged;
        staged.write(dir.file("FONTB"), "glyphs");
        staged.write(dir.file("FONTI"), "index");
        // The second target becomes a folder after it was staged: it cannot be replaced.
        ASSERT_EQ(mkdir(dir.file("FONTI").c_str(), 0755), 0);
        try {
            staged.commit();
            ADD_FAILURE() << "committed over a folder";
        } catch (const cli::Failure& failure) {
            EXPECT_EQ(failure.message, "cannot replace " + dir.file("FONTI") + ": it is a folder");
        }
    }
    // FONTB still holds its old byte, and only the two targets are listed, so no staged copy
    // remains.
    EXPECT_EQ(readBytes(dir.file("FONTB")), Bytes{7});
    EXPECT_EQ(filesIn(dir.path()), (std::vector<std::string>{"FONTB", "FONTI"}));
}

}  // namespace
