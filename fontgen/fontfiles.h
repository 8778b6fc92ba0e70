#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Names of the font files and the checked writer they are made with.
//
// Glyph file: places one after another, no header. Place p covers bytes
// p * GLYPH_BYTES .. (p + 1) * GLYPH_BYTES - 1 and holds a packed glyph
// (rows top to bottom, ROW_BYTES a row, leftmost dot in the top bit) or, for a
// blank place, zero bytes.
//
// Index file (INDEX layout): entry k, bytes 2k and 2k + 1, holds the lead and
// trail byte of the code whose glyph is at place k; entries ascend, no repeats.
namespace fontgen {

// Bytes of one glyph row (W dots rounded up to whole bytes) and of one glyph
// (H rows): ROW_BYTES and GLYPH_BYTES of a file.
constexpr int rowBytes(int width) { return width / 8 + (width % 8 > 0 ? 1 : 0); }
constexpr int glyphBytes(int width, int height) { return height * rowBytes(width); }

enum class Stem { Ascii, Gb, Big5 };  // "ASC", "SHZK", "THZK"
enum class Layout { Single, Indexed };  // Indexed: "B" glyph file with "I" index file

struct FontFileNames {
    std::string glyph;
    std::string index;  // empty for the single-file layout
};

// workPath ends with its separator; the names are workPath + stem + H + W (+ "B"/"I").
FontFileNames fontFileNames(const std::string& workPath, Stem stem, int height, int width, Layout layout);

// A file created fresh (an existing one is emptied), written in order. Every
// write is checked, and so is the close, which flushes: a full disk is seen.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    bool create(const std::string& path);
    bool write(const std::uint8_t* data, std::size_t size);
    bool close();
    bool isOpen() const { return file_ != nullptr; }

    const std::string& path() const { return path_; }
    // Why the last create, write or close failed, as the system says it.
    const std::string& error() const { return error_; }

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
};

bool removeFile(const std::string& path);

}  // namespace fontgen
