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

    // Creates an empty file under a fresh, unpredictable name beside `target`
    // (never through a link planted there) and returns its path, to be
    // written by path. Throws Failure when the target's folder is missing or
    // not writable, or the target cannot be replaced: a folder, or a file the
    // user may not write to.
    std::string stage(const std::string& target);

    // Stages `target` and writes `bytes` under its staged name with the core's
    // checked writer. Throws Failure.
    void write(const std::string& target, const std::string& bytes);

    // Renames the staged files over their targets, in the order they were
    // staged, as one step: every check comes before the first rename, and a
    // rename that fails puts back the files the earlier ones replaced. A
    // replaced file's permissions carry over; a new file gets 0666 less the
    // umask. Throws Failure; the targets are then as they were.
    void commit();

    // The target a staged path stands for, for messages; `path` itself when
    // it is none.
    std::string targetOf(const std::string& path) const;

private:
    struct Entry {
        std::string target;
        std::string staged;  // empty once renamed over the target
        int fd = -1;         // the staged file, open so that its mode is set on it and not on a link
        std::string aside;   // while committing: the target's old file, kept to be put back
    };
    [[noreturn]] void undo(std::size_t changed, std::string message);
    std::vector<Entry> entries_;
};

// `folder` must be an existing folder; throws Failure otherwise. Returns it
// with a trailing separator.
std::string outputFolder(const std::string& folder);

}  // namespace cli
