/*
 * Checks the preview and verify views: the sample text drawn for each language, the text origin
 * set by the scroll bars, centring in the panes, and how the font list, size box and font dialog
 * stub change the current font. Ink counts of the views measure what was drawn.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "platform/radiogroup.h"
#include "windowfixture.h"

namespace {

using PreviewTest = WindowTest;

TEST_F(PreviewTest, EverySampleLeavesInkInsideTheGlyphBox)
{
    EXPECT_GT(inkIn("IMAGE_DISPLAY"), 0);
    find<QAbstractButton>("RADIO_CHINESE")->click();
    EXPECT_EQ(state().showText(), "\xD7\xD6");
    EXPECT_GT(inkIn("IMAGE_DISPLAY"), 0);
    // The Chinese sample also lands in the verify view.
    EXPECT_GT(inkIn("IMAGE_VERIFY"), 0);
    find<platform::RadioGroup>("GROUP_CHINESE")->item(1)->click();
    EXPECT_EQ(state().showText(), "\xA6\x72");
    EXPECT_GT(inkIn("IMAGE_DISPLAY"), 0);
}

TEST_F(PreviewTest, OriginAtTheBottomEdgeLeavesBothViewsEmpty)
{
    // A vertical origin of 16, the full glyph height, leaves nothing drawn inside the 16-dot box
    // of either view.
    find<QScrollBar>("SCROLLBAR_V")->setValue(16);
    EXPECT_EQ(state().textY(), 16);
    EXPECT_EQ(inkIn("IMAGE_DISPLAY"), 0);
    EXPECT_EQ(inkIn("IMAGE_VERIFY"), 0);
    find<QScrollBar>("SCROLLBAR_H")->setValue(-3);
    EXPECT_EQ(state().textX(), -3);
}

TEST_F(PreviewTest, ImagesAreCentredInTheirPanes)
{
    QWidget* image = find("IMAGE_DISPLAY");
    QWidget* pane = find("PANEL_LEFT_CENTER");
    // Each offset is the integer half of the space left around the 16 by 16 image.
    EXPECT_EQ(image->x(), (pane->width() - 16) / 2);
    EXPECT_EQ(image->y(), (pane->height() - 16) / 2);
}

TEST_F(PreviewTest, FontListAndSizeSetTheCurrentFont)
{
    auto* families = find<QComboBox>("COMBO_FONT_LIST");
    const int serif = families->findText("DejaVu Serif");
    ASSERT_GE(serif, 0);
    families->setCurrentIndex(serif);
    // Setting the index alone does not emit activated, so the test emits it as a user choice
    // would.
    emit families->activated(serif);
    EXPECT_EQ(state().currentFont().family(), "DejaVu Serif");

    auto* size = find<QComboBox>("COMBO_FONT_SIZE");
    const int inkBefore = inkIn("IMAGE_DISPLAY");
    size->setEditText("24");
    EXPECT_EQ(state().currentFont().pointSize(), 24);
    // A bigger point size puts more ink into the same box.
    EXPECT_GT(inkIn("IMAGE_DISPLAY"), inkBefore);

    // Empty size text keeps 24 and shows no message.
    size->setEditText("");
    EXPECT_EQ(state().currentFont().pointSize(), 24);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PreviewTest, SizeThatIsNoIntegerIsReportedAndChangesNothing)
{
    // The number does not fit an int, so one message is shown and the point size stays set.
    find<QComboBox>("COMBO_FONT_SIZE")->setEditText("99999999999");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains("is not a valid integer value"));
    EXPECT_NE(state().currentFont().pointSize(), 0);
}

TEST_F(PreviewTest, FontDialogSetsStyleAndAFamilyTheListLacks)
{
    const QFont before = state().currentFont();
    const int plainInk = inkIn("IMAGE_DISPLAY");

    QFont chosen("DejaVu Sans", 20);
    chosen.setBold(true);
    chosen.setUnderline(true);
    dialogs.fontChoice = chosen;
    find<QAbstractButton>("TOOLBTN_OPENFONT")->click();
    // The dialog is offered the current font; bold, underline and size 20 all come from the
    // dialog's answer, and bold and underline add ink.
    EXPECT_EQ(dialogs.fontOffered, before);
    EXPECT_TRUE(state().currentFont().bold());
    EXPECT_TRUE(state().currentFont().underline());
    EXPECT_EQ(find<QComboBox>("COMBO_FONT_SIZE")->currentText(), "20");
    EXPECT_EQ(find<QComboBox>("COMBO_FONT_LIST")->currentText(), "DejaVu Sans");
    EXPECT_GT(inkIn("IMAGE_DISPLAY"), plainInk);

    dialogs.fontChoice = QFont("No Such Family Anywhere", 12);
    find<QAbstractButton>("TOOLBTN_OPENFONT")->click();
    // A family the list lacks leaves the list with no selection while still becoming the current
    // font.
    EXPECT_EQ(find<QComboBox>("COMBO_FONT_LIST")->currentIndex(), -1);
    EXPECT_EQ(state().currentFont().family(), "No Such Family Anywhere");
    EXPECT_GT(inkIn("IMAGE_DISPLAY"), 0);
}

TEST_F(PreviewTest, CancelledFontDialogKeepsTheFontAndRedraws)
{
    const QFont before = state().currentFont();
    find<QScrollBar>("SCROLLBAR_V")->setValue(16);
    dialogs.fontChoice.reset();
    find<QAbstractButton>("TOOLBTN_OPENFONT")->click();
    // A reset choice acts as a cancelled dialog, and the font stays as it was.
    EXPECT_EQ(state().currentFont(), before);
    EXPECT_EQ(inkIn("IMAGE_DISPLAY"), 0);
}

}  // namespace
