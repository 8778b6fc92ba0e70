// The preview of the sample character, the font choice, and the rasterizer
// that turns one character into a packed glyph and shows it in both views.
#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>

#include "app/MainU.h"
#include "platform/dialoghost.h"
#include "platform/imageview.h"
#include "platform/radiogroup.h"
#include "render/glyphbits.h"
#include "render/glyphmaker.h"

void TFORM_MAIN::CentreImages()
{
    const int width = GlyphWidth();
    const int height = GlyphHeight();
    IMAGE_DISPLAY->move((PANEL_LEFT_CENTER->width() - width) / 2, (PANEL_LEFT_CENTER->height() - height) / 2);
    IMAGE_VERIFY->move((PANEL_RIGHT_CENTER->width() - width) / 2, (PANEL_RIGHT_CENTER->height() - height) / 2);
}

void TFORM_MAIN::DrawPreview()
{
    const QRect box(0, 0, GlyphWidth(), GlyphHeight());
    CentreImages();

    IMAGE_DISPLAY->canvas().fillWhite(box);
    if (SAMPLE_FLAG) {
        IMAGE_VERIFY->canvas().fillWhite(box);
        SHOW_TEXT = SampleText();
    }

    const QString character = LanguageCodec().decode(SHOW_TEXT);
    IMAGE_DISPLAY->canvas().textOut(TEXT_X, TEXT_Y, character);
    IMAGE_DISPLAY->refresh();
    if (SAMPLE_FLAG) {
        IMAGE_VERIFY->canvas().textOut(TEXT_X, TEXT_Y, character);
        IMAGE_VERIFY->refresh();
    }
}

void TFORM_MAIN::COMBO_FONT_LISTChange()
{
    QFont font = IMAGE_DISPLAY->canvas().font();
    font.setFamily(COMBO_FONT_LIST->currentText());
    IMAGE_DISPLAY->canvas().setFont(font);
    IMAGE_VERIFY->canvas().setFont(font);
    DrawPreview();
}

void TFORM_MAIN::COMBO_FONT_SIZEChange()
{
    const QString text = COMBO_FONT_SIZE->currentText();
    if (text.isEmpty())
        return;
    bool ok = false;
    const int points = text.toInt(&ok);
    if (!ok) {
        platform::DialogHost::current().message(this, "Error", QString("'%1' is not a valid integer value").arg(text),
                                                platform::DialogHost::Buttons::Ok);
        return;
    }
    QFont font = IMAGE_DISPLAY->canvas().font();
    // A font cannot be less than a point high; the size box still shows what was typed.
    font.setPointSize(qMax(1, points));
    IMAGE_DISPLAY->canvas().setFont(font);
    IMAGE_VERIFY->canvas().setFont(font);
    DrawPreview();
}

void TFORM_MAIN::SCROLLBAR_HChange()
{
    TEXT_X = SCROLLBAR_H->value();
    DrawPreview();
}

void TFORM_MAIN::SCROLLBAR_VChange()
{
    TEXT_Y = SCROLLBAR_V->value();
    DrawPreview();
}

void TFORM_MAIN::TOOLBTN_OPENFONTClick()
{
    QFont font = IMAGE_DISPLAY->canvas().font();
    if (platform::DialogHost::current().chooseFont(this, font))
        SetCurrentFont(font);
    DrawPreview();
}

// Makes `font` the current font of both views and shows its name and size in
// the font list and the size box. Glyphs are always drawn in black; a QFont
// carries no colour, so the colour a dialog offers has no way in.
void TFORM_MAIN::SetCurrentFont(const QFont& font)
{
    {
        const QSignalBlocker blockList(COMBO_FONT_LIST);
        const QSignalBlocker blockSize(COMBO_FONT_SIZE);
        COMBO_FONT_LIST->setCurrentIndex(COMBO_FONT_LIST->findText(font.family(), Qt::MatchFixedString));
        COMBO_FONT_SIZE->setEditText(QString::number(font.pointSize()));
    }
    IMAGE_DISPLAY->canvas().setFont(font);
    IMAGE_VERIFY->canvas().setFont(font);
}

void TFORM_MAIN::RenderGlyph(std::uint8_t* glyph, const std::string& text, platform::Bitmap& drawBitmap,
                             platform::Bitmap& verifyBitmap, const QRect& glyphBox)
{
    const int width = glyphBox.width();
    const int height = glyphBox.height();

    render::makeGlyph(drawBitmap, LanguageCodec(), text, width, height, TEXT_X, TEXT_Y, glyph);
    IMAGE_DISPLAY->canvas().copyRect(glyphBox, drawBitmap, glyphBox);
    IMAGE_DISPLAY->refresh();

    if (!CHECK_VIEW->isChecked())
        return;
    verifyBitmap.fillWhite(glyphBox);
    render::unpackGlyph(glyph, width, height, verifyBitmap);
    IMAGE_VERIFY->canvas().copyRect(glyphBox, verifyBitmap, glyphBox);
    IMAGE_VERIFY->refresh();

    if (!CHECK_FONT->isChecked())
        return;
    const QString question = "ASCII:" + LanguageCodec().decode(text) + "\r\nCancel check function?";
    if (platform::DialogHost::current().message(this, "Message", question, platform::DialogHost::Buttons::YesNo) ==
        platform::DialogHost::Answer::Yes)
        CHECK_FONT->setChecked(false);
}
