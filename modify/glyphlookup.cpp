/*
 * Turns the first byte or two of a typed word into the file and byte offset of its glyph, then
 * reads that glyph. lookupGlyph picks locateAscii or locateChinese by language; each either fills
 * glyphPath, offset and code in the result or returns a failure status. A found place is then read
 * by readGlyph at the options' glyph size. Every failure passes through failure(), so a failed
 * result carries only its status and missingPath. File names come from fontgen::fontFileNames,
 * built from the work path, height, width, stem and layout.
 */
#include "modify/glyphlookup.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "fontgen/fontfiles.h"
#include "modify/indexsearch.h"

namespace modify {

namespace {

using fontgen::Code;
using Status = LookupResult::Status;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A negative size from glyphBytes becomes 0, so offsets are never negative multiples and readGlyph
// never sizes a buffer from a negative count.
int glyphBytesOf(const LookupOptions& options)
{
    return std::max(0, fontgen::glyphBytes(options.width, options.height));
}

fontgen::FontFileNames namesOf(const LookupOptions& options, fontgen::Stem stem, fontgen::Layout layout)
{
    return fontgen::fontFileNames(options.workPath, stem, options.height, options.width, layout);
}

Status locateAscii(const LookupOptions& options, const std::string& word, LookupResult& result)
{
    // Read as unsigned, so bytes 0x80..0xFF reach asciiPlace as 128..255 rather than as negative
    // values.
    const auto code = static_cast<std::uint8_t>(word[0]);
    const fontgen::CodeSpace space =
        options.asciiPrintable ? fontgen::CodeSpace::AsciiPrintable : fontgen::CodeSpace::AsciiAll;
    // A negative place means the byte lies outside the chosen ASCII space.
    const int place = fontgen::asciiPlace(space, code);
    if (place < 0)
        return LookupResult::NotAscii;
    result.glyphPath = namesOf(options, fontgen::Stem::Ascii, fontgen::Layout::Single).glyph;
    // Glyphs sit back to back in place order: place 3 with 32-byte glyphs gives offset 96.
    result.offset = place * glyphBytesOf(options);
    result.code = word.substr(0, 1);
    return LookupResult::Found;
}

Status locateChinese(const LookupOptions& options, const std::string& word, LookupResult& result)
{
    if (word.size() < 2)
        return LookupResult::NotChinese;
    // Lead byte first, the same order as the entries of an index file.
    const Code code = fontgen::makeCode(static_cast<std::uint8_t>(word[0]), static_cast<std::uint8_t>(word[1]));
    const bool gb = options.charset == fontgen::Charset::Gb;

    // Only GB with the zone layout computes its place directly; every other case looks the code up
    // in an index file.
    if (gb && options.zoneLayout) {
        if (!fontgen::inZoneRange(code))
            return LookupResult::NotGb2312;
        result.glyphPath = namesOf(options, fontgen::Stem::Gb, fontgen::Layout::Single).glyph;
        result.offset = fontgen::zonePlace(code) * glyphBytesOf(options);
    } else {
        // BIG5 files always have the INDEX layout, whatever zoneLayout says.
        if (!fontgen::inByteRange(options.charset, code))
            return gb ? LookupResult::NotGbk : LookupResult::NotBig5;
        const fontgen::FontFileNames names =
            namesOf(options, gb ? fontgen::Stem::Gb : fontgen::Stem::Big5, fontgen::Layout::Indexed);
        // -1 covers both a missing index file and a code the file does not hold, which is why
        // missingPath then names the index.
        result.offset = searchIndexFile(names.index, code, glyphBytesOf(options));
        if (result.offset < 0) {
            result.missingPath = names.index;
            return LookupResult::NotInIndex;
        }
        result.glyphPath = names.glyph;
    }
    // code holds exactly the two bytes that were looked up, even when the word is longer.
    result.code = word.substr(0, 2);
    return LookupResult::Found;
}

// Reads `glyph` from `offset`; bytes past the end of the file stay 0. False
// when the file cannot be opened or read (a directory, say).
bool readGlyph(const std::string& path, int offset, int glyphBytes, std::vector<std::uint8_t>& glyph)
{
    // The deleter closes the file on every return path.
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    // Zero-filled before reading, so a read that stops at the end of the file leaves the remaining
    // bytes 0.
    glyph.assign(static_cast<std::size_t>(glyphBytes), 0);
    if (std::fseek(file.get(), offset, SEEK_SET) == 0)
        std::fread(glyph.data(), 1, glyph.size(), file.get());
    // Reaching the end early is not a stream error, so only a true read error makes this false.
    return !std::ferror(file.get());
}

// A failed lookup carries nothing but its status and the missing file.
LookupResult failure(Status status, const std::string& missingPath)
{
    LookupResult result;
    result.status = status;
    result.missingPath = missingPath;
    return result;
}

}  // namespace

LookupResult lookupGlyph(const LookupOptions& options, const std::string& word)
{
    if (word.empty())
        return failure(LookupResult::EmptyWord, {});
    LookupResult result;
    // The locate functions write the result's path, offset and code directly; the status they
    // return decides whether any of that is kept.
    result.status = options.language == Language::Ascii ? locateAscii(options, word, result)
                                                         : locateChinese(options, word, result);
    if (result.status != LookupResult::Found)
        return failure(result.status, result.missingPath);
    // The glyph is read with the same glyph size that was used to compute the offset.
    if (!readGlyph(result.glyphPath, result.offset, glyphBytesOf(options), result.glyph))
        return failure(LookupResult::NoGlyphFile, result.glyphPath);
    return result;
}

}  // namespace modify
