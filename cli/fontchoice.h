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

// The font of --font / --font-file and the style options. A family that is
// not installed (or not in the font file) is a Failure unless fallback is
// allowed; then the family Qt draws with instead is named on `err`.
ChosenFont chooseFont(const FontChoice& choice, std::ostream& err);

}  // namespace cli
