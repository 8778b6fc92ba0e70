/*
 * Answers each box at once: a message records its text, the font dialog hands back fontChoice, and
 * the file and program dialogs report a cancel.
 */
#include "benchdialogs.h"

#include <QDialog>

BenchDialogs::Answer BenchDialogs::message(QWidget*, const QString&, const QString& text, Buttons buttons)
{
    lastMessage = text;
    // Any Buttons other than Ok gets Yes.
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
}

bool BenchDialogs::chooseFont(QWidget*, QFont& font)
{
    font = fontChoice;
    return true;
}

bool BenchDialogs::openFiles(QWidget*, const QString&, QStringList&)
{
    return false;
}

int BenchDialogs::exec(QDialog&)
{
    return QDialog::Rejected;
}
