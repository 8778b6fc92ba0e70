/*
 * Reads an existing glyph file whole and works out which code each of its places holds, from an
 * index file beside it or from a repertoire's fixed places, checking that the file sizes agree
 * with the given glyph size. The constructor picks the index with chooseIndex and cuts the glyph
 * bytes into count_ glyphs. It then fills codes_ from the repertoire's walk or from the index, so
 * that placeOf and codeAt can map codes to places. Files are tested with plain stat calls, and two
 * paths are compared by device and inode.
 */
#include "cli/glyphtable.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/failure.h"
#include "cli/readablefile.h"
#include "render/glyphbits.h"

namespace cli {

namespace {

// The size comes from openReadable's stat. The vector is then cut to the bytes fread actually got,
// so a file that shrank in between yields its shorter content rather than trailing zeros.
std::vector<std::uint8_t> readWhole(const std::string& path)
{
    std::int64_t size = 0;
    const ReadableFile file = openReadable(path, "", &size);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get()))
        throw Failure{"cannot read " + path + ": " + std::strerror(errno)};
    bytes.resize(got);
    return bytes;
}

// The index beside a glyph file of the INDEX layout: "…B" has "…I", the
// suffixes fontgen::fontFileNames appends. They are restated here because
// that function only builds whole names from a stem and sizes, while a file
// given here may have any name: the core has no suffix to take.
std::string indexBeside(const std::string& glyphPath)
{
    // Only the name after the last slash counts: it needs at least two characters and a final "B".
    // So "fonts/H16B" gives "fonts/H16I", while "fonts/B" or "fonts/H16" give none.
    const std::size_t slash = glyphPath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (glyphPath.size() <= nameStart + 1 || glyphPath.back() != 'B')
        return {};
    return glyphPath.substr(0, glyphPath.size() - 1) + 'I';
}

// The start of a message about a file that needs an index and has none.
std::string noIndexBeside(const std::string& glyphPath)
{
    const std::string index = indexBeside(glyphPath);
    return glyphPath + " has no index file beside it" + (index.empty() ? "" : " (" + index + ")");
}

bool exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// Where the places of `args.file` come from, as the class comment says.
std::string chooseIndex(const TableArgs& args)
{
    // With no repertoire, an index is used when one is present. A single-layout repertoire refuses
    // an existing index, and any other layout demands one.
    const std::string index = indexBeside(args.file);
    const bool indexed = !index.empty() && exists(index);
    if (!args.repertoire)
        return indexed ? index : std::string();
    if (fontgen::shapeOf(*args.repertoire).layout == fontgen::Layout::Single) {
        if (indexed)
            throw Failure{args.file + " has an index file beside it (" + index +
                          "), which a single-file repertoire has not: leave out --repertoire to use the index"};
        return {};
    }
    if (indexed)
        return index;
    throw Failure{noIndexBeside(args.file) + ", which its repertoire needs"};
}

// Whether `a` and `b` are one file; false when either is missing.
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace

GlyphTable::GlyphTable(const TableArgs& args)
    : path_(args.file),
      indexPath_(chooseIndex(args)),
      width_(args.width),
      height_(args.height),
      glyphBytes_(render::glyphBytes(args.width, args.height))
{
    glyphs_ = readWhole(path_);
    if (glyphs_.empty())
        throw Failure{path_ + " holds no glyph: it is empty"};
    // For example, if glyphBytes is 32, a 3200-byte file holds 100 glyphs and a 3201-byte file is
    // refused here.
    if (glyphs_.size() % static_cast<std::size_t>(glyphBytes_) != 0)
        throw Failure{path_ + " is " + std::to_string(glyphs_.size()) + " bytes, not a whole number of " +
                      std::to_string(glyphBytes_) + "-byte glyphs of " + std::to_string(height_) + " x " +
                      std::to_string(width_) + " dots: are --height and --width right?"};
    count_ = static_cast<int>(glyphs_.size() / static_cast<std::size_t>(glyphBytes_));
    const std::size_t count = static_cast<std::size_t>(count_);

    if (indexPath_.empty()) {
        fixed_ = args.repertoire;
        if (!fixed_)
            return;
        // Each code the repertoire's space does not skip takes the next place, in walk order.
        fontgen::walk(*fontgen::shapeOf(*fixed_).space, [&](fontgen::Code code, fontgen::Verdict verdict) {
            if (verdict != fontgen::Verdict::Skip)
                codes_.push_back(code);
            return true;
        });
        if (count > codes_.size())
            throw Failure{path_ + " holds " + std::to_string(count) + " glyphs, more than the " +
                          std::to_string(codes_.size()) + " places of its repertoire: are --repertoire, --height " +
                          "and --width right?"};
        // A file may hold fewer glyphs than its repertoire has places. With 100 places and 60
        // glyphs, only the first 60 codes are kept, so codes_ has exactly one code per place.
        codes_.resize(count);
        return;
    }

    index_ = readWhole(indexPath_);
    // Each index entry is two bytes, lead byte first, one entry per glyph in file order.
    if (index_.size() != 2 * count)
        throw Failure{"index " + indexPath_ + " is " + std::to_string(index_.size()) + " bytes, not 2 for each of the " +
                      std::to_string(count) + " glyphs of " + path_ + ": are --height and --width right?"};
    for (std::size_t entry = 0; entry < count; ++entry) {
        codes_.push_back(fontgen::makeCode(index_[2 * entry], index_[2 * entry + 1]));
        // Codes must rise strictly, which refuses duplicates too and lets placeOf find them by
        // binary search.
        if (entry > 0 && codes_[entry] <= codes_[entry - 1])
            throw Failure{"index " + indexPath_ + " is out of order at entry " + std::to_string(entry) + " (" +
                          codeText(codes_[entry], false) + " after " + codeText(codes_[entry - 1], false) + ")"};
    }
}

bool GlyphTable::oneByteCodes() const
{
    // Only a fixed repertoire with the Ascii stem counts. An indexed table has no fixed_, so its
    // codes are shown with four digits.
    return fixed_ && fontgen::shapeOf(*fixed_).stem == fontgen::Stem::Ascii;
}

void GlyphTable::requireCodes() const
{
    if (hasCodes())
        return;
    throw Failure{noIndexBeside(path_) + "; give --repertoire to find its codes"};
}

int GlyphTable::placeOf(fontgen::Code code) const
{
    requireCodes();
    if (fixed_) {
        // A code placed at or past count() would lie beyond the end of a file shorter than its
        // repertoire, so it has no glyph.
        const int place = fontgen::fixedPlace(*fixed_, code);
        return place < count() ? place : -1;
    }
    // codes_ is strictly ascending, so lower_bound either lands on the code's place or shows that
    // the code is absent.
    const auto found = std::lower_bound(codes_.begin(), codes_.end(), code);
    return found == codes_.end() || *found != code ? -1 : static_cast<int>(found - codes_.begin());
}

void GlyphTable::refuseAsOutput(const std::string& output) const
{
    // sameFile compares device and inode, so a hard link or a different path to the same file is
    // caught. An output that does not exist yet passes.
    if (sameFile(output, path_))
        throw Failure{"cannot write " + output + ": it is the glyph file " + path_};
    if (!indexPath_.empty() && sameFile(output, indexPath_))
        throw Failure{"cannot write " + output + ": it is the index " + indexPath_};
}

std::string codeText(fontgen::Code code, bool oneByte)
{
    char text[8];
    // The buffer has room for four hex digits and the terminator. 0x41 prints as "41" with oneByte
    // and as "0041" without.
    std::snprintf(text, sizeof text, oneByte ? "%02X" : "%04X", static_cast<unsigned>(code));
    return text;
}

}  // namespace cli
