#pragma once

#include <string>
#include <vector>

// Output files written under temporary names beside their targets and renamed
// over them only when every one of them is complete, so that a command that
// fails or is interrupted leaves the files that were there before.
namespace cli {

class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    // Removes every staged file that was not committed.
    ~StagedFiles();

    // The path to write `target` under. Throws Failure when the target's
    // folder is missing or the target cannot be replaced: a folder, or a file
    // the user may not write to.
    std::string stage(const std::string& target);

    // Stages `target` and writes `bytes` under its staged name with the core's
    // checked writer. Throws Failure.
    void write(const std::string& target, const std::string& bytes);

    // Renames the staged files over their targets, in the order they were
    // staged; a replaced file's permissions carry over. Throws Failure.
    void commit();

    // The target a staged path stands for, for messages; `path` itself when
    // it is none.
    std::string targetOf(const std::string& path) const;

private:
    struct Entry {
        std::string target;
        std::string staged;
    };
    std::vector<Entry> entries_;
};

// `folder` must be an existing folder; throws Failure otherwise. Returns it
// with a trailing separator.
std::string outputFolder(const std::string& folder);

}  // namespace cli
