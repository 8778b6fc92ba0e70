/*
 * Binary search of an index file of two-byte codes in ascending order, done on disk: each probe
 * seeks to one entry and reads it, so the file is never loaded whole. The entry number of the
 * match, times the glyph size, is the glyph's offset in the glyph file.
 */
#include "modify/indexsearch.h"

#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace modify {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool readEntry(std::FILE* file, long entry, fontgen::Code& code)
{
    std::uint8_t bytes[2];
    if (std::fseek(file, 2 * entry, SEEK_SET) != 0 || std::fread(bytes, 1, 2, file) != 2)
        return false;
    code = fontgen::makeCode(bytes[0], bytes[1]);
    return true;
}

}  // namespace

int searchIndexFile(const std::string& indexPath, fontgen::Code code, int glyphBytes)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(indexPath.c_str(), "rb"));
    struct stat info {};
    if (!file || fstat(fileno(file.get()), &info) != 0)
        return -1;

    // Entries 0 .. count - 1; a search of entries low .. high.
    long low = 0;
    // st_size / 2 counts whole entries, so an odd last byte is left out: a 7-byte file gives 3
    // entries and high 2. An empty file gives high -1, which skips the loop.
    long high = static_cast<long>(info.st_size / 2) - 1;
    while (low <= high) {
        // Written this way so that low + high cannot overflow.
        const long middle = low + (high - low) / 2;
        fontgen::Code entry = 0;
        // A failed seek or read ends the search as if the code were absent.
        if (!readEntry(file.get(), middle, entry))
            return -1;
        if (code == entry) {
            // An offset beyond int names no place a lookup can use.
            const long long offset = static_cast<long long>(middle) * glyphBytes;
            return offset <= INT_MAX ? static_cast<int>(offset) : -1;
        }
        // Correct only because entries ascend by the numeric value makeCode gives them.
        if (code > entry)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

}  // namespace modify
