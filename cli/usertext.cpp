/*
 * Reads the user character list from the --text files and warns about files the core would take
 * without a word. readUserCodes first reads each file itself through lookAt, naming empty files
 * and files with NUL bytes on err. It then has the core's loadUserFiles build the list, turning
 * each failing status into a Failure, and warns when the list comes out empty. Each file is
 * therefore read twice, and an unreadable one throws before the core sees any file.
 */
#include "cli/usertext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/failure.h"
#include "cli/readablefile.h"

namespace cli {

namespace {

// What a text file looks like before the core reads it.
struct TextFileLook {
    // Stays true until some read returns at least one byte.
    bool empty = true;
    bool nulBytes = false;
};

// Throws Failure when the file cannot be read.
TextFileLook lookAt(const std::string& path)
{
    const ReadableFile file = openReadable(path, "text file ");
    TextFileLook look;
    char buffer[64 * 1024];
    // fread returns 0 both at end of file and on an error, and the ferror test below tells the two
    // apart.
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get())) {
        look.empty = false;
        // memchr searches only the got bytes of this read, so bytes left over from an earlier,
        // longer chunk cannot count. Once set, the flag stays set.
        look.nulBytes = look.nulBytes || std::memchr(buffer, 0, got) != nullptr;
    }
    if (std::ferror(file.get()))
        throw Failure{"cannot read text file " + path + ": " + std::strerror(errno)};
    return look;
}

}  // namespace

fontgen::UserCodeList readUserCodes(const std::vector<std::string>& files, fontgen::Charset charset,
                                    std::ostream& err)
{
    for (const std::string& path : files) {
        const TextFileLook look = lookAt(path);
        if (look.empty)
            err << "dotfont-cli: warning: text file " << path << " is empty\n";
        if (look.nulBytes)
            err << "dotfont-cli: warning: text file " << path
                << " holds NUL bytes: not GB or BIG5 text (UTF-16, or binary?)\n";
    }

    fontgen::UserCodeList list;
    fontgen::UserFileObserver quiet;
    // Every file has already been read once by lookAt, so this reports a failure only when the
    // core's own open or read fails.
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
    // An empty list is not an error. The run still goes on and makes font files that hold no
    // glyph.
    if (list.count() == 0) {
        std::string names;
        for (const std::string& path : files)
            names += (names.empty() ? "" : ", ") + path;
        err << "dotfont-cli: warning: no " << (charset == fontgen::Charset::Gb ? "GB" : "BIG5")
            << " characters in text files " << names << ": the font files hold no glyph\n";
    }
    return list;
}

}  // namespace cli
