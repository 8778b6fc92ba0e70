#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fontgen/codespace.h"

// Finding one character's glyph in a font file made under the current options.
namespace modify {

enum class Language { Ascii, Chinese };

struct LookupOptions {
    Language language = Language::Ascii;
    bool asciiPrintable = false;                         // "Only Word"; otherwise "All Code"
    fontgen::Charset charset = fontgen::Charset::Gb;     // Chinese: GB or BIG5
    bool zoneLayout = false;                             // GB2312 ZONE*BIT; otherwise INDEX
    int height = 16;
    int width = 16;
    std::string workPath;                                // ends with its separator
};

struct LookupResult {
    enum Status {
        Found,
        EmptyWord,       // nothing typed
        NotAscii,        // ASCII: above 0x7F, or a control code with "Only Word"
        NotChinese,      // Chinese: fewer than two bytes
        NotGb2312,       // ZONE*BIT: outside 0xA1..0xFE x 0xA1..0xFE
        NotGbk,          // GB INDEX: outside the GB byte range
        NotBig5,         // outside the BIG5 byte range
        NotInIndex,      // index file missing or without the code: `missingPath` is the index file
        NoGlyphFile,     // glyph file cannot be opened: `missingPath` is the glyph file
    };
    Status status = EmptyWord;
    std::string missingPath;
    std::string glyphPath;        // Found: the file the glyph is in
    int offset = 0;               // Found: its byte offset
    std::string code;             // Found: the code's bytes, one or two, lead first
    std::vector<std::uint8_t> glyph;  // Found: GLYPH_BYTES bytes; bytes past the file's end are 0
};

// `word` is the typed text as bytes in the chosen language's encoding; only the
// first byte (ASCII) or the first two (Chinese) are used.
LookupResult lookupGlyph(const LookupOptions& options, const std::string& word);

}  // namespace modify
