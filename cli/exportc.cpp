/*
 * Turns a glyph file whose codes are known into a C header and a C source. cHeader writes the size
 * macros, the extern declarations and the NAME_glyph prototype. cSource writes every glyph's bytes
 * under a comment with its code, then the index when the table has one, then the body lookupBody
 * builds. Whether the table has an index decides both what the header declares and how the lookup
 * finds a code. exportC stages both texts and commits them only after the last interruption check,
 * so a run that throws leaves both targets untouched.
 */
#include "cli/exportc.h"

#include <cctype>
#include <cstdio>

#include "cli/failure.h"
#include "cli/glyphtable.h"
#include "cli/stagedfiles.h"
#include "render/glyphbits.h"

namespace cli {

namespace {

// The macro prefix, as in "font16" to "FONT16"; casting to unsigned char keeps bytes above 0x7F
// valid for toupper.
std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A file's name as it may stand in a C comment: no "*/", no trigraph, no
// line splice can come of it.
std::string commentSafe(const std::string& path)
{
    // Only the part after the last '/' is kept, so "out/a*b.bin" becomes "a_b.bin"; any byte but
    // letters, digits and . - _ + becomes '_', which removes every '*', '/', '?' and backslash.
    const std::size_t slash = path.rfind('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_' && c != '+')
            c = '_';
    return name;
}

// Bytes as "0x.., " with `perLine` of them on an indented line.
void appendBytes(std::string& text, const std::uint8_t* bytes, std::size_t count, std::size_t perLine)
{
    // "0xFF," is six characters plus the terminator, so eight bytes are enough.
    char hex[8];
    for (std::size_t i = 0; i < count; ++i) {
        // Four spaces open a line and one space separates bytes on it; with perLine 16, byte 16
        // opens the second line.
        text += i % perLine == 0 ? "    " : " ";
        std::snprintf(hex, sizeof hex, "0x%02X,", bytes[i]);
        text += hex;
        // A full line or the last byte ends the line, so 20 bytes give lines of 16 and 4, and a
        // count of 0 appends nothing.
        if (i % perLine == perLine - 1 || i + 1 == count)
            text += '\n';
    }
}

std::string codeComment(const GlyphTable& table, int place)
{
    return "    /* 0x" + codeText(table.codeAt(place), table.oneByteCodes()) + " */\n";
}

// The body of NAME_glyph: the code's place by binary search of the index,
// or by the fixed places of the file's repertoire, then its bytes.
std::string lookupBody(const GlyphTable& table, const std::string& name, const std::string& prefix)
{
    std::string body;
    // The generated search needs the index entries ascending; middle is low + (high - low) / 2 so
    // the sum cannot overflow, and a code that is not there ends with low == high and NULL.
    if (!table.indexPath().empty()) {
        body += "    unsigned long low = 0;\n"
                "    unsigned long high = " + prefix + "_COUNT;\n"
                "    while (low < high) {\n"
                "        unsigned long middle = low + (high - low) / 2;\n"
                "        unsigned entry = ((unsigned)" + name + "_index[2 * middle] << 8) | " + name +
                "_index[2 * middle + 1];\n"
                "        if (entry == code)\n"
                "            return " + name + "_glyphs + middle * " + prefix + "_GLYPH_BYTES;\n"
                "        if (entry < code)\n"
                "            low = middle + 1;\n"
                "        else\n"
                "            high = middle;\n"
                "    }\n"
                "    return NULL;\n";
        return body;
    }
    body += "    unsigned long place;\n";
    switch (*table.fixedRepertoire()) {
    case fontgen::Repertoire::AsciiPrintable:
        // Printable ASCII begins with 0x20 at place 0, so 'A' (0x41) is place 33.
        body += "    if (code < 0x20 || code > 0x7E)\n"
                "        return NULL;\n"
                "    place = code - 0x20;\n";
        break;
    case fontgen::Repertoire::AsciiAll:
        body += "    if (code > 0x7F)\n"
                "        return NULL;\n"
                "    place = code;\n";
        break;
    // Code 0xB0A1 gives (0xB0 - 0xA1) * 94 + 0 = 15 * 94 = 1410; 94UL keeps the product in
    // unsigned long.
    default:  // GB2312 by zone: 94 places a zone from 0xA1A1
        body += "    unsigned lead = code >> 8;\n"
                "    unsigned trail = code & 0xFF;\n"
                "    if (lead < 0xA1 || lead > 0xFE || trail < 0xA1 || trail > 0xFE)\n"
                "        return NULL;\n"
                "    place = (lead - 0xA1) * 94UL + (trail - 0xA1);\n";
        break;
    }
    // A code valid for the repertoire but past the end of a shorter file still gets NULL rather
    // than a pointer beyond the array.
    body += "    return place < " + prefix + "_COUNT ? " + name + "_glyphs + place * " + prefix +
            "_GLYPH_BYTES : NULL;\n";
    return body;
}

std::string cHeader(const GlyphTable& table, const std::string& name)
{
    const std::string prefix = upper(name);
    // Must agree with cSource, which defines NAME_index under the same test.
    const bool indexed = !table.indexPath().empty();
    std::string text;
    text += "/* " + name + ".h: " + std::to_string(table.count()) + " glyphs of " + std::to_string(table.width()) +
            " x " + std::to_string(table.height()) + " dots (width x height) from " + commentSafe(table.path()) +
            ", made by dotfont-cli.\n"
            " *\n"
            " * A glyph is " + prefix + "_GLYPH_BYTES bytes: " + prefix + "_HEIGHT rows from the top, " + prefix +
            "_ROW_BYTES bytes\n"
            " * a row, the leftmost dot in the top bit of a row's first byte, 1 for ink;\n"
            " * the bits past the width are 0. */\n"
            "#ifndef " + prefix + "_H\n"
            "#define " + prefix + "_H\n\n"
            "#ifdef __cplusplus\n"
            "extern \"C\" {\n"
            "#endif\n\n";
    text += "#define " + prefix + "_WIDTH " + std::to_string(table.width()) + "\n";
    text += "#define " + prefix + "_HEIGHT " + std::to_string(table.height()) + "\n";
    text += "#define " + prefix + "_ROW_BYTES " + std::to_string(render::rowBytes(table.width())) + "\n";
    text += "#define " + prefix + "_GLYPH_BYTES " + std::to_string(table.glyphBytes()) + "\n";
    text += "#define " + prefix + "_COUNT " + std::to_string(table.count()) + "\n\n";
    text += "extern const unsigned char " + name + "_glyphs[" + prefix + "_COUNT * " + prefix + "_GLYPH_BYTES];\n";
    if (indexed)
        text += "/* Entry k, bytes 2k and 2k + 1: the code of glyph k, lead byte first; ascending. */\n"
                "extern const unsigned char " + name + "_index[2 * " + prefix + "_COUNT];\n";
    // The prototype's comment states the code form the table uses: one byte up to 0x7F, or lead <<
    // 8 | trail.
    text += "\n/* The glyph of `code` (" + std::string(table.oneByteCodes() ? "0x00..0x7F" : "lead << 8 | trail") +
            "), or NULL when there is none. */\n"
            "const unsigned char *" + name + "_glyph(unsigned code);\n\n"
            "#ifdef __cplusplus\n"
            "}\n"
            "#endif\n\n"
            "#endif\n";
    return text;
}

// Throws interruption(unchanged) when the console is interrupted.
std::string cSource(const GlyphTable& table, const std::string& name, const Console& console,
                    const std::string& unchanged)
{
    const std::string prefix = upper(name);
    std::string text;
    // About six characters per byte ("0xFF, "), 24 per glyph for its code comment, and room for
    // the rest, so the text seldom grows while being built.
    text.reserve(table.glyphs().size() * 6 + static_cast<std::size_t>(table.count()) * 24 + 4096);
    text += "/* " + name + ".c: the glyphs of " + commentSafe(table.path()) + ", made by dotfont-cli. */\n"
            "#include \"" + name + ".h\"\n\n"
            "#include <stddef.h>\n\n"
            "const unsigned char " + name + "_glyphs[" + prefix + "_COUNT * " + prefix + "_GLYPH_BYTES] = {\n";
    for (int place = 0; place < table.count(); ++place) {
        // Polled once per glyph, so a long export stops soon; nothing has been committed yet.
        if (console.interrupted())
            throw interruption(unchanged);
        text += codeComment(table, place);
        appendBytes(text, table.glyph(place), static_cast<std::size_t>(table.glyphBytes()), 16);
    }
    text += "};\n\n";
    if (!table.indexPath().empty()) {
        text += "const unsigned char " + name + "_index[2 * " + prefix + "_COUNT] = {\n";
        // The index bytes go out exactly as the table holds them, two per entry, which is the
        // order the generated search reads.
        appendBytes(text, table.index().data(), table.index().size(), 16);
        text += "};\n\n";
    }
    text += "const unsigned char *" + name + "_glyph(unsigned code)\n{\n" + lookupBody(table, name, prefix) + "}\n";
    return text;
}

}  // namespace

void exportC(const ExportArgs& args, Console& console)
{
    const GlyphTable table(args.table);
    table.requireCodes();
    const std::string folder = outputFolder(args.outDir);
    const std::string header = folder + args.name + ".h";
    const std::string source = folder + args.name + ".c";
    table.refuseAsOutput(header);
    table.refuseAsOutput(source);
    // One message serves every interruption, because neither target is replaced before commit.
    const std::string unchanged = header + " and " + source + " are as they were";
    StagedFiles staged;
    staged.write(header, cHeader(table, args.name));
    staged.write(source, cSource(table, args.name, console, unchanged));
    // A last check after both texts are staged, so an interrupt that arrives during cSource's
    // final steps still leaves the targets untouched.
    if (console.interrupted())
        throw interruption(unchanged);
    // Only here do the staged files replace header and source.
    staged.commit();
    console.out << header << ' ' << source << ": " << table.count() << " glyphs of " << table.width() << " x "
                << table.height() << (table.indexPath().empty() ? ", fixed places" : ", indexed") << '\n';
}

}  // namespace cli
