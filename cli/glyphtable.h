#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "fontgen/codespace.h"
#include "fontgen/repertoire.h"

namespace cli {

// An existing glyph file read whole, and how its places are found: through
// the index file beside it (the glyph file's name ends in "B", the index's in
// "I"), or through the fixed places of a single-file repertoire. A repertoire
// given with its layout decides; a single-file one beside an index is refused,
// as the index would say otherwise. Without a repertoire or an index the
// file's places are known, but not their codes.
class GlyphTable {
public:
    // Throws Failure when a file cannot be read, when an index lies beside a
    // file given a single-file repertoire, or when the sizes do not fit
    // together: no glyph, a size that is not a whole number of glyphs, more
    // glyphs than the repertoire has places, an index of another length or
    // out of order.
    explicit GlyphTable(const TableArgs& args);

    const std::string& path() const { return path_; }
    const std::string& indexPath() const { return indexPath_; }  // empty: none beside the file, or not used
    int width() const { return width_; }
    int height() const { return height_; }
    int glyphBytes() const { return glyphBytes_; }
    int count() const { return count_; }

    const std::uint8_t* glyph(int place) const { return glyphs_.data() + static_cast<std::size_t>(place) * glyphBytes_; }
    const std::vector<std::uint8_t>& glyphs() const { return glyphs_; }
    const std::vector<std::uint8_t>& index() const { return index_; }  // empty: no index used

    // The single-file repertoire whose places the file has; none when it is
    // indexed or its codes are not known.
    std::optional<fontgen::Repertoire> fixedRepertoire() const { return fixed_; }
    bool oneByteCodes() const;

    // Whether the codes of the places are known: by an index or a repertoire.
    bool hasCodes() const { return fixed_ || !indexPath_.empty(); }
    // Throws Failure, asking for --repertoire, when the codes are not known.
    void requireCodes() const;

    // -1 when the file holds no glyph for `code`. Throws as requireCodes.
    int placeOf(fontgen::Code code) const;
    // Only when hasCodes().
    fontgen::Code codeAt(int place) const { return codes_[static_cast<std::size_t>(place)]; }

    // Throws Failure when writing `output` would replace the glyph file or
    // its index, under any name.
    void refuseAsOutput(const std::string& output) const;

private:
    std::string path_;
    std::string indexPath_;
    int width_;
    int height_;
    int glyphBytes_;
    int count_ = 0;
    std::optional<fontgen::Repertoire> fixed_;
    std::vector<std::uint8_t> glyphs_;
    std::vector<std::uint8_t> index_;
    std::vector<fontgen::Code> codes_;  // of every place; empty when not known
};

// A code as the command line takes it: hexadecimal, two digits a byte, lead
// byte first ("41", "B0A1").
std::string codeText(fontgen::Code code, bool oneByte);

}  // namespace cli
