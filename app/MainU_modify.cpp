// Modification of one glyph: look it up in its font file and show its stored
// bits, then write a new rendering of it in place.
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "app/MainU.h"
#include "modify/glyphlookup.h"
#include "modify/glyphwrite.h"
#include "platform/bitmap.h"
#include "platform/imageview.h"
#include "platform/radiogroup.h"
#include "render/glyphbits.h"

namespace {

// Turns each failed lookup status into the text shown to the user. A glyph missing from the index
// and a missing glyph file get the same message, which names missingPath. Found yields an empty
// string, because callers show no message on success.
QString lookupMessage(const modify::LookupResult& result)
{
    using Status = modify::LookupResult::Status;
    switch (result.status) {
    case Status::EmptyWord: return "Please input one ASCII or Chinese code";
    case Status::NotAscii: return "Please input one ASCII word!";
    case Status::NotChinese: return "Please input one Chinese word!";
    case Status::NotGb2312: return "This Chinese word is not GB2312-80 word";
    case Status::NotGbk: return "This Chinese word is not GBK word";
    case Status::NotBig5: return "This Chinese word is not BIG5 word";
    case Status::NotInIndex:
    case Status::NoGlyphFile: return "Font file--" + QString::fromStdString(result.missingPath) + " no found!";
    case Status::Found: break;
    }
    return {};
}

}  // namespace

// The lookup options are read from the controls at click time, so the file searched matches the
// dimensions, language, charset and layout currently chosen.
void TFORM_MAIN::SPBTN_MODIFYClick()
{
    const int height = GlyphHeight();
    const int width = GlyphWidth();

    modify::LookupOptions options;
    options.language = RADIO_ASCII->isChecked() ? modify::Language::Ascii : modify::Language::Chinese;
    options.asciiPrintable = GROUP_ASCII->itemIndex() == 0;
    // The charset is filled in even for ASCII; the language field decides whether it is used.
    options.charset = GROUP_CHINESE->itemIndex() == 0 ? fontgen::Charset::Gb : fontgen::Charset::Big5;
    options.zoneLayout = RADIO_ZONE->isChecked();
    options.height = height;
    options.width = width;
    options.workPath = WORK_PATH.toStdString();

    // The typed word is encoded with the active codec before the lookup.
    const modify::LookupResult result = modify::lookupGlyph(options, LanguageCodec().encode(EDIT_TEST_WORD->text()));
    if (result.status != modify::LookupResult::Found) {
        ShowMessage(lookupMessage(result));
        return;
    }

    const QRect box(0, 0, width, height);
    platform::Bitmap verifyBitmap(width, height);
    // The stored bits are unpacked into a fresh bitmap of the glyph size, and the whole bitmap is
    // copied into the top-left corner of the verify view.
    render::unpackGlyph(result.glyph.data(), width, height, verifyBitmap);
    IMAGE_VERIFY->canvas().copyRect(box, verifyBitmap, box);
    IMAGE_VERIFY->refresh();

    // The file, offset and code are kept for TOOLBTN_TESTClick, which re-renders SHOW_TEXT and
    // writes the result back at MODIFY_OFFSET.
    MODIFY_FILE = QString::fromStdString(result.glyphPath);
    MODIFY_OFFSET = result.offset;
    SHOW_TEXT = result.code;
    TOOLBTN_TEST->setEnabled(true);
    SAMPLE_FLAG = false;
    DrawPreview();
}

void TFORM_MAIN::TOOLBTN_TESTClick()
{
    modify::GlyphPatcher patcher;
    if (!patcher.open(MODIFY_FILE.toStdString()))
        return;

    const QRect box(0, 0, GlyphWidth(), GlyphHeight());
    platform::Bitmap drawBitmap(box.width(), box.height());
    drawBitmap.setFont(IMAGE_DISPLAY->canvas().font());
    platform::Bitmap verifyBitmap(box.width(), box.height());
    // The buffer is sized from GLYPH_BYTES, so UpdateGlyphBytes must already have run for the
    // current width and height.
    std::vector<std::uint8_t> glyph(static_cast<size_t>(GLYPH_BYTES), 0);
    RenderGlyph(glyph.data(), SHOW_TEXT, drawBitmap, verifyBitmap, box);

    // The new rendering overwrites the stored glyph at the remembered offset, in the file found by
    // the last lookup.
    if (!patcher.writeAt(MODIFY_OFFSET, glyph)) {
        ShowMessage(FileErrorText("Write", MODIFY_FILE.toStdString(), patcher.error()));
        return;
    }
    ShowMessage("Modify finish");
    // After a successful write, the modify session is ended before the preview is redrawn.
    EndModifySession();
    DrawPreview();
}
