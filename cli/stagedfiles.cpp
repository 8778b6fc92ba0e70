#include "cli/stagedfiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/failure.h"
#include "fontgen/fontfiles.h"

namespace cli {

namespace {

// A target may be missing (a new file); an existing one must be a file the
// user may write to.
void checkReplaceable(const std::string& target)
{
    struct stat info {};
    if (stat(target.c_str(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode))
        throw Failure{"cannot replace " + target + ": it is a folder"};
    if (access(target.c_str(), W_OK) != 0)
        throw Failure{"cannot replace " + target + ": " + std::strerror(errno)};
}

// An empty file of its own beside `path`, under `path` and six random
// characters: mkstemp creates it exclusively, so a link planted at any name
// is never followed. Its descriptor, -1 with errno set on failure.
int createBeside(const std::string& path, std::string& name)
{
    name = path + ".XXXXXX";
    return mkstemp(name.data());
}

bool exists(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// The umask can only be read by setting it; nothing else in the program
// creates files while it is briefly 0.
mode_t currentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// That of the file `target` replaces, or what a newly created file gets.
mode_t modeFor(const std::string& target)
{
    struct stat old {};
    if (stat(target.c_str(), &old) == 0)
        return old.st_mode & 07777;
    return 0666 & ~currentUmask();
}

// Whether `path` is still the file open at `fd`, not something put in its place.
bool sameFile(const std::string& path, int fd)
{
    struct stat named {};
    struct stat opened {};
    return lstat(path.c_str(), &named) == 0 && fstat(fd, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

}  // namespace

StagedFiles::~StagedFiles()
{
    for (const Entry& entry : entries_) {
        if (entry.fd >= 0)
            close(entry.fd);
        if (!entry.staged.empty())
            unlink(entry.staged.c_str());
        if (!entry.aside.empty())
            unlink(entry.aside.c_str());
    }
}

std::string StagedFiles::stage(const std::string& target)
{
    checkReplaceable(target);
    Entry entry{target, {}, -1, {}};
    entry.fd = createBeside(target, entry.staged);
    if (entry.fd < 0)
        throw Failure{"cannot create " + target + ": " + std::strerror(errno)};
    entries_.push_back(entry);
    return entry.staged;
}

void StagedFiles::write(const std::string& target, const std::string& bytes)
{
    fontgen::OutputFile file;
    const bool written = file.create(stage(target)) &&
                         file.write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()) && file.close();
    if (!written)
        throw Failure{"cannot write " + target + ": " + file.error()};
}

void StagedFiles::commit()
{
    for (const Entry& entry : entries_) {
        checkReplaceable(entry.target);
        if (!sameFile(entry.staged, entry.fd))
            throw Failure{"cannot write " + entry.target + ": its temporary file " + entry.staged +
                          " was removed or replaced"};
        if (fchmod(entry.fd, modeFor(entry.target)) != 0)
            throw Failure{"cannot write " + entry.target + ": " + std::strerror(errno)};
    }
    // The old file of every target but the last is kept aside under a name
    // of its own, so that a later rename that fails can put it back. The
    // last rename has none after it that could fail. The target is missing
    // for the moment between its two renames; a second hard link would keep
    // it, but not every file system has them (FAT on a memory card).
    for (std::size_t i = 0; i + 1 < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (!exists(entry.target))
            continue;
        const int fd = createBeside(entry.target, entry.aside);
        if (fd < 0) {
            entry.aside.clear();
            throw Failure{"cannot write " + entry.target + ": " + std::strerror(errno)};
        }
        close(fd);
    }

    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (!entry.aside.empty() && std::rename(entry.target.c_str(), entry.aside.c_str()) != 0)
            undo(i, "cannot write " + entry.target + ": " + std::strerror(errno));
        if (std::rename(entry.staged.c_str(), entry.target.c_str()) != 0)
            undo(i + 1, "cannot write " + entry.target + ": " + std::strerror(errno));
        entry.staged.clear();
    }
    for (const Entry& entry : entries_) {
        close(entry.fd);
        if (!entry.aside.empty())
            unlink(entry.aside.c_str());
    }
    entries_.clear();
}

// Puts back the targets of the first `changed` entries: an old file kept
// aside returns over its new one, a new file without an old one goes. Then
// throws `message`, naming what could not be put back.
void StagedFiles::undo(std::size_t changed, std::string message)
{
    for (std::size_t i = changed; i-- > 0;) {
        Entry& entry = entries_[i];
        if (!entry.aside.empty()) {
            if (std::rename(entry.aside.c_str(), entry.target.c_str()) != 0)
                message += "; the old " + entry.target + " is kept as " + entry.aside;
            entry.aside.clear();
        } else if (entry.staged.empty() && unlink(entry.target.c_str()) != 0) {
            message += "; the new " + entry.target + " stays";
        }
    }
    throw Failure{message};
}

std::string StagedFiles::targetOf(const std::string& path) const
{
    for (const Entry& entry : entries_)
        if (entry.staged == path)
            return entry.target;
    return path;
}

std::string outputFolder(const std::string& folder)
{
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0)
        throw Failure{"cannot write into " + folder + ": " + std::strerror(errno)};
    if (!S_ISDIR(info.st_mode))
        throw Failure{"cannot write into " + folder + ": it is not a folder"};
    return folder.back() == '/' ? folder : folder + '/';
}

}  // namespace cli
