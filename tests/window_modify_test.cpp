/*
 * Checks the lookup-and-replace session of the main window. A word typed into EDIT_TEST_WORD is
 * looked up with SPBTN_MODIFY, which finds the glyph file and byte offset for it under the current
 * options and draws the stored bits in the verify view. TOOLBTN_TEST then renders the character
 * with the current font settings and writes it back over that one place. The session lives in the
 * window state as the file, offset and text shown, and TOOLBTN_TEST is enabled only while it is
 * open. Tests write patterned or zeroed glyph files first, since lookups only read what is already
 * on disk.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <unistd.h>

#include "platform/radiogroup.h"
#include "render/glyphdraw.h"
#include "render/textcodec.h"
#include "tempdir.h"
#include "windowfixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Glyph files whose every place holds a pattern of its own, so that a
// lookup shows which place it read.
Bytes patternedFile(int places, int glyphBytes)
{
    Bytes bytes(static_cast<size_t>(places) * glyphBytes);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i / glyphBytes * 7 + i % glyphBytes);
    return bytes;
}

class ModifyTest : public WindowTest {
protected:
    void click(const char* name) { find<QAbstractButton>(name)->click(); }
    void choose(const char* group, int item) { find<platform::RadioGroup>(group)->item(item)->click(); }

    void lookUp(const QString& word)
    {
        find<QLineEdit>("EDIT_TEST_WORD")->setText(word);
        click("SPBTN_MODIFY");
    }
    // The character the chosen charset stores as `bytes`.
    static QString character(render::Encoding encoding, const std::string& bytes)
    {
        return render::TextCodec(encoding).decode(bytes);
    }

    Bytes file(const char* name) { return readBytes(path(name).toStdString()); }

    // The verify view shows exactly the glyph stored at `offset` of `bytes`.
    void expectVerifyShows(const Bytes& bytes, int offset, int width = 16, int height = 16)
    {
        auto* verify = find<platform::ImageView>("IMAGE_VERIFY");
        // Each row takes whole bytes, so a 12-dot row uses stride 2 and dot 11 is bit 4 of its
        // second byte, counting from the high bit.
        const int stride = (width + 7) / 8;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const size_t at = static_cast<size_t>(offset + y * stride + x / 8);
                // Bytes past the end of the file count as white, which lets a short file be
                // checked against the dots it lacks.
                const bool ink = at < bytes.size() && (bytes[at] >> (7 - x % 8) & 1);
                ASSERT_EQ(verify->canvas().isBlack(x, y), ink) << "dot " << x << "," << y;
            }
    }

    // An open session: TOOLBTN_TEST is enabled, the sample flag is off, and the state names the
    // file, offset and text of the last good lookup.
    void expectSession(const QString& file, int offset, const std::string& code)
    {
        EXPECT_TRUE(find("TOOLBTN_TEST")->isEnabled());
        EXPECT_FALSE(state().sampleFlag());
        EXPECT_EQ(state().modifyFile(), file);
        EXPECT_EQ(state().modifyOffset(), offset);
        EXPECT_EQ(state().showText(), code);
    }
};

TEST_F(ModifyTest, AsciiOffsetsFollowTheCodeSpaceOfTheFile)
{
    const Bytes all = patternedFile(128, 32);
    writeBytes(path("ASC1616").toStdString(), all);

    // With the default ASCII option each code indexes its own place, so A at 0x41 sits at 0x41 *
    // 32, and only the first character of AB is looked up. No message is shown.
    lookUp("AB");
    expectSession(path("ASC1616"), 0x41 * 32, "A");
    expectVerifyShows(all, 0x41 * 32);
    EXPECT_TRUE(dialogs.shown.empty());

    lookUp(QString(QChar(0x7F)));
    expectSession(path("ASC1616"), 0x7F * 32, "\x7F");

    // Item 0 of GROUP_ASCII starts the file at the space, so A moves to (0x41 - 0x20) * 32 = 0x21
    // * 32 and the space moves to 0.
    choose("GROUP_ASCII", 0);
    lookUp("A");
    expectSession(path("ASC1616"), 0x21 * 32, "A");
    lookUp(" ");
    expectSession(path("ASC1616"), 0, " ");
}

TEST_F(ModifyTest, RefusedWordsKeepTheSessionAsItWas)
{
    // Under item 0, the 95 places cover codes 0x20 through 0x7E.
    writeBytes(path("ASC1616").toStdString(), patternedFile(95, 32));
    choose("GROUP_ASCII", 0);
    lookUp("Z");
    const QImage shown = find<platform::ImageView>("IMAGE_VERIFY")->canvas().image();

    const std::pair<QString, QString> refused[] = {
        {QString(QChar(0x7F)), "Please input one ASCII word!"},
        {QString(QChar(0x1F)), "Please input one ASCII word!"},
        {QString(QChar(0x5B57)), "Please input one ASCII word!"},
    };
    // Each refused word shows one captioned message and leaves the session and the verify image as
    // the lookup of Z left them, at (0x5A - 0x20) * 32 = 58 * 32.
    for (const auto& [word, message] : refused) {
        dialogs.shown.clear();
        lookUp(word);
        ASSERT_EQ(dialogs.texts(), QStringList{message});
        EXPECT_EQ(dialogs.shown[0].caption, "Message");
        expectSession(path("ASC1616"), ('Z' - 0x20) * 32, "Z");
        EXPECT_EQ(find<platform::ImageView>("IMAGE_VERIFY")->canvas().image(), shown);
    }
}

TEST_F(ModifyTest, ZoneLayoutPlacesCodesByRowAndCell)
{
    click("RADIO_CHINESE");
    const Bytes zone = patternedFile(8836, 32);
    writeBytes(path("SHZK1616").toStdString(), zone);

    // character turns the stored bytes into text through the chosen codec, so the lookup is fed
    // the same character the file stores.
    lookUp(character(render::Encoding::Gb, "\xA1\xA1"));
    expectSession(path("SHZK1616"), 0, "\xA1\xA1");
    lookUp(character(render::Encoding::Gb, "\xB0\xA1"));
    // The zone offset is ((lead - 0xA1) * 94 + trail - 0xA1) * 32: 0xA1 0xA1 gives 0 and 0xB0 0xA1
    // gives 15 * 94 * 32.
    expectSession(path("SHZK1616"), 1410 * 32, "\xB0\xA1");
    expectVerifyShows(zone, 1410 * 32);

    dialogs.shown.clear();
    // A lead byte below 0xA1 is refused as outside GB2312, and a single ASCII letter is refused
    // too; neither moves the session.
    lookUp(character(render::Encoding::Gb, "\xA0\xA1"));
    EXPECT_EQ(dialogs.texts(), QStringList{"This Chinese word is not GB2312-80 word"});
    lookUp("A");
    EXPECT_EQ(dialogs.texts().last(), "Please input one Chinese word!");
    expectSession(path("SHZK1616"), 1410 * 32, "\xB0\xA1");
}

TEST_F(ModifyTest, IndexLayoutFindsCodesThroughTheIndexFile)
{
    click("RADIO_CHINESE");
    click("RADIO_INDEX");
    const Bytes glyphs = patternedFile(3, 32);
    writeBytes(path("SHZK1616B").toStdString(), glyphs);
    // The index lists codes in file order, and the glyph place is the entry's position, so the
    // third pair lands at 2 * 32.
    writeBytes(path("SHZK1616I").toStdString(), {0xB0, 0xA1, 0xB0, 0xA2, 0xD7, 0xD6});

    lookUp(character(render::Encoding::Gb, "\xD7\xD6"));
    expectSession(path("SHZK1616B"), 2 * 32, "\xD7\xD6");
    expectVerifyShows(glyphs, 2 * 32);

    dialogs.shown.clear();
    lookUp(character(render::Encoding::Gb, "\x81\x40"));
    // A code absent from the index is reported against the index file.
    EXPECT_EQ(dialogs.texts(), QStringList{"Font file--" + path("SHZK1616I") + " no found!"});

    QFile::remove(path("SHZK1616B"));
    // A code the index holds but whose glyph file is gone is reported against the glyph file, and
    // the session stays on the last lookup.
    lookUp(character(render::Encoding::Gb, "\xB0\xA1"));
    EXPECT_EQ(dialogs.texts().last(), "Font file--" + path("SHZK1616B") + " no found!");
    expectSession(path("SHZK1616B"), 2 * 32, "\xD7\xD6");
}

TEST_F(ModifyTest, IndexLayoutsRefuseWordsOutsideTheirByteRanges)
{
    click("RADIO_CHINESE");
    click("RADIO_INDEX");
    // Neither letter pair lies in the GBK or Big5 byte ranges, so each lookup is refused with its
    // charset's message and no session opens.
    lookUp("AB");
    choose("GROUP_CHINESE", 1);
    lookUp("AB");
    EXPECT_EQ(dialogs.texts(), (QStringList{"This Chinese word is not GBK word", "This Chinese word is not BIG5 word"}));
    EXPECT_FALSE(find("TOOLBTN_TEST")->isEnabled());
}

TEST_F(ModifyTest, Big5IsReadAsBig5)
{
    click("RADIO_CHINESE");
    choose("GROUP_CHINESE", 1);
    writeBytes(path("THZK1616B").toStdString(), patternedFile(2, 32));
    writeBytes(path("THZK1616I").toStdString(), {0xA1, 0x7E, 0xA6, 0x72});
    lookUp(character(render::Encoding::Big5, "\xA6\x72"));
    // Big5 lookups decode with the Big5 codec and use the index the same way: 0xA6 0x72 is the
    // second entry, at offset 32.
    expectSession(path("THZK1616B"), 32, "\xA6\x72");
    lookUp(character(render::Encoding::Big5, "\xA1\x7E"));
    expectSession(path("THZK1616B"), 0, "\xA1\x7E");
}

TEST_F(ModifyTest, BitViewOfATwelveDotRowShowsNoPadding)
{
    // TOOLBTN_LINK unlinks width from height, so the width alone can be set to 12.
    click("TOOLBTN_LINK");
    find<QLineEdit>("EDIT_WIDE")->setText("12");
    Bytes glyphs(128 * 32, 0);
    for (int row = 0; row < 16; ++row)
        glyphs[0x41 * 32 + row * 2 + 1] = 0x1F;  // dot 11, then four padding bits
    writeBytes(path("ASC1612").toStdString(), glyphs);
    lookUp("A");
    auto* verify = find<platform::ImageView>("IMAGE_VERIFY");
    // 0x1F sets dot 11 plus four bits past the width; the view is 12 dots wide, so those bits
    // never show and dot 10 stays white.
    for (int y = 0; y < 16; ++y) {
        EXPECT_TRUE(verify->canvas().isBlack(11, y));
        EXPECT_FALSE(verify->canvas().isBlack(10, y));
    }
    EXPECT_EQ(verify->width(), 12);
}

TEST_F(ModifyTest, ShortFileShowsTheMissingPartWhite)
{
    const Bytes shortFile = patternedFile(0x41, 32);
    Bytes partial = shortFile;
    // Ten bytes of 0xFF cover only part of place 0x41, so at two bytes a row the first five rows
    // show their bits and everything below is white.
    partial.resize(partial.size() + 10, 0xFF);
    writeBytes(path("ASC1616").toStdString(), partial);
    lookUp("A");
    expectSession(path("ASC1616"), 0x41 * 32, "A");
    expectVerifyShows(partial, 0x41 * 32);
}

TEST_F(ModifyTest, ReplacementRewritesOnlyItsGlyph)
{
    dialogs.fontChoice = QFont("DejaVu Sans", 12);
    click("TOOLBTN_OPENFONT");
    // A full ASCII run writes ASC1616 with this font, giving real glyphs to compare before and
    // after.
    click("TOOLBTN_CREATE");
    const Bytes before = file("ASC1616");

    lookUp("A");
    // Changing the size only changes the preview; the stored bits still show in the verify view
    // until the write.
    find<QComboBox>("COMBO_FONT_SIZE")->setEditText("8");
    // The preview shows the new size while the verify view keeps the stored bits.
    expectVerifyShows(before, 0x41 * 32);
    // The write ends the session: TOOLBTN_TEST is disabled, the sample flag is back on and the
    // sample text is W again.
    click("TOOLBTN_TEST");
    EXPECT_EQ(dialogs.texts().last(), "Modify finish");
    EXPECT_FALSE(find("TOOLBTN_TEST")->isEnabled());
    EXPECT_TRUE(state().sampleFlag());
    EXPECT_EQ(state().showText(), "W");

    const Bytes after = file("ASC1616");
    ASSERT_EQ(after.size(), before.size());
    // Only bytes 0x41 * 32 to 0x42 * 32 may differ; everything before and after them must match.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 0x41 * 32, after.begin()));
    EXPECT_TRUE(std::equal(before.begin() + 0x42 * 32, before.end(), after.begin() + 0x42 * 32));
    EXPECT_FALSE(std::equal(before.begin() + 0x41 * 32, before.begin() + 0x42 * 32, after.begin() + 0x41 * 32));

    // A fresh lookup reads the rewritten place back from the file.
    lookUp("A");
    expectVerifyShows(after, 0x41 * 32);
}

TEST_F(ModifyTest, PreviewShowsTheLookedUpCharacterWithTheNewSettings)
{
    writeBytes(path("ASC1616").toStdString(), patternedFile(128, 32));
    lookUp("A");
    find<QComboBox>("COMBO_FONT_SIZE")->setEditText("10");
    // A negative horizontal value shifts the drawn glyph left. The preview must equal drawGlyph on
    // a 16 by 16 bitmap with the same font and origin, while the verify view keeps the file's
    // bits.
    find<QScrollBar>("SCROLLBAR_H")->setValue(-3);

    platform::Bitmap expected(16, 16);
    expected.setFont(state().currentFont());
    render::drawGlyph(expected, 16, 16, "A", -3, 0);
    auto* display = find<platform::ImageView>("IMAGE_DISPLAY");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(display->canvas().isBlack(x, y), expected.isBlack(x, y)) << x << "," << y;
    expectVerifyShows(patternedFile(128, 32), 0x41 * 32);
}

TEST_F(ModifyTest, ReplacementWithoutTheVerifyViewStillWrites)
{
    writeBytes(path("ASC1616").toStdString(), Bytes(128 * 32, 0));
    dialogs.fontChoice = QFont("DejaVu Sans", 12);
    click("TOOLBTN_OPENFONT");
    lookUp("A");
    // With the view off, no question is asked even though CHECK_FONT is checked, and the write
    // still happens.
    find<QCheckBox>("CHECK_VIEW")->setChecked(false);
    find<QCheckBox>("CHECK_FONT")->setChecked(true);
    click("TOOLBTN_TEST");
    EXPECT_EQ(dialogs.questions, 0);
    EXPECT_EQ(dialogs.texts(), QStringList{"Modify finish"});
    const Bytes after = file("ASC1616");
    EXPECT_TRUE(std::any_of(after.begin() + 0x41 * 32, after.begin() + 0x42 * 32, [](auto b) { return b != 0; }));
}

TEST_F(ModifyTest, ReplacementInAnIndexFileLeavesTheIndexAlone)
{
    click("RADIO_CHINESE");
    click("RADIO_INDEX");
    const Bytes glyphs(3 * 32, 0);
    const Bytes index{0xB0, 0xA1, 0xB0, 0xA2, 0xD7, 0xD6};
    writeBytes(path("SHZK1616B").toStdString(), glyphs);
    writeBytes(path("SHZK1616I").toStdString(), index);
    // With the view on, the checked CHECK_FONT asks one question before the write.
    find<QCheckBox>("CHECK_FONT")->setChecked(true);

    lookUp(character(render::Encoding::Gb, "\xB0\xA2"));
    click("TOOLBTN_TEST");
    EXPECT_EQ(dialogs.questions, 1);
    EXPECT_EQ(dialogs.texts().last(), "Modify finish");
    EXPECT_EQ(file("SHZK1616I"), index);
    const Bytes after = file("SHZK1616B");
    ASSERT_EQ(after.size(), glyphs.size());
    // 0xB0 0xA2 is the second index entry, so only bytes 32 to 63 gain ink and the index file is
    // left unchanged byte for byte.
    EXPECT_TRUE(std::any_of(after.begin() + 32, after.begin() + 64, [](auto b) { return b != 0; }));
    EXPECT_TRUE(std::all_of(after.begin(), after.begin() + 32, [](auto b) { return b == 0; }));
    EXPECT_TRUE(std::all_of(after.begin() + 64, after.end(), [](auto b) { return b == 0; }));
}

TEST_F(ModifyTest, FileCutShortIsExtendedToEndWithTheGlyph)
{
    writeBytes(path("ASC1616").toStdString(), patternedFile(0x41, 32));
    lookUp("A");
    click("TOOLBTN_TEST");
    // A file holding places up to 0x40 grows to end exactly with the written place 0x41.
    EXPECT_EQ(file("ASC1616").size(), 0x42u * 32);
}

TEST_F(ModifyTest, FileGoneSinceTheLookupChangesNothing)
{
    writeBytes(path("ASC1616").toStdString(), patternedFile(128, 32));
    lookUp("A");
    QFile::remove(path("ASC1616"));
    dialogs.shown.clear();
    // A file removed after the lookup is not recreated and no message is shown; the session stays
    // open.
    click("TOOLBTN_TEST");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(QFile::exists(path("ASC1616")));
    expectSession(path("ASC1616"), 0x41 * 32, "A");
}

TEST_F(ModifyTest, ReadOnlyFileChangesNothing)
{
    // Root can write a read-only file, so the expectation would not hold.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    const Bytes stored = patternedFile(128, 32);
    writeBytes(path("ASC1616").toStdString(), stored);
    lookUp("A");
    // With owner read only, the write is skipped silently and the stored bytes stay.
    QFile::setPermissions(path("ASC1616"), QFile::ReadOwner);
    dialogs.shown.clear();
    click("TOOLBTN_TEST");
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(file("ASC1616"), stored);
    expectSession(path("ASC1616"), 0x41 * 32, "A");
}

TEST_F(ModifyTest, FailedWriteIsReportedAndTheSessionStays)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // A lookup reads /dev/full as zeros; writing to it fails.
    ASSERT_TRUE(QFile::link("/dev/full", path("ASC1616")));
    lookUp("A");
    click("TOOLBTN_TEST");
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_TRUE(dialogs.texts().last().startsWith("Write file--" + path("ASC1616")));
    // After a failed write TOOLBTN_TEST stays enabled, so the session can be written again.
    EXPECT_TRUE(find("TOOLBTN_TEST")->isEnabled());
}

TEST_F(ModifyTest, OptionChangesAndRunsEndTheSession)
{
    writeBytes(path("ASC1616").toStdString(), patternedFile(128, 32));
    lookUp("A");
    // Clearing the word closes the session but keeps the sample text of the lookup.
    find<QLineEdit>("EDIT_TEST_WORD")->clear();
    EXPECT_FALSE(find("TOOLBTN_TEST")->isEnabled());
    EXPECT_EQ(state().showText(), "A");

    lookUp("A");
    // A create run and a height change each close the session; the run also turns the sample flag
    // back on.
    click("TOOLBTN_CREATE");
    EXPECT_FALSE(find("TOOLBTN_TEST")->isEnabled());
    EXPECT_TRUE(state().sampleFlag());

    lookUp("A");
    find<QLineEdit>("EDIT_HEIGHT")->setText("17");
    EXPECT_FALSE(find("TOOLBTN_TEST")->isEnabled());
}

}  // namespace
