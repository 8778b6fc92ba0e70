/*
 * Runs the main window in a temporary folder and drives it by clicking controls found by object
 * name, with BenchDialogs answering every box. create times one Create Font click, since the whole
 * run happens inside that click, and reads the result back from the status bar and the last
 * message.
 */
#include "benchwindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <stdexcept>

#include "platform/imageview.h"
#include "platform/radiogroup.h"
#include "platform/statuspanels.h"
#include "timing.h"

BenchWindow::BenchWindow()
{
    // An invalid temporary folder throws before the window exists, so no run can write outside it.
    if (!folder_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    window_ = std::make_unique<TFORM_MAIN>(folder_.path() + "/");
    window_->show();
    // Lets the newly shown window handle its pending events before the first click.
    QCoreApplication::processEvents();
}

QString BenchWindow::chooseFont(const QFont& font)
{
    dialogs_.fontChoice = font;
    click("TOOLBTN_OPENFONT");
    // Reports the family the display's font really resolves to, so a missing family shows up as a
    // different name.
    return QFontInfo(platform::glyphFont(find<platform::ImageView>("IMAGE_DISPLAY")->canvas().font())).family();
}

void BenchWindow::setGlyphSize(int height, int width)
{
    find<QLineEdit>("EDIT_HEIGHT")->setText(QString::number(height));
    find<QLineEdit>("EDIT_WIDE")->setText(QString::number(width));
}

void BenchWindow::chooseAscii(int item)
{
    click("RADIO_ASCII");
    find<platform::RadioGroup>("GROUP_ASCII")->item(item)->click();
}

void BenchWindow::chooseGb(int gbItem, bool index)
{
    click("RADIO_CHINESE");
    find<platform::RadioGroup>("GROUP_CHINESE")->item(0)->click();
    find<platform::RadioGroup>("GROUP_GB")->item(gbItem)->click();
    click(index ? "RADIO_INDEX" : "RADIO_ZONE");
}

void BenchWindow::setVerifyView(bool on)
{
    auto* view = find<QCheckBox>("CHECK_VIEW");
    // Clicks only on a change of state, so CHECK_VIEWClick runs and CHECK_FONT follows the view.
    if (view->isChecked() != on)
        view->click();
}

BenchWindow::Run BenchWindow::create()
{
    dialogs_.lastMessage.clear();
    const Stopwatch watch;
    click("TOOLBTN_CREATE");
    Run run;
    run.seconds = watch.seconds();
    run.places = find<platform::StatusPanels>("STATUSBAR_MAIN")->panelText(1).toInt();
    // Only the exact finish text counts as finished; a cancel, an error or no message at all gives
    // false.
    run.finished = dialogs_.lastMessage == "Create bitmap font finish!";
    return run;
}

void BenchWindow::click(const char* name)
{
    find<QAbstractButton>(name)->click();
}
