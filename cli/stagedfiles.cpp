#include "cli/stagedfiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/failure.h"
#include "fontgen/fontfiles.h"

namespace cli {

StagedFiles::~StagedFiles()
{
    for (const Entry& entry : entries_)
        if (!entry.staged.empty())
            std::remove(entry.staged.c_str());
}

std::string StagedFiles::stage(const std::string& target)
{
    struct stat info {};
    if (stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            throw Failure{"cannot replace " + target + ": it is a folder"};
        if (access(target.c_str(), W_OK) != 0)
            throw Failure{"cannot replace " + target + ": " + std::strerror(errno)};
    }
    // The process id keeps two commands writing into one folder apart.
    Entry entry{target, target + ".part" + std::to_string(getpid())};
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
    for (Entry& entry : entries_) {
        struct stat old {};
        if (stat(entry.target.c_str(), &old) == 0)
            chmod(entry.staged.c_str(), old.st_mode & 07777);
        if (std::rename(entry.staged.c_str(), entry.target.c_str()) != 0)
            throw Failure{"cannot write " + entry.target + ": " + std::strerror(errno)};
        entry.staged.clear();
    }
    entries_.clear();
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
