/*
 * Defines the help text of dotfont-cli as one raw string literal: the synopsis of the three
 * commands, a table of repertoires with the files each one writes, what each command does, and the
 * exit statuses.
 */
#include "cli/usage.h"

namespace cli {

// The raw literal keeps the column layout exactly as written. Its first character is the U of
// Usage, and it ends with a newline. The file-name column must agree with shapeOf and
// fontFileNames. For example, gb2312 with --layout index at H 16 and W 16 is Stem::Gb with
// Layout::Indexed, which gives SHZK1616B and SHZK1616I. The ranges must agree with the code-space
// rules, such as big5-common walking only lead bytes 0xA1..0xC8. The default of 12 points at 96
// dots per inch is 12 * 96 / 72 = 16 dots, the same as the default H and W.
const char* const kUsage = R"(Usage:
  dotfont-cli generate --repertoire R [--layout zone|index] [--text FILE]...
        (--font FAMILY | --font-file PATH [--font FAMILY])
        [--size POINTS | --pixel-size PX] [--bold] [--italic] [--underline]
        [--strikeout] [--allow-fallback] [--height H] [--width W] [--x X] [--y Y]
        [--out DIR] [--jobs N]
  dotfont-cli show FILE --height H --width W [--repertoire R [--layout L]]
        [--code XXXX | --place N] [--png OUT.png]
  dotfont-cli export-c FILE --height H --width W [--repertoire R [--layout L]]
        --name NAME [--out DIR]
  dotfont-cli --help | --version

Repertoires R and the files they are written to (H and W in decimal):
  ascii-printable  0x20..0x7E                                  ASC<H><W>
  ascii            0x00..0x7F, the control codes blank         ASC<H><W>
  gb2312           --layout zone (default): by zone and place  SHZK<H><W>
                   --layout index: packed, with an index       SHZK<H><W>B, SHZK<H><W>I
  gbk              GBK less its user-defined areas             SHZK<H><W>B, SHZK<H><W>I
  big5             every lead byte 0x81..0xFE                  THZK<H><W>B, THZK<H><W>I
  big5-common      lead bytes 0xA1..0xC8                       THZK<H><W>B, THZK<H><W>I
  user-gb          the GB characters of the --text files       SHZK<H><W>B, SHZK<H><W>I
  user-big5        the BIG5 characters of the --text files     THZK<H><W>B, THZK<H><W>I

generate  renders every character of R into DIR (default: the current folder),
          the same files with the same bytes as the window makes with the same
          options. --font names an installed family (an error when it is not
          installed, unless --allow-fallback); --font-file loads a TTF, OTF or
          TTC and draws its own face (of a TTC, the first), which --bold and
          --italic thicken or slant; --font then picks one of its families.
          A face Qt does not draw is an error unless --allow-fallback. --size
          is in points at 96 dots per inch (default 12, that is 16 dots),
          --pixel-size in dots. H and W are 1 to 200 (default 16); X (-W..W)
          and Y (-H..H) put the top-left corner of the character cell in the
          glyph box (default 0 0). --jobs N draws on N threads (default: one a
          processor; the bytes are the same). Files are replaced only when the
          whole run succeeded.
show      prints one glyph of FILE, # for ink and . for none, a row a line.
          --place N counts from 0. --code XXXX (hexadecimal, lead byte first)
          is found through the index beside FILE (FILE ends in B, the index in
          I) or, without one, through the places of R; a single-file R is
          refused when an index lies beside FILE. --png writes a sheet of all
          the glyphs of FILE. --place and --png need neither index nor R.
export-c  writes NAME.h and NAME.c into DIR from FILE and its index or R, as
          show finds codes: the glyphs as a const unsigned char array with a
          comment naming each code, the index of an indexed file, and
          const unsigned char *NAME_glyph(unsigned code), which returns a
          code's glyph bytes or NULL.

No command replaces its input files. Interrupted (Ctrl-C, SIGTERM), a
command leaves the files it would replace as they were.

Exit status: 0 done, 1 failed (the message names the file or font and why;
also when standard output cannot be written, or when interrupted), 2 bad
arguments.
)";

}  // namespace cli
