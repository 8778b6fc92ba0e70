/*
 * Answers the program's boxes and dialogs from fields a test sets beforehand, and records what
 * each box said and what each dialog was offered.
 */
#include "scripteddialogs.h"

#include <QDialog>

ScriptedDialogs::Answer ScriptedDialogs::message(QWidget*, const QString& caption, const QString& text, Buttons buttons)
{
    shown.push_back({caption, text});
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // Boxes other than Ok-only count as questions; whileAsked runs before the answer is taken, and
    // an empty answers queue gives Yes.
    ++questions;
    if (whileAsked)
        whileAsked(questions);
    if (answers.empty())
        return Answer::Yes;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedDialogs::chooseFont(QWidget*, QFont& font)
{
    fontOffered = font;
    if (!fontChoice)
        return false;
    font = *fontChoice;
    return true;
}

bool ScriptedDialogs::openFiles(QWidget*, const QString& filter, QStringList& files)
{
    lastFilter = filter;
    if (!fileChoice)
        return false;
    files = *fileChoice;
    return true;
}

int ScriptedDialogs::exec(QDialog& dialog)
{
    if (whileDialog)
        whileDialog(dialog);
    // Every program dialog counts as accepted once whileDialog has had its turn.
    return QDialog::Accepted;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList all;
    for (const Shown& box : shown)
        all << box.text;
    return all;
}
