#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace platform {

// The one way the program shows modal boxes and dialogs: message boxes, the
// font dialog, the open-file dialog and its own dialogs. Tests install a host
// that answers them.
class DialogHost {
public:
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~DialogHost() = default;

    // A modal box without an icon; for YesNo, Yes is the default button.
    virtual Answer message(QWidget* parent, const QString& caption, const QString& text, Buttons buttons) = 0;
    // Opens on `font`; on acceptance `font` is the chosen font and true is returned.
    virtual bool chooseFont(QWidget* parent, QFont& font) = 0;
    // Several existing files; filter as in QFileDialog ("Text (*.txt);;All (*)").
    virtual bool openFiles(QWidget* parent, const QString& filter, QStringList& files) = 0;
    // Shows one of the program's own dialogs modally; returns its result.
    virtual int exec(QDialog& dialog) = 0;

    static DialogHost& current();
    // nullptr puts the real dialogs back.
    static void install(DialogHost* host);
};

}  // namespace platform
