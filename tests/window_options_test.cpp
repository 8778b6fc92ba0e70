/*
 * Checks how the main window's option controls react to each other. It covers which controls each
 * language and charset enables, how the linked width and height set view sizes, scroll ranges and
 * glyph byte counts, and which keys the numeric fields accept. Options are set by clicking named
 * widgets or typing into edits. Results are read from widget state, the window state and status
 * panel 5.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "platform/radiogroup.h"
#include "platform/updown.h"
#include "windowfixture.h"

namespace {

// One option combination and the enabled state it must leave on seven controls, in the order named
// in the comment on enabled.
struct OptionRow {
    const char* name;
    const char* language;  // the radio to check
    int chinese;           // GROUP_CHINESE item
    int gb;                // GROUP_GB item
    // enabled: SPBTN_USER, GROUP_ASCII, GROUP_CHINESE, GROUP_GB, GROUP_BIG5, RADIO_ZONE, RADIO_INDEX
    bool enabled[7];
    // Checked only when true; a false value checks nothing.
    bool indexChecked;
};

const OptionRow kRows[] = {
    {"Ascii", "RADIO_ASCII", 0, 0, {false, true, false, false, false, false, false}, false},
    {"ChineseGb2312", "RADIO_CHINESE", 0, 0, {false, false, true, true, false, true, true}, false},
    {"ChineseGbk", "RADIO_CHINESE", 0, 1, {false, false, true, true, false, false, true}, true},
    {"ChineseBig5", "RADIO_CHINESE", 1, 0, {false, false, true, false, true, false, true}, true},
    {"UserGb", "RADIO_CHINESEU", 0, 0, {true, false, true, true, false, false, true}, true},
    {"UserBig5", "RADIO_CHINESEU", 1, 1, {true, false, true, false, true, false, true}, true},
};

class OptionRuleTest : public WindowTest, public testing::WithParamInterface<OptionRow> {};

TEST_P(OptionRuleTest, EnablesExactlyTheControlsOfItsRow)
{
    const OptionRow& row = GetParam();
    // Start from another language so the chosen radio's handler runs.
    find<QAbstractButton>(row.language == std::string("RADIO_CHINESE") ? "RADIO_CHINESEU" : "RADIO_CHINESE")->click();
    find<QAbstractButton>(row.language)->click();
    // Compares widget pointers. Charset groups are clicked only for the two Chinese languages, and
    // GROUP_GB only when GB is chosen, so the Big5 rows leave GROUP_BIG5 as it is.
    if (find(row.language) != find("RADIO_ASCII")) {
        find<platform::RadioGroup>("GROUP_CHINESE")->item(row.chinese)->click();
        if (row.chinese == 0)
            find<platform::RadioGroup>("GROUP_GB")->item(row.gb)->click();
    }

    const char* names[] = {"SPBTN_USER", "GROUP_ASCII", "GROUP_CHINESE", "GROUP_GB",
                           "GROUP_BIG5", "RADIO_ZONE",  "RADIO_INDEX"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(find(names[i])->isEnabled(), row.enabled[i]) << names[i];
    if (row.indexChecked)
        EXPECT_TRUE(find<QAbstractButton>("RADIO_INDEX")->isChecked());

    // Each language or charset puts its own sample into the preview text.
    const std::string sample = row.language == std::string("RADIO_ASCII") ? "W"
                               : row.chinese == 0                         ? "\xD7\xD6"
                                                                          : "\xA6\x72";
    EXPECT_EQ(state().showText(), sample);
}

INSTANTIATE_TEST_SUITE_P(Rows, OptionRuleTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<OptionRow>& info) { return info.param.name; });

using OptionTest = WindowTest;

TEST_F(OptionTest, IndexStaysCheckedWhenGbkGoesBackToGb2312)
{
    find<QAbstractButton>("RADIO_CHINESE")->click();
    // GB2312 starts in zone layout; GBK checks RADIO_INDEX, and going back to GB2312 re-enables
    // RADIO_ZONE without checking it again.
    EXPECT_TRUE(find<QAbstractButton>("RADIO_ZONE")->isChecked());
    find<platform::RadioGroup>("GROUP_GB")->item(1)->click();
    EXPECT_TRUE(find<QAbstractButton>("RADIO_INDEX")->isChecked());
    find<platform::RadioGroup>("GROUP_GB")->item(0)->click();
    EXPECT_TRUE(find("RADIO_ZONE")->isEnabled());
    EXPECT_TRUE(find<QAbstractButton>("RADIO_INDEX")->isChecked());
}

TEST_F(OptionTest, LinkedHeightSetsBothDimensions)
{
    auto* height = find<QLineEdit>("EDIT_HEIGHT");
    height->clear();
    // Typing goes through the edit's own key handling, so with the link on the width follows.
    QTest::keyClicks(height, "24");
    EXPECT_EQ(find<QLineEdit>("EDIT_WIDE")->text(), "24");
    EXPECT_EQ(find("IMAGE_DISPLAY")->size(), QSize(24, 24));
    EXPECT_EQ(find("IMAGE_VERIFY")->size(), QSize(24, 24));
    // Scroll ranges run from minus the size to the size, and the origin returns to 0.
    for (const char* name : {"SCROLLBAR_H", "SCROLLBAR_V"}) {
        EXPECT_EQ(find<QScrollBar>(name)->minimum(), -24);
        EXPECT_EQ(find<QScrollBar>(name)->maximum(), 24);
        EXPECT_EQ(find<QScrollBar>(name)->value(), 0);
    }
    // 24 rows of 3 bytes each, with 24 dots rounded up to whole bytes, give 72, which panel 5 also
    // shows.
    EXPECT_EQ(state().glyphBytes(), 72);
    EXPECT_EQ(panel(5), "72");
}

TEST_F(OptionTest, UnlinkedWidthLeavesTheHeight)
{
    find<QAbstractButton>("TOOLBTN_LINK")->click();
    EXPECT_FALSE(state().linkFlag());
    find<QLineEdit>("EDIT_WIDE")->setText("12");
    EXPECT_EQ(find<platform::UpDown>("UPDOWN_HEIGHT")->position(), 16);
    // Width 12 needs 2 bytes a row and the height stays 16, so a glyph is still 16 * 2 = 32 bytes.
    EXPECT_EQ(state().rowBytes(), 2);
    EXPECT_EQ(state().glyphBytes(), 32);
    EXPECT_EQ(find("IMAGE_DISPLAY")->size(), QSize(12, 16));

    // Turning the link on again does not make them equal; the next change does.
    find<QAbstractButton>("TOOLBTN_LINK")->click();
    EXPECT_EQ(find<platform::UpDown>("UPDOWN_WIDE")->position(), 12);
    find<QLineEdit>("EDIT_HEIGHT")->setText("20");
    EXPECT_EQ(find<platform::UpDown>("UPDOWN_WIDE")->position(), 20);
}

TEST_F(OptionTest, TextOutsideTheRangeKeepsTheGeometryButResetsTheOrigin)
{
    auto* height = find<QLineEdit>("EDIT_HEIGHT");
    find<QScrollBar>("SCROLLBAR_V")->setValue(5);
    EXPECT_EQ(state().textY(), 5);

    height->clear();  // an empty edit changes nothing
    EXPECT_EQ(state().textY(), 5);
    EXPECT_EQ(state().glyphBytes(), 32);

    // 0 and 201 fall outside the accepted sizes (200 is accepted below). The text stays, but the
    // size and byte count keep 16 and 32, while the vertical origin returns to 0.
    for (const char* text : {"0", "201"}) {
        height->setText(text);
        EXPECT_EQ(height->text(), text);
        EXPECT_EQ(find<platform::UpDown>("UPDOWN_HEIGHT")->position(), 16) << text;
        EXPECT_EQ(state().glyphBytes(), 32) << text;
        EXPECT_EQ(state().textY(), 0) << text;
    }
}

TEST_F(OptionTest, GlyphBytesFollowTheWidthInWholeBytes)
{
    find<QAbstractButton>("TOOLBTN_LINK")->click();
    // Row bytes are the width rounded up to whole bytes, (width + 7) / 8, so 9 gives 2 and 200
    // gives 25; glyph bytes are the 16 rows times that.
    const std::pair<int, int> cases[] = {{1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {200, 25}};
    for (const auto& [width, row] : cases) {
        find<QLineEdit>("EDIT_WIDE")->setText(QString::number(width));
        EXPECT_EQ(state().rowBytes(), row) << width;
        EXPECT_EQ(state().glyphBytes(), 16 * row) << width;
    }
    find<QLineEdit>("EDIT_HEIGHT")->setText("200");
    // 200 rows of 25 bytes give 5000 in panel 5.
    EXPECT_EQ(panel(5), "5000");
}

TEST_F(OptionTest, NumericFieldsTakeOnlyDigitsAndBackspace)
{
    for (const char* name : {"EDIT_HEIGHT", "EDIT_WIDE"}) {
        auto* edit = find<QLineEdit>(name);
        edit->setText("1");
        // Letters, signs, spaces and the dot are dropped, so only 2 joins the 1.
        QTest::keyClicks(edit, "a- +2.x");
        EXPECT_EQ(edit->text(), "12") << name;
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), "1") << name;
    }
    QLineEdit* size = find<QComboBox>("COMBO_FONT_SIZE")->lineEdit();
    size->clear();
    QTest::keyClicks(size, "1x4");
    EXPECT_EQ(size->text(), "14");

    // Text committed by an input method is filtered the same way, so 2a0 adds 20.
    QInputMethodEvent committed;
    committed.setCommitString("2a0");
    QCoreApplication::sendEvent(size, &committed);
    EXPECT_EQ(size->text(), "1420");
}

TEST_F(OptionTest, TabStillMovesTheFocusOnFromANumericField)
{
    auto* height = find<QLineEdit>("EDIT_HEIGHT");
    window->activateWindow();
    height->setFocus();
    // The key filter must leave Tab to the widget so focus moves on.
    QTest::keyClick(height, Qt::Key_Tab);
    EXPECT_FALSE(height->hasFocus());
}

TEST_F(OptionTest, CheckFontIsUsableOnlyWithTheViewAndKeepsItsMark)
{
    auto* view = find<QCheckBox>("CHECK_VIEW");
    auto* check = find<QCheckBox>("CHECK_FONT");
    // Turning the view off disables CHECK_FONT but keeps its mark, so turning the view on again
    // restores the earlier choice.
    check->setChecked(true);
    view->click();
    EXPECT_FALSE(check->isEnabled());
    EXPECT_TRUE(check->isChecked());
    view->click();
    EXPECT_TRUE(check->isEnabled());
    EXPECT_TRUE(check->isChecked());
}

TEST_F(OptionTest, ModifyWordEnablesFontBitsWhileItHoldsText)
{
    auto* word = find<QLineEdit>("EDIT_TEST_WORD");
    // SPBTN_MODIFY follows whether the word edit holds text; clearing it also disables
    // TOOLBTN_TEST.
    QTest::keyClicks(word, "A");
    EXPECT_TRUE(find("SPBTN_MODIFY")->isEnabled());
    word->clear();
    EXPECT_FALSE(find("SPBTN_MODIFY")->isEnabled());
    EXPECT_FALSE(find("TOOLBTN_TEST")->isEnabled());
}

}  // namespace
