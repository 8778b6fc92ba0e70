#include "fontgen/userlist.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <new>

namespace fontgen {

namespace {

// Lists the characters of `data` and returns how many of its bytes are done
// with: all of them, or all but a last lead byte whose trail may come with the
// next bytes of the same file.
std::size_t addPairs(UserCodeList& list, const std::uint8_t* data, std::size_t size, Charset charset)
{
    std::size_t at = 0;
    while (at < size) {
        const std::uint8_t lead = data[at];
        if (!isLeadByte(lead)) {
            ++at;
            continue;
        }
        if (at + 1 == size)
            return at;
        const std::uint8_t trail = data[at + 1];
        if (isTrailByte(charset, trail))
            list.insert(makeCode(lead, trail));
        at += 2;
    }
    return size;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

constexpr std::size_t kChunkBytes = 64 * 1024;

// Reads an open file to its end into `list`, reporting progress after every
// chunk. The result is the same as reading it byte by byte.
UserLoadOutcome::Status readCodes(std::FILE* file, Charset charset, UserCodeList& list,
                                  UserFileObserver& observer)
{
    try {
        // buffer[0] may hold a lead byte carried over from the chunk before.
        std::vector<std::uint8_t> buffer(kChunkBytes + 1);
        std::size_t carried = 0;
        std::int64_t consumed = 0;
        for (;;) {
            const std::size_t got = std::fread(buffer.data() + carried, 1, kChunkBytes, file);
            if (got == 0)
                break;
            consumed += static_cast<std::int64_t>(got);
            const std::size_t filled = carried + got;
            const std::size_t done = addPairs(list, buffer.data(), filled, charset);
            carried = filled - done;
            if (carried != 0)
                buffer[0] = buffer[done];
            observer.progress(consumed - static_cast<std::int64_t>(carried));
        }
        if (std::ferror(file))
            return UserLoadOutcome::OpenFailed;
        if (carried != 0)
            observer.progress(consumed);  // the file ends with a lone lead byte, dropped
        return UserLoadOutcome::Loaded;
    } catch (const std::bad_alloc&) {
        return UserLoadOutcome::OutOfMemory;
    }
}

}  // namespace

int UserCodeList::findCodePlace(Code code) const
{
    // The list is sorted, so the first entry not below `code` is where a scan
    // from the start would stop.
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (at(middle) < code)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < count() && at(low) == code)
        return -1;
    return 2 * low;
}

void UserCodeList::insert(Code code)
{
    if (listed_[code])
        return;
    const int place = findCodePlace(code);
    const std::uint8_t entry[2] = {leadOf(code), trailOf(code)};
    bytes_.insert(bytes_.begin() + place, entry, entry + 2);
    listed_[code] = true;
}

void UserCodeList::addText(const std::uint8_t* data, std::size_t size, Charset charset)
{
    addPairs(*this, data, size, charset);
}

UserLoadOutcome loadUserFiles(const std::vector<std::string>& paths, Charset charset, UserCodeList& list,
                              UserFileObserver& observer)
{
    if (paths.empty())
        return {UserLoadOutcome::NoFiles, {}};
    for (const std::string& path : paths) {
        observer.fileStarting(path);
        const FileHandle file(std::fopen(path.c_str(), "rb"));
        struct stat info {};
        // A directory opens as a stream here; it is no file to read all the same.
        if (!file || fstat(fileno(file.get()), &info) != 0 || S_ISDIR(info.st_mode))
            return {UserLoadOutcome::OpenFailed, path};
        observer.fileOpened(static_cast<std::int64_t>(info.st_size));
        const UserLoadOutcome::Status status = readCodes(file.get(), charset, list, observer);
        observer.fileDone();
        if (status != UserLoadOutcome::Loaded)
            return {status, path};
    }
    return {UserLoadOutcome::Loaded, {}};
}

}  // namespace fontgen
