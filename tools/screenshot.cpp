// Shows the main window as the README pictures it (CHINESE, 24 x 24 dots,
// WenQuanYi Zen Hei at 18 pt) and saves a picture of the screen it is on:
// `xvfb-run -a -s "-screen 0 800x600x24" dotfont_screenshot docs/window.png`.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "app/MainU.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    TFORM_MAIN window(QDir::tempPath());
    window.move(0, 0);
    window.show();
    window.findChild<QAbstractButton*>("RADIO_CHINESE")->click();
    auto* families = window.findChild<QComboBox*>("COMBO_FONT_LIST");
    const int family = families->findText("WenQuanYi Zen Hei");
    if (family >= 0) {
        families->setCurrentIndex(family);
        emit families->activated(family);
    }
    window.findChild<QComboBox*>("COMBO_FONT_SIZE")->setEditText("18");
    window.findChild<QLineEdit*>("EDIT_HEIGHT")->setText("24");
    QTimer::singleShot(800, [&] {
        const QPixmap shot = window.screen()->grabWindow(0, 0, 0, window.frameGeometry().width(),
                                                         window.frameGeometry().height());
        shot.save(QString::fromLocal8Bit(argv[1]));
        application.quit();
    });
    return application.exec();
}
