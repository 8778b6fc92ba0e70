/*
 * Drives the main window's font-creation run through its toolbar buttons, then checks the glyph
 * file it writes, the status panels, the dialogs shown and which controls are enabled. Each test
 * gets a fresh window from WindowTest, with DejaVu Sans 12 pt chosen in SetUp. Clicking
 * TOOLBTN_CREATE returns only once the run has ended, so anything that must happen mid-run is
 * injected either through the scripted dialogs' whileAsked hook, which fires at each check
 * question, or through a zero-delay timer that the run's message pump picks up. Files are read
 * back from the fixture's temporary folder, where each 16 by 16 glyph takes 32 bytes.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "platform/radiogroup.h"
#include "platform/tag.h"
#include "render/glyphbits.h"
#include "tempdir.h"
#include "windowfixture.h"

namespace {

// Controls a run must disable while it works and give back afterwards; the cancel test checks that
// each one is off mid-run, is back to its earlier state after the run, and has its tag reset to 0.
const char* const kLocked[] = {
    "TOOLBTN_CREATE", "TOOLBTN_TEST",   "TOOLBTN_OPENFONT", "TOOLBTN_LINK",   "SPBTN_USER",     "SPBTN_MODIFY",
    "COMBO_TTF_TYPE", "COMBO_FONT_LIST", "COMBO_FONT_SIZE", "EDIT_HEIGHT",    "EDIT_WIDE",      "EDIT_TEST_WORD",
    "UPDOWN_HEIGHT",  "UPDOWN_WIDE",    "RADIO_ASCII",      "RADIO_CHINESE",  "RADIO_CHINESEU", "RADIO_ZONE",
    "RADIO_INDEX",    "GROUP_ASCII",    "GROUP_CHINESE",    "GROUP_GB",       "GROUP_BIG5",
};

class RunTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The scripted font dialog returns this font, so the click below sets the window's font
        // before any test body runs.
        dialogs.fontChoice = QFont("DejaVu Sans", 12);
        find<QAbstractButton>("TOOLBTN_OPENFONT")->click();
    }

    void create() { find<QAbstractButton>("TOOLBTN_CREATE")->click(); }
    // Item 0 is "Only Word" (95 printable codes from the space) and item 1 is "All Code", the
    // default.
    void chooseAscii(int item) { find<platform::RadioGroup>("GROUP_ASCII")->item(item)->click(); }
    std::vector<std::uint8_t> file(const char* name) { return readBytes(path(name).toStdString()); }

    // Answers every check question with No and runs `action` at question n.
    void stepUntil(int n, std::function<void()> action)
    {
        find<QCheckBox>("CHECK_FONT")->setChecked(true);
        // A thousand No answers outlast the 128 questions of the longest run here; only a Yes ends
        // checking, as CheckQuestionAnsweredNoThenYes shows.
        dialogs.answers.assign(1000, platform::DialogHost::Answer::No);
        // The lambda captures n and action by value because it is called long after stepUntil
        // returns.
        dialogs.whileAsked = [=](int asked) {
            if (asked == n)
                action();
        };
    }

    // TOOLBTN_CANCEL is included because it works the other way round from the locked controls,
    // being on only during a run; maps compare equal only when every key and value match.
    std::map<std::string, bool> enabledStates()
    {
        std::map<std::string, bool> states;
        for (const char* name : kLocked)
            states[name] = find(name)->isEnabled();
        states["TOOLBTN_CANCEL"] = find("TOOLBTN_CANCEL")->isEnabled();
        return states;
    }

    // Slot `place` covers bytes place*32 to place*32+31, so for 'A' (0x41) that is 2080..2111; the
    // caller must keep the slot inside `bytes`.
    static bool blank(const std::vector<std::uint8_t>& bytes, int place)
    {
        return std::all_of(bytes.begin() + place * 32, bytes.begin() + (place + 1) * 32, [](auto b) { return b == 0; });
    }
};

TEST_F(RunTest, AllCodesRunWritesBlanksForControlsAndGlyphsForTheRest)
{
    create();
    const auto bytes = file("ASC1616");
    // All Code writes every one of the 128 codes: 128 * 32 = 4096 bytes. The space is blank
    // because it has no ink.
    ASSERT_EQ(bytes.size(), 128u * 32);
    for (int code = 0; code < 0x20; ++code)
        EXPECT_TRUE(blank(bytes, code)) << code;
    EXPECT_TRUE(blank(bytes, 0x7F));
    EXPECT_FALSE(blank(bytes, 0x41));
    EXPECT_TRUE(blank(bytes, 0x20));
    // Panel 3 counts codes visited and panel 1 counts glyphs written; both are 128 here.
    EXPECT_EQ(panel(3), "128");
    EXPECT_EQ(panel(1), "128");
    EXPECT_EQ(dialogs.texts(), QStringList{"Create bitmap font finish!"});
    EXPECT_EQ(dialogs.shown[0].caption, "Message");
    // The flag starts true (see the start test), so a finished run leaves it false.
    EXPECT_FALSE(state().cancelFlag());
}

TEST_F(RunTest, CountersOnTheScreenCatchUpWithTheirValues)
{
    const auto shown = [&](int panel) {
        // Reads the label text itself rather than panelText, so the test checks what is on screen.
        return find<platform::StatusPanels>("STATUSBAR_MAIN")->findChildren<QLabel*>().at(panel)->text();
    };
    create();
    EXPECT_EQ(shown(1), "128");
    EXPECT_EQ(shown(3), "128");
}

TEST_F(RunTest, PrintableRunStartsWithTheSpace)
{
    chooseAscii(0);
    create();
    const auto bytes = file("ASC1616");
    // 0x20..0x7E gives 95 slots, which puts 'A' at slot 0x41 - 0x20 = 33.
    ASSERT_EQ(bytes.size(), 95u * 32);
    EXPECT_TRUE(blank(bytes, 0));
    EXPECT_FALSE(blank(bytes, 0x41 - 0x20));
    // All 128 codes are still visited, but only 95 are written.
    EXPECT_EQ(panel(3), "128");
    EXPECT_EQ(panel(1), "95");
}

TEST_F(RunTest, GlyphBytesAreWhatTheVerifyViewAndThePreviewShow)
{
    chooseAscii(0);
    create();
    // The last glyph, '~', stays in both views: the verify view is drawn from
    // the bytes in the file, the preview is the rendering they were packed from.
    const auto bytes = file("ASC1616");
    // '~' is 0x7E, so it sits at slot 0x7E - 0x20 = 94, offset 3008.
    const std::uint8_t* last = bytes.data() + 94 * 32;
    auto* verify = find<platform::ImageView>("IMAGE_VERIFY");
    auto* display = find<platform::ImageView>("IMAGE_DISPLAY");
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Rows are 2 bytes with the leftmost dot in the high bit; for example, dot (10, 3) is
            // bit 5 of byte 7.
            const bool ink = last[y * 2 + x / 8] >> (7 - x % 8) & 1;
            EXPECT_EQ(verify->canvas().isBlack(x, y), ink) << x << "," << y;
            EXPECT_EQ(display->canvas().isBlack(x, y), ink) << x << "," << y;
        }
}

TEST_F(RunTest, AReplacedFileIsRewrittenFromItsFirstByte)
{
    // A longer file filled with 0xAA; the size checked below shows that the file is cut to length,
    // not overwritten in place.
    writeBytes(path("ASC1616").toStdString(), std::vector<std::uint8_t>(200 * 32, 0xAA));
    chooseAscii(0);
    create();
    EXPECT_EQ(file("ASC1616").size(), 95u * 32);
}

TEST_F(RunTest, CancelKeepsThePlacesWrittenAndRestoresTheControls)
{
    const auto before = enabledStates();
    std::map<std::string, bool> during;
    stepUntil(3, [&] {
        during = enabledStates();
        find<QAbstractButton>("TOOLBTN_CANCEL")->click();
    });
    create();

    // All Code writes the 32 blank control slots without asking, then three glyphs before the
    // third answer cancels: 35 slots, 1120 bytes.
    EXPECT_EQ(file("ASC1616").size(), (32u + 3) * 32);
    EXPECT_EQ(panel(1), "35");
    EXPECT_EQ(dialogs.texts().last(), "User Cancel to create!");
    EXPECT_TRUE(state().cancelFlag());

    for (const char* name : kLocked)
        EXPECT_FALSE(during[name]) << name;
    EXPECT_TRUE(during["TOOLBTN_CANCEL"]);
    EXPECT_EQ(enabledStates(), before);
    for (const char* name : kLocked)
        EXPECT_EQ(platform::tag(find(name)), 0) << name;
}

// Check mode is off, so no question is asked; the timer fires at the first event pump.
TEST_F(RunTest, CancelThroughTheMessagePumpStopsAfterTheFirstGlyph)
{
    QTimer::singleShot(0, find<QAbstractButton>("TOOLBTN_CANCEL"), &QAbstractButton::click);
    create();
    // The 32 blanks before the space are written without pumping.
    EXPECT_EQ(file("ASC1616").size(), 33u * 32);
    EXPECT_EQ(dialogs.texts(), QStringList{"User Cancel to create!"});
}

TEST_F(RunTest, ScrollBarsAndCheckBoxesStayUsableDuringARun)
{
    std::vector<std::string> usable;
    // Question 1 is used only as a moment inside the run; none of these six controls is in
    // kLocked.
    stepUntil(1, [&] {
        for (const char* name : {"SCROLLBAR_H", "SCROLLBAR_V", "CHECK_VIEW", "CHECK_FONT", "TOOLBTN_ABOUT", "TOOLBTN_EXIT"})
            if (find(name)->isEnabled())
                usable.push_back(name);
    });
    create();
    EXPECT_EQ(usable.size(), 6u);
}

TEST_F(RunTest, ClosingTheWindowStopsTheRunWithoutAMessage)
{
    chooseAscii(0);
    // The window closes at the second question of the printable run, so two glyphs (64 bytes) are
    // written. The alive flag is cleared, and no finish or cancel message follows.
    stepUntil(2, [&] { window->close(); });
    create();
    EXPECT_FALSE(state().aliveFlag());
    EXPECT_EQ(file("ASC1616").size(), 2u * 32);
    EXPECT_EQ(dialogs.shown.size(), 2u);  // the two check questions only
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RunTest, CancelAndCloseTogetherDeleteTheFile)
{
    chooseAscii(0);
    // Cancel followed by close within the same step removes the partial file, which neither does
    // alone.
    stepUntil(2, [&] {
        find<QAbstractButton>("TOOLBTN_CANCEL")->click();
        window->close();
    });
    create();
    EXPECT_FALSE(QFile::exists(path("ASC1616")));
}

TEST_F(RunTest, CheckQuestionAnsweredNoThenYes)
{
    chooseAscii(0);
    find<QCheckBox>("CHECK_FONT")->setChecked(true);
    dialogs.answers = {platform::DialogHost::Answer::No, platform::DialogHost::Answer::Yes};
    create();
    EXPECT_EQ(dialogs.questions, 2);
    ASSERT_GE(dialogs.shown.size(), 2u);
    // Each question shows the code's character after "ASCII:"; the first is the space, the second
    // '!'. A Yes unchecks CHECK_FONT, and the run then goes on to write all 95 glyphs.
    EXPECT_EQ(dialogs.shown[0].text, "ASCII: \r\nCancel check function?");
    EXPECT_EQ(dialogs.shown[1].text, "ASCII:!\r\nCancel check function?");
    EXPECT_FALSE(find<QCheckBox>("CHECK_FONT")->isChecked());
    EXPECT_EQ(file("ASC1616").size(), 95u * 32);
}

TEST_F(RunTest, WithoutTheVerifyViewNoQuestionIsAsked)
{
    // Questions are asked only when CHECK_VIEW is also on.
    find<QCheckBox>("CHECK_FONT")->setChecked(true);
    find<QCheckBox>("CHECK_VIEW")->setChecked(false);
    create();
    EXPECT_EQ(dialogs.questions, 0);
}

TEST_F(RunTest, FileThatCannotBeCreatedIsReportedNotFinished)
{
    // A folder at the file's path makes creation fail. The run shows one message that starts with
    // the path, and CREATE is enabled again.
    ASSERT_TRUE(QDir(folder.path()).mkdir("ASC1616"));  // a folder where the file should go
    create();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Create file--" + path("ASC1616")));
    EXPECT_EQ(dialogs.shown[0].caption, "Message");
    EXPECT_TRUE(find("TOOLBTN_CREATE")->isEnabled());
}

TEST_F(RunTest, FailedWriteIsReportedNotFinished)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    // Opening /dev/full succeeds, but every write to it fails for lack of space, so the link makes
    // the run fail at writing.
    ASSERT_TRUE(QFile::link("/dev/full", path("ASC1616")));
    create();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Write file--" + path("ASC1616")));
}

TEST_F(RunTest, OriginMovesEveryGlyph)
{
    // With the vertical bar at its maximum, 16, every glyph of the printable run comes out blank.
    find<QScrollBar>("SCROLLBAR_V")->setValue(16);
    chooseAscii(0);
    create();
    const auto bytes = file("ASC1616");
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](auto b) { return b == 0; }));
}

}  // namespace
