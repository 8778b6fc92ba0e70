#pragma once

#include <QFont>

namespace platform {

// The hinting the installed font's fontconfig settings ask for at `pixelSize`:
// none where they turn hinting off, full otherwise (aliased glyphs know no
// lighter kind). Asked of fontconfig itself, so that the answer does not
// change with the screen's scale as Qt's own default does.
QFont::HintingPreference configuredHinting(const QString& family, int pixelSize);

}  // namespace platform
