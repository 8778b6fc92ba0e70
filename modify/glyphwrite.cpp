/*
 * Overwrites a glyph's bytes inside an existing file using POSIX calls. open keeps a write-only
 * descriptor without truncating the file; writeAt writes the whole buffer at the offset with
 * pwrite and then closes the descriptor, so each open serves one write. Every failure leaves the
 * system's message in error_.
 */
#include "modify/glyphwrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace modify {

GlyphPatcher::~GlyphPatcher()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool GlyphPatcher::open(const std::string& path)
{
    // Opening again first closes the descriptor from an earlier open.
    if (fd_ >= 0)
        ::close(fd_);
    error_.clear();
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    return true;
}

bool GlyphPatcher::writeAt(int offset, const std::vector<std::uint8_t>& glyph)
{
    if (fd_ < 0) {
        error_ = std::strerror(EBADF);
        return false;
    }
    // A negative offset is refused with EINVAL; the loop is then skipped, but the file is still
    // closed below.
    bool written = offset >= 0;
    if (!written)
        error_ = std::strerror(EINVAL);
    std::size_t done = 0;
    while (written && done < glyph.size()) {
        // pwrite may write only part of the buffer, so the loop goes on from done. An interrupted
        // call is retried, and a zero count is reported as EIO so the loop cannot spin forever.
        const ssize_t count = ::pwrite(fd_, glyph.data() + done, glyph.size() - done, offset + static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            error_ = std::strerror(count < 0 ? errno : EIO);
            written = false;
        } else {
            done += static_cast<std::size_t>(count);
        }
    }
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    // A close error is reported only when the write itself succeeded, so the first error is the
    // one kept.
    if (!closed && written) {
        error_ = std::strerror(errno);
        return false;
    }
    return written;
}

}  // namespace modify
