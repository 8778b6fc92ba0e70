/*
 * Every modal dialog goes through DialogHost::current(), which returns the installed host or, when
 * none is installed, the desktop host built on Qt's standard dialogs. install keeps only a raw
 * pointer, so an installed host must stay alive until it is replaced or reset with nullptr.
 */
#include "platform/dialoghost.h"

#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace platform {

namespace {

class DesktopDialogs : public DialogHost {
public:
    Answer message(QWidget* parent, const QString& caption, const QString& text, Buttons buttons) override
    {
        QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
        // An Ok box answers Ok however it is closed.
        if (buttons == Buttons::Ok) {
            box.setStandardButtons(QMessageBox::Ok);
            box.exec();
            return Answer::Ok;
        }
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any close other than Yes, Escape included, counts as No.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }

    bool chooseFont(QWidget* parent, QFont& font) override
    {
        bool accepted = false;
        const QFont chosen = QFontDialog::getFont(&accepted, font, parent);
        // On cancel, `font` keeps the value it came in with.
        if (accepted)
            font = chosen;
        return accepted;
    }

    bool openFiles(QWidget* parent, const QString& filter, QStringList& files) override
    {
        QFileDialog dialog(parent);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilter(filter);
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // `files` changes only when the dialog is accepted.
        files = dialog.selectedFiles();
        return true;
    }

    int exec(QDialog& dialog) override { return dialog.exec(); }
};

DesktopDialogs desktopDialogs;
DialogHost* installed = nullptr;

}  // namespace

DialogHost& DialogHost::current()
{
    // With nothing installed, the static desktop host answers.
    return installed ? *installed : desktopDialogs;
}

void DialogHost::install(DialogHost* host)
{
    installed = host;
}

}  // namespace platform
