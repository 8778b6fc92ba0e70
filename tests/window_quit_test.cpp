#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include "tempdir.h"
#include "windowfixture.h"

namespace {

// Run by ApplicationEndTest in a child process: the application's own event
// loop, a run started from it, and the window closed at the third glyph.
TEST(ApplicationEndChild, ClosesTheWindowDuringARun)
{
    const QString folder = qEnvironmentVariable("DOTFONT_QUIT_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "started only by ApplicationEndTest";
    ScriptedDialogs dialogs;
    TFORM_MAIN window(folder + "/");
    window.show();
    control<QCheckBox>(window, "CHECK_FONT")->setChecked(true);
    dialogs.answers.assign(100, platform::DialogHost::Answer::No);
    dialogs.whileAsked = [&](int asked) {
        if (asked == 3)
            window.close();
    };
    QTimer::singleShot(0, control<QAbstractButton>(window, "TOOLBTN_CREATE"), &QAbstractButton::click);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(dialogs.questions, 3);  // no message box after the run
}

TEST(ApplicationEndTest, ClosingTheWindowDuringARunEndsTheApplicationAndKeepsTheFile)
{
    QTemporaryDir folder;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DOTFONT_QUIT_FOLDER", folder.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ApplicationEndChild.*"});
    ASSERT_TRUE(child.waitForFinished(60000)) << "the application did not end";
    ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    // All Code: the 32 blank controls, then the three glyphs rendered.
    EXPECT_EQ(readBytes((folder.path() + "/ASC1616").toStdString()).size(), 35u * 32);
}

}  // namespace
