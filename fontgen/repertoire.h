#pragma once

#include <optional>
#include <string>

#include "fontgen/codespace.h"
#include "fontgen/fontfiles.h"

// The character sets a run can write, each with the one way its files are
// laid out: the window's language, code space and layout choices taken
// together, and the words a script names them by.
namespace fontgen {

enum class Repertoire {
    AsciiPrintable,  // "Only Word"
    AsciiAll,        // "All Code"
    Gb2312Zone,
    Gb2312Index,
    Gbk,
    Big5Full,        // "CNS11643"
    Big5Common,      // "Normal Word"
    UserGb,          // the GB characters of the user's text files
    UserBig5,        // the BIG5 characters of the user's text files
};

// How a repertoire is walked and stored.
struct RepertoireShape {
    std::optional<CodeSpace> space;  // none: the user character list
    Stem stem;
    Layout layout;
    Charset charset;  // the codes' charset; Gb for ASCII, where no code is tested against it
};

RepertoireShape shapeOf(Repertoire repertoire);

// The files a run of `repertoire` at height x width writes into workPath
// (which ends with its separator).
FontFileNames repertoireFileNames(Repertoire repertoire, const std::string& workPath, int height, int width);

// Place of `code` in a single-file repertoire (ASCII or GB2312 by zone); -1
// when the file has no place for it or the repertoire keeps an index.
int fixedPlace(Repertoire repertoire, Code code);

}  // namespace fontgen
