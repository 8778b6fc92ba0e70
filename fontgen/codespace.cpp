/*
 * Decides by rule what happens to each code that a generation walk visits, and where a file laid
 * out by fixed places puts a code. verdict dispatches on the code space to one test per family of
 * encodings. asciiPlace and zonePlace turn a code into a place number. The byte tests check a
 * single lead or trail byte, which is what scanning text for codes needs.
 */
#include "fontgen/codespace.h"

namespace fontgen {

namespace {

constexpr bool within(int value, int low, int high) { return value >= low && value <= high; }

bool isAsciiControl(Code code) { return code <= 0x1F || code == 0x7F; }

// GB 2312-80 rows 10..15 and 88..94: empty in the standard.
bool isEmptyGb2312Row(std::uint8_t lead) { return within(lead, 0xAA, 0xAF) || within(lead, 0xF8, 0xFE); }

// Codes with a lead or trail below 0xA1 are outside GB2312 and take no place. The empty rows are
// blank in the zone layout, where every place is fixed by zone and position, and are skipped in
// the packed layout.
Verdict gb2312Verdict(Code code, bool zoneLayout)
{
    if (leadOf(code) < 0xA1 || trailOf(code) < 0xA1)
        return Verdict::Skip;
    if (isEmptyGb2312Row(leadOf(code)))
        return zoneLayout ? Verdict::Blank : Verdict::Skip;
    return Verdict::Render;
}

// The GBK code space less its three user-defined areas.
Verdict gbkVerdict(Code code)
{
    const std::uint8_t lead = leadOf(code);
    const std::uint8_t trail = trailOf(code);
    if (trail == 0x7F)
        return Verdict::Skip;
    // The first two user-defined areas: leads 0xAA..0xAF and 0xF8..0xFE with trails 0xA1..0xFE.
    if (isEmptyGb2312Row(lead) && trail >= 0xA1)
        return Verdict::Skip;
    // The third user-defined area: leads 0xA1..0xA7 with trails 0x40..0xA0.
    if (within(lead, 0xA1, 0xA7) && within(trail, 0x40, 0xA0))
        return Verdict::Skip;
    return Verdict::Render;
}

Verdict big5Verdict(Code code)
{
    // Trails 0x7F..0xA0 lie between BIG5's two trail ranges. The walk visits them, but they take
    // no place.
    return within(trailOf(code), 0x7F, 0xA0) ? Verdict::Skip : Verdict::Render;
}

}  // namespace

bool isAscii(CodeSpace space)
{
    return space == CodeSpace::AsciiPrintable || space == CodeSpace::AsciiAll;
}

Verdict verdict(CodeSpace space, Code code)
{
    switch (space) {
    case CodeSpace::AsciiPrintable:
        return isAsciiControl(code) ? Verdict::Skip : Verdict::Render;
    case CodeSpace::AsciiAll:
        return isAsciiControl(code) ? Verdict::Blank : Verdict::Render;
    case CodeSpace::Gb2312Zone:
        return gb2312Verdict(code, true);
    case CodeSpace::Gb2312Index:
        return gb2312Verdict(code, false);
    case CodeSpace::Gbk:
        return gbkVerdict(code);
    case CodeSpace::Big5Full:
    case CodeSpace::Big5Common:
        return big5Verdict(code);
    }
    // Reached only for a value outside the enumerators.
    return Verdict::Skip;
}

int asciiPlace(CodeSpace space, Code code)
{
    switch (space) {
    case CodeSpace::AsciiAll:
        // In AsciiAll the place is the code itself, so 0x41 is at place 65.
        return code <= 0x7F ? code : -1;
    case CodeSpace::AsciiPrintable:
        // 0x41 is at place 0x41 - 0x20 = 33.
        return within(code, 0x20, 0x7E) ? code - 0x20 : -1;
    default:
        return -1;
    }
}

// This agrees with the zone-layout walk: leads below 0xA1 and trails 0x40..0xA0 are skipped, and
// every other visited code takes the next place. The running count of places therefore equals this
// formula.
int zonePlace(Code code)
{
    if (!inZoneRange(code))
        return -1;
    // Each zone holds 94 places, so 0xB0A1 is at (0xB0 - 0xA1) * 94 + 0 = 1410.
    return (leadOf(code) - 0xA1) * 94 + (trailOf(code) - 0xA1);
}

bool isLeadByte(std::uint8_t byte) { return within(byte, 0x81, 0xFE); }

bool isTrailByte(Charset charset, std::uint8_t byte)
{
    if (charset == Charset::Gb)
        return within(byte, 0x40, 0xFE) && byte != 0x7F;
    // BIG5 trail bytes form two ranges, with 0x7F..0xA0 between them.
    return within(byte, 0x40, 0x7E) || within(byte, 0xA1, 0xFE);
}

bool inByteRange(Charset charset, Code code)
{
    return isLeadByte(leadOf(code)) && isTrailByte(charset, trailOf(code));
}

bool inZoneRange(Code code)
{
    return within(leadOf(code), 0xA1, 0xFE) && within(trailOf(code), 0xA1, 0xFE);
}

}  // namespace fontgen
