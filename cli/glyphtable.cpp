#include "cli/glyphtable.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/failure.h"
#include "modify/indexsearch.h"
#include "render/glyphbits.h"

namespace cli {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::vector<std::uint8_t> readWhole(const std::string& path)
{
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        throw Failure{"cannot read " + path + ": " + std::strerror(errno)};
    if (S_ISDIR(info.st_mode))
        throw Failure{"cannot read " + path + ": it is a folder"};
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw Failure{"cannot read " + path + ": " + std::strerror(errno)};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get()))
        throw Failure{"cannot read " + path + ": " + std::strerror(errno)};
    bytes.resize(got);
    return bytes;
}

// The index beside a glyph file of the INDEX layout: "…B" has "…I".
std::string indexBeside(const std::string& glyphPath)
{
    const std::size_t slash = glyphPath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (glyphPath.size() <= nameStart + 1 || glyphPath.back() != 'B')
        return {};
    return glyphPath.substr(0, glyphPath.size() - 1) + 'I';
}

bool exists(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// Where the places of `path` come from, as the class comment says.
std::string chooseIndex(const TableArgs& args)
{
    const std::string index = indexBeside(args.file);
    if (args.repertoire && fontgen::shapeOf(*args.repertoire).layout == fontgen::Layout::Single)
        return {};
    if (!index.empty() && exists(index))
        return index;
    const std::string missing = args.file + " has no index file beside it" + (index.empty() ? "" : " (" + index + ")");
    throw Failure{missing + (args.repertoire ? ", which its repertoire needs" : "; give --repertoire to find its places")};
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
    if (glyphs_.size() % static_cast<std::size_t>(glyphBytes_) != 0)
        throw Failure{path_ + " is " + std::to_string(glyphs_.size()) + " bytes, not a whole number of " +
                      std::to_string(glyphBytes_) + "-byte glyphs of " + std::to_string(height_) + " x " +
                      std::to_string(width_) + " dots: are --height and --width right?"};
    const std::size_t count = glyphs_.size() / static_cast<std::size_t>(glyphBytes_);

    if (indexPath_.empty()) {
        fixed_ = args.repertoire;
        fontgen::walk(*fontgen::shapeOf(*fixed_).space, [&](fontgen::Code code, fontgen::Verdict verdict) {
            if (verdict != fontgen::Verdict::Skip)
                codes_.push_back(code);
            return true;
        });
        if (count > codes_.size())
            throw Failure{path_ + " holds " + std::to_string(count) + " glyphs, more than the " +
                          std::to_string(codes_.size()) + " places of its repertoire: are --repertoire, --height " +
                          "and --width right?"};
        codes_.resize(count);
        return;
    }

    index_ = readWhole(indexPath_);
    if (index_.size() != 2 * count)
        throw Failure{"index " + indexPath_ + " is " + std::to_string(index_.size()) + " bytes, not 2 for each of the " +
                      std::to_string(count) + " glyphs of " + path_ + ": are --height and --width right?"};
    for (std::size_t entry = 0; entry < count; ++entry) {
        codes_.push_back(fontgen::makeCode(index_[2 * entry], index_[2 * entry + 1]));
        if (entry > 0 && codes_[entry] <= codes_[entry - 1])
            throw Failure{"index " + indexPath_ + " is out of order at entry " + std::to_string(entry) + " (" +
                          codeText(codes_[entry], false) + " after " + codeText(codes_[entry - 1], false) + ")"};
    }
}

bool GlyphTable::oneByteCodes() const
{
    return fixed_ && fontgen::shapeOf(*fixed_).stem == fontgen::Stem::Ascii;
}

int GlyphTable::placeOf(fontgen::Code code) const
{
    if (fixed_) {
        const int place = fontgen::fixedPlace(*fixed_, code);
        return place < count() ? place : -1;
    }
    const int offset = modify::searchIndexFile(indexPath_, code, glyphBytes_);
    return offset < 0 ? -1 : offset / glyphBytes_;
}

std::string codeText(fontgen::Code code, bool oneByte)
{
    char text[8];
    std::snprintf(text, sizeof text, oneByte ? "%02X" : "%04X", static_cast<unsigned>(code));
    return text;
}

}  // namespace cli
