#pragma once

#include <cstdint>

// Code spaces: the ordered sets of character codes a generation run walks,
// the verdict for each visited code, and where a code's glyph lies in a file.
// They are rules, not tables, so the generators, the lookup and the tests
// all share this one definition.
namespace fontgen {

// One byte for ASCII (0x00..0x7F); lead << 8 | trail for GB and BIG5.
using Code = std::uint16_t;

constexpr std::uint8_t leadOf(Code code) { return static_cast<std::uint8_t>(code >> 8); }
constexpr std::uint8_t trailOf(Code code) { return static_cast<std::uint8_t>(code & 0xFF); }
constexpr Code makeCode(std::uint8_t lead, std::uint8_t trail) { return static_cast<Code>(lead << 8 | trail); }

enum class CodeSpace {
    AsciiPrintable,  // "Only Word": 0x20..0x7E
    AsciiAll,        // "All Code": 0x00..0x7F, controls as blanks
    Gb2312Zone,      // GB2312 laid out by zone and position, empty rows blank
    Gb2312Index,     // GB2312 packed, with an index file
    Gbk,
    Big5Full,        // "CNS11643": every lead byte 0x81..0xFE
    Big5Common,      // "Normal Word": lead bytes 0xA1..0xC8 only
};

// The Chinese byte ranges a single code is tested against.
enum class Charset { Gb, Big5 };

enum class Verdict {
    Render,  // rendered, takes the next place
    Blank,   // GLYPH_BYTES zero bytes, takes the next place
    Skip,    // nothing written, no place
};

bool isAscii(CodeSpace space);

// The verdict of a code the walk of `space` visits.
Verdict verdict(CodeSpace space, Code code);

// Walks `space` in file order and calls visit(code, verdict) for every visit.
// The walk ends early when visit returns false. ASCII runs 0x00..0x7F; GB and
// BIG5 run lead 0x81..0xFE outside, trail 0x40..0xFE inside; the BIG5 common
// range passes over lead bytes outside 0xA1..0xC8 without visiting them.
template <typename Visit>
void walk(CodeSpace space, Visit&& visit)
{
    if (isAscii(space)) {
        for (int code = 0x00; code <= 0x7F; ++code)
            if (!visit(static_cast<Code>(code), verdict(space, static_cast<Code>(code))))
                return;
        return;
    }
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        if (space == CodeSpace::Big5Common && (lead < 0xA1 || lead > 0xC8))
            continue;
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const Code code = makeCode(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail));
            if (!visit(code, verdict(space, code)))
                return;
        }
    }
}

// Place of an ASCII code in a file of `space` (AsciiPrintable or AsciiAll);
// -1 when the file has no place for it.
int asciiPlace(CodeSpace space, Code code);

// Place of a code in a GB2312 ZONE*BIT file; -1 outside 0xA1..0xFE x 0xA1..0xFE.
int zonePlace(Code code);

bool isLeadByte(std::uint8_t byte);                   // 0x81..0xFE, GB and BIG5 alike
bool isTrailByte(Charset charset, std::uint8_t byte);  // GB: 0x40..0xFE but 0x7F; BIG5: 0x40..0x7E, 0xA1..0xFE
bool inByteRange(Charset charset, Code code);
bool inZoneRange(Code code);  // lead and trail 0xA1..0xFE

}  // namespace fontgen
