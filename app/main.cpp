#include <QApplication>

#include "app/MainU.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TFORM_MAIN FORM_MAIN;
    FORM_MAIN.show();
    return application.exec();
}
