/*
 * Creates the application and the main window, centres the window on its screen's available area,
 * and runs the event loop.
 */
#include <QApplication>
#include <QScreen>

#include "app/MainU.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TFORM_MAIN FORM_MAIN;
    FORM_MAIN.move(FORM_MAIN.screen()->availableGeometry().center() - FORM_MAIN.rect().center());
    FORM_MAIN.show();
    return application.exec();
}
