#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/dialoghost.h"

// Answers the window's boxes and dialogs in a test, and remembers what they
// said. Installed for its lifetime.
class ScriptedDialogs : public platform::DialogHost {
public:
    struct Shown {
        QString caption;
        QString text;
    };

    ScriptedDialogs() { install(this); }
    ~ScriptedDialogs() override { install(nullptr); }

    Answer message(QWidget* parent, const QString& caption, const QString& text, Buttons buttons) override;
    bool chooseFont(QWidget* parent, QFont& font) override;
    bool openFiles(QWidget* parent, const QString& filter, QStringList& files) override;
    int exec(QDialog& dialog) override;

    // Yes/No answers in order; when they run out, Yes.
    std::deque<Answer> answers;
    // Called while a Yes/No box is open, before it is answered, with the
    // number of such boxes so far (from 1).
    std::function<void(int)> whileAsked;
    // Called while one of the program's own dialogs is open.
    std::function<void(QDialog&)> whileDialog;
    std::optional<QFont> fontChoice;  // none: the font dialog is cancelled
    std::optional<QStringList> fileChoice;  // none: the open dialog is cancelled
    QString lastFilter;
    QFont fontOffered;

    std::vector<Shown> shown;
    int questions = 0;

    QStringList texts() const;
};
