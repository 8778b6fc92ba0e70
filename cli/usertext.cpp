#include "cli/usertext.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/failure.h"

namespace cli {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Whether the file is empty; throws Failure when it cannot be read or is not text.
bool checkTextFile(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        throw Failure{"cannot read text file " + path + ": " + std::strerror(errno)};
    if (S_ISDIR(info.st_mode))
        throw Failure{"cannot read text file " + path + ": it is a folder"};
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw Failure{"cannot read text file " + path + ": " + std::strerror(errno)};
    char buffer[64 * 1024];
    std::size_t total = 0;
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get())) {
        if (std::memchr(buffer, 0, got))
            throw Failure{"text file " + path + " holds NUL bytes: not GB or BIG5 text (UTF-16, or binary?)"};
        total += got;
    }
    if (std::ferror(file.get()))
        throw Failure{"cannot read text file " + path + ": " + std::strerror(errno)};
    return total == 0;
}

}  // namespace

fontgen::UserCodeList readUserCodes(const std::vector<std::string>& files, fontgen::Charset charset,
                                    std::ostream& err)
{
    for (const std::string& path : files)
        if (checkTextFile(path))
            err << "dotfont-cli: warning: text file " << path << " is empty\n";

    fontgen::UserCodeList list;
    fontgen::UserFileObserver quiet;
    const fontgen::UserLoadOutcome outcome = fontgen::loadUserFiles(files, charset, list, quiet);
    switch (outcome.status) {
    case fontgen::UserLoadOutcome::Loaded:
        break;
    case fontgen::UserLoadOutcome::NoFiles:
        throw Failure{"no text files given"};
    case fontgen::UserLoadOutcome::OpenFailed:
        throw Failure{"cannot read text file " + outcome.path};
    case fontgen::UserLoadOutcome::OutOfMemory:
        throw Failure{"out of memory reading text file " + outcome.path};
    }
    if (list.count() == 0) {
        std::string names;
        for (const std::string& path : files)
            names += (names.empty() ? "" : ", ") + path;
        throw Failure{std::string("no ") + (charset == fontgen::Charset::Gb ? "GB" : "BIG5") +
                      " characters in text files " + names};
    }
    return list;
}

}  // namespace cli
