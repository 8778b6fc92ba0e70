#pragma once

#include <QFont>
#include <QString>

#include "platform/dialoghost.h"

// Answers every box a benchmark run meets at once: Ok or Yes to messages, the
// font it holds to the font dialog, a cancel to the file dialog and to the
// program's own dialogs. Installed for its lifetime.
class BenchDialogs : public platform::DialogHost {
public:
    BenchDialogs() { install(this); }
    ~BenchDialogs() override { install(nullptr); }
    BenchDialogs(const BenchDialogs&) = delete;
    BenchDialogs& operator=(const BenchDialogs&) = delete;

    Answer message(QWidget* parent, const QString& caption, const QString& text, Buttons buttons) override;
    bool chooseFont(QWidget* parent, QFont& font) override;
    bool openFiles(QWidget* parent, const QString& filter, QStringList& files) override;
    int exec(QDialog& dialog) override;

    QFont fontChoice;
    QString lastMessage;  // the text of the last message box, to tell how a run ended
};
