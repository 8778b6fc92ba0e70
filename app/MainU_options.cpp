// The rules that tie the option controls together: language and code space,
// layout, glyph size with the height-width link, and the digit filter.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "app/MainU.h"
#include "app/icons.h"
#include "platform/imageview.h"
#include "platform/radiogroup.h"
#include "platform/updown.h"

void TFORM_MAIN::EndModifySession()
{
    TOOLBTN_TEST->setEnabled(false);
    SAMPLE_FLAG = true;
}

void TFORM_MAIN::RADIO_ASCIIClick()
{
    SPBTN_USER->setEnabled(false);
    GROUP_ASCII->setEnabled(true);
    for (QWidget* control : std::initializer_list<QWidget*>{GROUP_CHINESE, GROUP_GB, GROUP_BIG5, RADIO_ZONE, RADIO_INDEX})
        control->setEnabled(false);
    EndModifySession();
    DrawPreview();
}

void TFORM_MAIN::RADIO_CHINESEClick()
{
    SPBTN_USER->setEnabled(false);
    GROUP_ASCII->setEnabled(false);
    GROUP_CHINESE->setEnabled(true);
    GROUP_CHINESEClick();
}

void TFORM_MAIN::RADIO_CHINESEUClick()
{
    SPBTN_USER->setEnabled(true);
    GROUP_ASCII->setEnabled(false);
    GROUP_CHINESE->setEnabled(true);
    GROUP_CHINESEClick();
}

void TFORM_MAIN::GROUP_CHINESEClick()
{
    const bool gb = GROUP_CHINESE->itemIndex() == 0;
    GROUP_GB->setEnabled(gb);
    GROUP_BIG5->setEnabled(!gb);
    UpdateChineseGroups();
    DrawPreview();
}

void TFORM_MAIN::GROUP_GBClick()
{
    UpdateChineseGroups();
}

void TFORM_MAIN::GROUP_BIG5Click()
{
    UpdateChineseGroups();
}

// Only GB2312 over the whole code space can be laid out by zone and position;
// every other Chinese choice is written with an index.
void TFORM_MAIN::UpdateChineseGroups()
{
    EndModifySession();
    if (GROUP_CHINESE->itemIndex() != 0 || GROUP_GB->itemIndex() != 0 || RADIO_CHINESEU->isChecked()) {
        RADIO_ZONE->setEnabled(false);
        RADIO_INDEX->setEnabled(true);
        RADIO_INDEX->setChecked(true);
    } else {
        RADIO_ZONE->setEnabled(true);
        RADIO_INDEX->setEnabled(true);
    }
}

void TFORM_MAIN::CHECK_VIEWClick()
{
    CHECK_FONT->setEnabled(CHECK_VIEW->isChecked());
}

void TFORM_MAIN::EDIT_TEST_WORDChange()
{
    if (!EDIT_TEST_WORD->text().isEmpty()) {
        SPBTN_MODIFY->setEnabled(true);
    } else {
        SPBTN_MODIFY->setEnabled(false);
        TOOLBTN_TEST->setEnabled(false);
    }
}

void TFORM_MAIN::EDIT_HEIGHTChange()
{
    ApplyDimension(true);
}

void TFORM_MAIN::EDIT_WIDEChange()
{
    ApplyDimension(false);
}

// The dimension rule of one side. With the link on, the other side follows
// first and, when that changes its value, runs its own rule in full before
// this side goes on.
void TFORM_MAIN::ApplyDimension(bool height)
{
    QLineEdit* edit = height ? EDIT_HEIGHT : EDIT_WIDE;
    platform::UpDown* spinner = height ? UPDOWN_HEIGHT : UPDOWN_WIDE;
    platform::UpDown* other = height ? UPDOWN_WIDE : UPDOWN_HEIGHT;
    QScrollBar* bar = height ? SCROLLBAR_V : SCROLLBAR_H;

    if (edit->text().isEmpty())
        return;
    EndModifySession();
    if (LINK_FLAG)
        other->setPosition(spinner->position());

    const int size = spinner->position();
    if (height) {
        IMAGE_DISPLAY->resize(IMAGE_DISPLAY->width(), size);
        IMAGE_VERIFY->resize(IMAGE_VERIFY->width(), size);
    } else {
        IMAGE_DISPLAY->resize(size, IMAGE_DISPLAY->height());
        IMAGE_VERIFY->resize(size, IMAGE_VERIFY->height());
    }
    bar->setMaximum(size);
    bar->setMinimum(-size);

    SCROLLBAR_V->setValue(0);
    SCROLLBAR_H->setValue(0);
    TEXT_X = 0;
    TEXT_Y = 0;
    DrawPreview();
    UpdateGlyphBytes();
}

namespace {

// Digits and backspace pass; every other typed character is dropped.
void keepDigits(QChar& key)
{
    if (!(key.isDigit() && key.unicode() < 0x80) && key.unicode() != 8)
        key = QChar();
}

}  // namespace

void TFORM_MAIN::EDIT_HEIGHTKeyPress(QChar& key)
{
    keepDigits(key);
}

void TFORM_MAIN::EDIT_WIDEKeyPress(QChar& key)
{
    keepDigits(key);
}

void TFORM_MAIN::COMBO_FONT_SIZEKeyPress(QChar& key)
{
    keepDigits(key);
}

void TFORM_MAIN::TOOLBTN_LINKClick()
{
    ToggleLink();
}

void TFORM_MAIN::ToggleLink()
{
    LINK_FLAG = !LINK_FLAG;
    TOOLBTN_LINK->setIcon(icons::small(LINK_FLAG ? 1 : 2));
}
