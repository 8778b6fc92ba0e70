/*
 * Builds the font file names and implements OutputFile, a stdio writer that records the system's
 * reason when a create, write or close fails. Callers create the file, write to it in order, and
 * then close it and check close's result, because buffered bytes may only fail to reach the disk
 * at that point.
 */
#include "fontgen/fontfiles.h"

#include <cerrno>
#include <cstring>

namespace fontgen {

namespace {

const char* stemText(Stem stem)
{
    switch (stem) {
    case Stem::Ascii:
        return "ASC";
    case Stem::Gb:
        return "SHZK";
    case Stem::Big5:
        return "THZK";
    }
    return "";
}

// The C library does not promise errno for every stdio failure.
std::string systemError()
{
    return errno != 0 ? std::strerror(errno) : "input/output error";
}

}  // namespace

FontFileNames fontFileNames(const std::string& workPath, Stem stem, int height, int width, Layout layout)
{
    const std::string base = workPath + stemText(stem) + std::to_string(height) + std::to_string(width);
    if (layout == Layout::Single)
        return {base, {}};
    return {base + "B", base + "I"};
}

OutputFile::~OutputFile()
{
    if (file_)
        std::fclose(file_);
}

bool OutputFile::create(const std::string& path)
{
    // Closing first lets one OutputFile be used again. Any error that close sets is cleared just
    // below.
    close();
    path_ = path;
    error_.clear();
    // errno is cleared so that systemError can tell whether the failing call set it.
    errno = 0;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error_ = systemError();
        return false;
    }
    return true;
}

bool OutputFile::write(const std::uint8_t* data, std::size_t size)
{
    if (!file_) {
        // A write with no open stream, before create or after close, reports the text for a bad
        // file descriptor.
        error_ = std::strerror(EBADF);
        return false;
    }
    // An empty write succeeds without touching the stream.
    if (size == 0)
        return true;
    errno = 0;
    if (std::fwrite(data, 1, size, file_) != size) {
        error_ = systemError();
        return false;
    }
    return true;
}

bool OutputFile::close()
{
    if (!file_)
        return true;
    errno = 0;
    const bool closed = std::fclose(file_) == 0;
    // The pointer is dropped even when fclose fails, so a second close returns true.
    file_ = nullptr;
    if (!closed)
        error_ = systemError();
    return closed;
}

bool removeFile(const std::string& path)
{
    return std::remove(path.c_str()) == 0;
}

}  // namespace fontgen
