#include "cli/fontchoice.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QStringList>

#include "cli/failure.h"
#include "cli/readablefile.h"

namespace cli {

namespace {

// The spelling of `family` in `families`, matched as the window's font list
// matches typed text: without regard to case. Empty when it is not there.
QString findFamily(const QStringList& families, const std::string& family)
{
    const QString wanted = QString::fromStdString(family);
    for (const QString& candidate : families)
        if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

// Loads a font file for this process only; its families, in the file's order.
QStringList loadFontFile(const std::string& path)
{
    openReadable(path, "font file ");
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw Failure{"cannot load font file " + path + ": not a TrueType, OpenType or collection file"};
    return families;
}

QString familyOf(const FontChoice& choice)
{
    if (!choice.fontFile.empty()) {
        const QStringList families = loadFontFile(choice.fontFile);
        if (choice.family.empty())
            return families.front();
        const QString found = findFamily(families, choice.family);
        if (!found.isEmpty())
            return found;
        if (!choice.allowFallback)
            throw Failure{"font file " + choice.fontFile + " has no family \"" + choice.family + "\"; it has \"" +
                          families.join("\", \"").toStdString() + "\""};
        return QString::fromStdString(choice.family);
    }
    const QString found = findFamily(QFontDatabase::families(), choice.family);
    if (!found.isEmpty())
        return found;
    if (!choice.allowFallback)
        throw Failure{"font \"" + choice.family + "\" is not installed (--allow-fallback draws with another font)"};
    return QString::fromStdString(choice.family);
}

}  // namespace

ChosenFont chooseFont(const FontChoice& choice, std::ostream& err)
{
    const QString family = familyOf(choice);
    ChosenFont chosen;
    if (choice.points > 0) {
        chosen.font = QFont(family, choice.points);
    } else {
        chosen.font = QFont(family);
        chosen.font.setPixelSize(choice.pixels);
    }
    // A font file's face is asked for by its style name, which Qt matches
    // before weight and slant: otherwise the family's installed regular face
    // would be drawn. --bold and --italic then thicken or slant that face.
    // QRawFont reads the first face of a collection only; another family of
    // a collection is asked for by its family alone.
    const QRawFont face = choice.fontFile.empty() ? QRawFont() : QRawFont(QString::fromStdString(choice.fontFile), 16);
    const bool fileFace = face.isValid() && face.familyName().compare(family, Qt::CaseInsensitive) == 0;
    if (fileFace) {
        chosen.font.setStyleName(face.styleName());
        chosen.font.setWeight(static_cast<QFont::Weight>(face.weight()));
        chosen.font.setStyle(face.style());
    }
    // Only what was asked for is set, as a font dialog leaves the rest to the defaults.
    if (choice.bold)
        chosen.font.setBold(true);
    if (choice.italic)
        chosen.font.setItalic(true);
    if (choice.underline)
        chosen.font.setUnderline(true);
    if (choice.strikeout)
        chosen.font.setStrikeOut(true);

    // Qt names the face it really draws with: another family or, for a font
    // file, another style than asked for is a fallback.
    const QFontInfo drawn(chosen.font);
    const QString drawnWith = drawn.family();
    if (drawnWith.compare(family, Qt::CaseInsensitive) != 0) {
        err << "dotfont-cli: warning: font \"" << family.toStdString() << "\" is not available; drawing with \""
            << drawnWith.toStdString() << "\"\n";
    } else if (fileFace && drawn.styleName() != face.styleName()) {
        const std::string instead = "font file " + choice.fontFile + ": its face \"" +
                                    face.styleName().toStdString() + "\" is not drawn, but \"" +
                                    drawn.styleName().toStdString() + "\" of \"" + drawnWith.toStdString() + "\"";
        if (!choice.allowFallback)
            throw Failure{instead + " (--allow-fallback draws with it)"};
        err << "dotfont-cli: warning: " << instead << '\n';
    }
    const QString size = choice.points > 0 ? QString("%1 pt").arg(choice.points) : QString("%1 px").arg(choice.pixels);
    chosen.description = QString("\"%1\" %2").arg(drawnWith, size).toStdString();
    return chosen;
}

}  // namespace cli
