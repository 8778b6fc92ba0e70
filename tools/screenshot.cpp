// Shows the main window and saves a picture of the screen it is on, for the
// README: `xvfb-run -a -s "-screen 0 800x600x24" dotfont_screenshot out.png`.
#include <QApplication>
#include <QDir>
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
    QTimer::singleShot(800, [&] {
        const QPixmap shot = window.screen()->grabWindow(0, 0, 0, window.frameGeometry().width(),
                                                         window.frameGeometry().height());
        shot.save(QString::fromLocal8Bit(argv[1]));
        application.quit();
    });
    return application.exec();
}
