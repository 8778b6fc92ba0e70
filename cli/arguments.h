#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fontgen/codespace.h"
#include "fontgen/repertoire.h"

// The command line, checked and taken apart. Plain C++: every rule about what
// may be combined with what is here, so that the commands only do their work.
namespace cli {

enum class Command { Help, Version, Generate, Show, ExportC };

struct FontChoice {
    std::string family;    // --font; with fontFile, one of the file's families
    std::string fontFile;  // --font-file
    int points = 0;        // --size, points at 96 dots per inch; 0: not given
    int pixels = 0;        // --pixel-size; 0: not given
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool allowFallback = false;
};

struct GenerateArgs {
    fontgen::Repertoire repertoire = fontgen::Repertoire::AsciiPrintable;
    std::vector<std::string> textFiles;  // user repertoires only, in order
    FontChoice font;
    int height = 16;
    int width = 16;
    int x = 0;  // the character cell's top-left corner in the glyph box
    int y = 0;
    std::string outDir = ".";
    int jobs = 0;  // threads drawing glyphs; 0: one per processor
};

// An existing glyph file and what is needed to read it.
struct TableArgs {
    std::string file;
    int height = 0;
    int width = 0;
    std::optional<fontgen::Repertoire> repertoire;
};

struct ShowArgs {
    TableArgs table;
    std::optional<fontgen::Code> code;
    std::optional<int> place;
    std::string png;  // empty: no sheet
};

struct ExportArgs {
    TableArgs table;
    std::string name;  // a C identifier
    std::string outDir = ".";
};

struct Arguments {
    Command command = Command::Help;
    GenerateArgs generate;
    ShowArgs show;
    ExportArgs exportC;
};

// `args` without the program's name. Throws UsageError.
Arguments parseArguments(const std::vector<std::string>& args);

}  // namespace cli
