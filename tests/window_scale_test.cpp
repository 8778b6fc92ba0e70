#include <QAbstractButton>
#include <QProcess>
#include <QTemporaryDir>

#include "tempdir.h"
#include "windowfixture.h"

namespace {

// The glyph file of a complete ASCII run in DejaVu Sans 12 pt, made in `folder`.
void makeAsciiRun(const QString& folder)
{
    ScriptedDialogs dialogs;
    TFORM_MAIN window(folder + "/");
    window.show();
    dialogs.fontChoice = QFont("DejaVu Sans", 12);
    control<QAbstractButton>(window, "TOOLBTN_OPENFONT")->click();
    control<QAbstractButton>(window, "TOOLBTN_CREATE")->click();
}

// Run by ScreenScaleTest in a child process with another scale factor.
TEST(ScreenScaleChild, MakesAnAsciiRun)
{
    const QString folder = qEnvironmentVariable("DOTFONT_SCALE_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "started only by ScreenScaleTest";
    makeAsciiRun(folder);
}

// The dots of a glyph depend on the font and the glyph size, never on how the
// desktop scales its screen.
TEST(ScreenScaleTest, GlyphBytesAreTheSameOnAScaledScreen)
{
    QTemporaryDir here;
    QTemporaryDir scaled;
    makeAsciiRun(here.path());

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", "1.25");
    environment.insert("DOTFONT_SCALE_FOLDER", scaled.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ScreenScaleChild.*"});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAll().toStdString();

    const auto expected = readBytes((here.path() + "/ASC1616").toStdString());
    ASSERT_EQ(expected.size(), 128u * 32);
    EXPECT_EQ(readBytes((scaled.path() + "/ASC1616").toStdString()), expected);
}

}  // namespace
