/*
 * Checks the main window as it stands right after construction, before any input: its derived
 * glyph geometry, its state flags, which commands are enabled, its captions and default choices,
 * the status panels, the About box and Exit. StartTest is WindowTest itself, so each test gets a
 * fresh shown window in a temporary folder and reads private state through MainWindowAccess.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "platform/radiogroup.h"
#include "app/AboutU.h"
#include "windowfixture.h"

namespace {

using StartTest = WindowTest;

TEST_F(StartTest, GeometryIsThatOfSixteenBySixteenBeforeAnyInput)
{
    EXPECT_EQ(state().showText(), "W");
    // 16 dots wide gives 16 / 8 = 2 bytes a row, and 2 * 16 rows = 32 bytes a glyph, the value
    // panel 5 shows.
    EXPECT_EQ(state().rowBytes(), 2);
    EXPECT_EQ(state().glyphBytes(), 32);
    EXPECT_EQ(panel(5), "32");
    for (const char* image : {"IMAGE_DISPLAY", "IMAGE_VERIFY"})
        EXPECT_EQ(find(image)->size(), QSize(16, 16)) << image;
    for (const char* name : {"SCROLLBAR_H", "SCROLLBAR_V"}) {
        auto* bar = find<QScrollBar>(name);
        // The scroll bars reach one glyph size, 16, either way from 0.
        EXPECT_EQ(bar->minimum(), -16) << name;
        EXPECT_EQ(bar->maximum(), 16) << name;
        EXPECT_EQ(bar->value(), 0) << name;
    }
    EXPECT_EQ(find<QLineEdit>("EDIT_HEIGHT")->text(), "16");
    EXPECT_EQ(find<QLineEdit>("EDIT_WIDE")->text(), "16");
    // The sample text "W" puts ink into both views before any run.
    EXPECT_GT(inkIn("IMAGE_DISPLAY"), 0);
    EXPECT_GT(inkIn("IMAGE_VERIFY"), 0);
}

TEST_F(StartTest, FlagsFieldsAndCommandsStartAsTheWindowPromises)
{
    // The fixture passes the folder with a trailing '/'.
    EXPECT_TRUE(state().workPath().endsWith('/'));
    EXPECT_TRUE(state().sampleFlag());
    // The flag starts true; a finished run sets it false, as the run tests check.
    EXPECT_TRUE(state().cancelFlag());
    EXPECT_TRUE(state().aliveFlag());
    EXPECT_TRUE(state().linkFlag());
    EXPECT_TRUE(state().userFiles().isEmpty());
    for (const char* name : {"TOOLBTN_TEST", "TOOLBTN_CANCEL", "SPBTN_USER", "SPBTN_MODIFY", "GROUP_CHINESE",
                             "GROUP_GB", "GROUP_BIG5", "RADIO_ZONE", "RADIO_INDEX"})
        EXPECT_FALSE(find(name)->isEnabled()) << name;
    for (const char* name : {"TOOLBTN_CREATE", "TOOLBTN_ABOUT", "TOOLBTN_EXIT", "TOOLBTN_OPENFONT", "GROUP_ASCII",
                             "EDIT_TEST_WORD", "CHECK_VIEW", "CHECK_FONT"})
        EXPECT_TRUE(find(name)->isEnabled()) << name;
    // The progress bar stays hidden until there is something to show.
    EXPECT_FALSE(find("PGB_USER")->isVisible());
}

TEST_F(StartTest, ControlsCarryTheirCaptionsAndItems)
{
    const std::pair<const char*, const char*> captions[] = {
        {"TOOLBTN_CREATE", "Create Font"}, {"TOOLBTN_TEST", "Modify Font"},   {"TOOLBTN_CANCEL", "Cancel Create"},
        {"TOOLBTN_ABOUT", "About"},        {"TOOLBTN_EXIT", "Exit"},          {"TOOLBTN_OPENFONT", "TTF"},
        {"RADIO_ASCII", "ASCII"},          {"RADIO_CHINESE", "CHINESE"},      {"RADIO_CHINESEU", "CHINESE USER"},
        {"SPBTN_USER", "Font file"},       {"RADIO_ZONE", "ZONE*BIT"},        {"RADIO_INDEX", "INDEX"},
        {"SPBTN_MODIFY", "Font Bits"},     {"CHECK_VIEW", "View bitmap font"}, {"CHECK_FONT", "Check bitmap font"},
    };
    for (const auto& [name, caption] : captions) {
        auto* button = find<QAbstractButton>(name);
        // ASSERT returns from the test, so a missing control is never dereferenced.
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), caption) << name;
    }
    EXPECT_TRUE(find<QAbstractButton>("RADIO_ASCII")->isChecked());
    EXPECT_TRUE(find<QAbstractButton>("RADIO_ZONE")->isChecked());
    EXPECT_TRUE(find<QAbstractButton>("CHECK_VIEW")->isChecked());
    EXPECT_FALSE(find<QAbstractButton>("CHECK_FONT")->isChecked());
    EXPECT_EQ(window->windowTitle(), "Create bitmap font");

    // Each entry holds a group, the captions of its two items, and its default item.
    const std::tuple<const char*, const char*, const char*, int> groups[] = {
        {"GROUP_ASCII", "Only Word", "All Code", 1},
        {"GROUP_CHINESE", "GB", "BIG5", 0},
        {"GROUP_GB", "GB2312", "GBK", 0},
        {"GROUP_BIG5", "CNS11643", "Normal Word", 1},
    };
    for (const auto& [name, first, second, index] : groups) {
        auto* group = find<platform::RadioGroup>(name);
        EXPECT_EQ(group->item(0)->text(), first) << name;
        EXPECT_EQ(group->item(1)->text(), second) << name;
        EXPECT_EQ(group->itemIndex(), index) << name;
    }

    auto* sizes = find<QComboBox>("COMBO_FONT_SIZE");
    // Twenty sizes from 8 to 72; the current size and family (compared ignoring case) follow the
    // font the display canvas holds.
    EXPECT_EQ(sizes->count(), 20);
    EXPECT_EQ(sizes->itemText(0), "8");
    EXPECT_EQ(sizes->itemText(19), "72");
    EXPECT_EQ(sizes->currentText(), QString::number(state().currentFont().pointSize()));
    auto* families = find<QComboBox>("COMBO_FONT_LIST");
    EXPECT_GT(families->count(), 0);
    EXPECT_EQ(families->currentText().toLower(), state().currentFont().family().toLower());
    EXPECT_EQ(find<QComboBox>("COMBO_TTF_TYPE")->currentText(), "Standard");

    const char* labels[] = {"Create number", "Process number", "Bitmap font bytes", "User Font"};
    // Even panels hold the labels and odd panels the values; only panel 5 has a value at start,
    // the 32 bytes.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(panel(2 * i), labels[i]);
    for (int odd : {1, 3, 7})
        EXPECT_EQ(panel(odd), "");
}

TEST_F(StartTest, AboutBoxShowsVersionAndContact)
{
    QString title;
    QStringList texts;
    // The hook runs while the modal box is open, so its title and labels are read before it
    // closes.
    dialogs.whileDialog = [&](QDialog& dialog) {
        title = dialog.windowTitle();
        for (QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
    };
    find<QAbstractButton>("TOOLBTN_ABOUT")->click();
    EXPECT_EQ(title, "ABOUT...");
    EXPECT_TRUE(texts.contains("Ver:1.10"));
    EXPECT_TRUE(texts.contains(TFORM_ABOUT::contactAddress()));
}

TEST_F(StartTest, ExitClosesTheWindowAndClearsTheAliveFlag)
{
    // Exit hides the window and clears the alive flag, as closing does during a run.
    find<QAbstractButton>("TOOLBTN_EXIT")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(state().aliveFlag());
}

}  // namespace
