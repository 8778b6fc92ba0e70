/*
 * Opens a file for reading after checking with stat that it exists and is no folder, reporting
 * each failure as a Failure message.
 */
#include "cli/readablefile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "cli/failure.h"

namespace cli {

ReadableFile openReadable(const std::string& path, const std::string& what, std::int64_t* size)
{
    const auto failure = [&](const std::string& reason) { return Failure{"cannot read " + what + path + ": " + reason}; };
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        throw failure(std::strerror(errno));
    // The stat check comes first because fopen may succeed on a folder. The size reported is the
    // one stat saw.
    if (S_ISDIR(info.st_mode))
        throw failure("it is a folder");
    ReadableFile file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw failure(std::strerror(errno));
    if (size)
        *size = static_cast<std::int64_t>(info.st_size);
    return file;
}

}  // namespace cli
