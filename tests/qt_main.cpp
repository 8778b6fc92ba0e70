#include <QApplication>
#include <gtest/gtest.h>

// Widget tests run on the offscreen platform unless told otherwise; the
// platform must be chosen before the application exists.
namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says for every window it shows that it cannot pass
// size hints on; that says nothing about the program.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("propagateSizeHints"))
        return;
    defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[])
{
    defaultHandler = qInstallMessageHandler(quietOffscreen);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
