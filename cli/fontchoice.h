#pragma once

#include <QFont>
#include <ostream>
#include <string>

#include "cli/arguments.h"

namespace cli {

struct ChosenFont {
    QFont font;               // as the window holds it after the same choice in its font dialog
    std::string description;  // the family drawn with and the size, for the summary
};

// The font of --font / --font-file and the style options; with a font file,
// the file's own face even when its family is installed in other styles. A
// family that is not installed (or not in the font file), or a file's face
// that Qt does not draw, is a Failure unless fallback is allowed; then the
// font Qt draws with instead is named on `err`.
ChosenFont chooseFont(const FontChoice& choice, std::ostream& err);

}  // namespace cli
