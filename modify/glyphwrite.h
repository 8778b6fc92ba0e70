#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace modify {

// Writes one glyph over its place in an existing glyph file, leaving every
// other byte as it is. Opened first and written later, so that a file that
// cannot be opened is known before anything is rendered.
class GlyphPatcher {
public:
    GlyphPatcher() = default;
    GlyphPatcher(const GlyphPatcher&) = delete;
    GlyphPatcher& operator=(const GlyphPatcher&) = delete;
    ~GlyphPatcher();

    // Opens an existing file for writing, without truncating it.
    bool open(const std::string& path);
    // Writes at `offset`; a file shorter than offset + size is extended. The
    // file is closed afterwards; false when the seek, a write or the close failed.
    bool writeAt(int offset, const std::vector<std::uint8_t>& glyph);

    const std::string& error() const { return error_; }  // as the system says it

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace modify
