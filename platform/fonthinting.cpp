/*
 * Asks fontconfig what hinting its rules give a family at a pixel size. It builds a pattern,
 * applies the configuration and default substitutions the same way font matching does, matches the
 * pattern and reads FC_HINTING and FC_HINT_STYLE from the match.
 */
#include "platform/fonthinting.h"

#include <fontconfig/fontconfig.h>

namespace platform {

QFont::HintingPreference configuredHinting(const QString& family, int pixelSize)
{
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    // When no font matches or a property is absent, these defaults of hinting on and full style
    // lead to full hinting.
    FcBool hinting = FcTrue;
    int style = FC_HINT_FULL;
    if (match) {
        FcPatternGetBool(match, FC_HINTING, 0, &hinting);
        FcPatternGetInteger(match, FC_HINT_STYLE, 0, &style);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    // Only hinting turned off or hintnone gives no hinting; the slight and medium styles map to
    // full hinting.
    return hinting && style != FC_HINT_NONE ? QFont::PreferFullHinting : QFont::PreferNoHinting;
}

}  // namespace platform
