/*
 * Drives the main window through its Chinese font runs and checks the glyph and index files they
 * leave in the temporary directory. Before each test, the fixture picks a font through the dialog
 * stub. Tests then set options by clicking named widgets, run TOOLBTN_CREATE and read the output
 * back as bytes. User-list runs read text files handed over by the file dialog stub. Complete runs
 * cover a whole code space at 32 bytes per 16 by 16 glyph, stored either by zone or through a
 * separate two-byte index.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QProgressBar>

#include "platform/radiogroup.h"
#include "tempdir.h"
#include "windowfixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class ChineseTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The dialog stub answers the font dialog with this font, so the click below makes it the
        // current font for every test in the suite.
        dialogs.fontChoice = QFont("WenQuanYi Zen Hei", 12);
        find<QAbstractButton>("TOOLBTN_OPENFONT")->click();
    }

    void click(const char* name) { find<QAbstractButton>(name)->click(); }
    void choose(const char* group, int item) { find<platform::RadioGroup>(group)->item(item)->click(); }
    void create() { click("TOOLBTN_CREATE"); }
    Bytes file(const char* name) { return readBytes(path(name).toStdString()); }

    QString textFile(const char* name, const Bytes& bytes)
    {
        writeBytes(path(name).toStdString(), bytes);
        return path(name);
    }
    void chooseFiles(const QStringList& files)
    {
        dialogs.fileChoice = files;
        click("SPBTN_USER");
    }

    // True when the 32-byte glyph at place is all zero; place 2 checks bytes 64 to 95, so bytes
    // must hold at least (place + 1) * 32 bytes.
    static bool blank(const Bytes& bytes, int place)
    {
        return std::all_of(bytes.begin() + place * 32, bytes.begin() + (place + 1) * 32, [](auto b) { return b == 0; });
    }
};

TEST_F(ChineseTest, ChoosingFilesFillsTheListAndCancelEmptiesIt)
{
    click("RADIO_CHINESEU");
    chooseFiles({path("a.txt"), path("b.txt")});
    // The file dialog offers text files first, with any file as the second filter.
    EXPECT_EQ(dialogs.lastFilter, "Text files(*.txt);;Any files(*.*)");
    EXPECT_EQ(state().userFiles(), (QStringList{path("a.txt"), path("b.txt")}));
    // Panel 7 shows the first chosen file.
    EXPECT_EQ(panel(7), path("a.txt"));

    // A reset choice acts as a cancelled dialog: the list empties but panel 7 keeps its last text.
    dialogs.fileChoice.reset();
    click("SPBTN_USER");
    EXPECT_TRUE(state().userFiles().isEmpty());
    EXPECT_EQ(panel(7), path("a.txt"));
}

TEST_F(ChineseTest, UserListRunWritesItsCharactersInAscendingOrder)
{
    click("RADIO_CHINESEU");
    // The expected index below drops the line break pair, the single byte 0x41, the pair 0x81 0x7F
    // and the lone 0xB0 that ends the second file, and keeps the pair found in both files only
    // once.
    chooseFiles({textFile("one.txt", {0xB0, 0xA2, 0x0D, 0x0A, 0xB0, 0xA1, 0x41}),
                 textFile("two.txt", {0xB0, 0xA1, 0xD7, 0xD6, 0x81, 0x7F, 0xB0})});
    create();

    // Index entries come out sorted by code, and the glyph file holds one non-blank place per
    // entry in the same order.
    EXPECT_EQ(file("SHZK1616I"), (Bytes{0xB0, 0xA1, 0xB0, 0xA2, 0xD7, 0xD6}));
    const Bytes glyphs = file("SHZK1616B");
    ASSERT_EQ(glyphs.size(), 3u * 32);
    for (int place = 0; place < 3; ++place)
        EXPECT_FALSE(blank(glyphs, place)) << place;
    EXPECT_EQ(panel(1), "3");
    // After the run, panels 3 and 7 are emptied, the file list is cleared and the progress bar is
    // hidden.
    EXPECT_EQ(panel(3), "");
    EXPECT_EQ(panel(7), "");
    EXPECT_TRUE(state().userFiles().isEmpty());
    EXPECT_FALSE(find("PGB_USER")->isVisible());
    EXPECT_EQ(dialogs.texts(), QStringList{"Create bitmap font finish!"});

    // The files were consumed: the next run has nothing to read and empties the files.
    create();
    EXPECT_EQ(dialogs.texts().mid(1), (QStringList{"No select file!", "Create bitmap font finish!"}));
    EXPECT_TRUE(file("SHZK1616B").empty());
    EXPECT_TRUE(file("SHZK1616I").empty());
}

TEST_F(ChineseTest, Big5ListTakesOnlyBig5Trails)
{
    click("RADIO_CHINESEU");
    choose("GROUP_CHINESE", 1);
    // Both pairs share the lead 0xA4, but only the one with trail 0x40 reaches the index, so the
    // glyph file holds a single place.
    chooseFiles({textFile("big5.txt", {0xA4, 0x40, 0xA4, 0x80})});
    create();
    EXPECT_EQ(file("THZK1616I"), (Bytes{0xA4, 0x40}));
    EXPECT_EQ(file("THZK1616B").size(), 32u);
}

TEST_F(ChineseTest, MissingFileIsReportedAndKeptForTheNextRun)
{
    click("RADIO_CHINESEU");
    const QString missing = path("gone.txt");
    chooseFiles({missing});
    // A file that can't be opened is reported by name, yet the run still ends with its finish
    // message.
    create();
    EXPECT_EQ(dialogs.texts(), (QStringList{"Open file--" + missing + " error!", "Create bitmap font finish!"}));
    // The failed file stays chosen, and user mode keeps SPBTN_USER enabled and RADIO_ZONE
    // disabled.
    EXPECT_EQ(state().userFiles(), QStringList{missing});
    EXPECT_EQ(panel(7), missing);
    EXPECT_FALSE(find("PGB_USER")->isVisible());
    EXPECT_TRUE(find("SPBTN_USER")->isEnabled());
    EXPECT_FALSE(find("RADIO_ZONE")->isEnabled());
}

// One complete run: the chosen options, the files it writes, the text expected in panel 3 and the
// number of 32-byte places written. An empty indexFile means the zone layout, which writes no
// index.
struct CompleteRun {
    const char* name;
    int chinese;  // GROUP_CHINESE item
    int sub;      // GROUP_GB or GROUP_BIG5 item
    bool zone;
    const char* glyphFile;
    const char* indexFile;
    const char* visits;
    int places;
};

class CompleteChineseRun : public ChineseTest, public testing::WithParamInterface<CompleteRun> {};

TEST_P(CompleteChineseRun, WritesThePlacesOfItsCodeSpace)
{
    const CompleteRun& run = GetParam();
    click("RADIO_CHINESE");
    choose("GROUP_CHINESE", run.chinese);
    choose(run.chinese == 0 ? "GROUP_GB" : "GROUP_BIG5", run.sub);
    // GB2312 starts in zone layout, so its index row clicks RADIO_INDEX; the GBK and Big5 rows get
    // it checked by the option rules.
    if (!run.zone && run.chinese == 0 && run.sub == 0)
        click("RADIO_INDEX");
    create();

    const Bytes glyphs = file(run.glyphFile);
    // Every place takes 32 bytes in the glyph file and, with an index, 2 more in the index file;
    // panel 1 shows the place count.
    EXPECT_EQ(glyphs.size(), static_cast<size_t>(run.places) * 32);
    EXPECT_EQ(panel(3), run.visits);
    EXPECT_EQ(panel(1), QString::number(run.places));
    if (*run.indexFile) {
        const Bytes index = file(run.indexFile);
        EXPECT_EQ(index.size(), static_cast<size_t>(run.places) * 2);
    } else {
        EXPECT_FALSE(QFile::exists(path("SHZK1616I")));
    }
    EXPECT_EQ(dialogs.texts(), QStringList{"Create bitmap font finish!"});
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, CompleteChineseRun,
    testing::Values(CompleteRun{"Gb2312Zone", 0, 0, true, "SHZK1616", "", "24066", 8836},
                    CompleteRun{"Gb2312Index", 0, 0, false, "SHZK1616B", "SHZK1616I", "24066", 7614},
                    CompleteRun{"Gbk", 0, 1, false, "SHZK1616B", "SHZK1616I", "24066", 22046},
                    CompleteRun{"Big5Full", 1, 0, false, "THZK1616B", "THZK1616I", "24066", 19782},
                    CompleteRun{"Big5Common", 1, 1, false, "THZK1616B", "THZK1616I", "7640", 6280}),
    [](const testing::TestParamInfo<CompleteRun>& info) { return info.param.name; });

TEST_F(ChineseTest, ZoneFileHasInkForCharactersAndNoneInEmptyRows)
{
    click("RADIO_CHINESE");
    create();
    const Bytes glyphs = file("SHZK1616");
    ASSERT_EQ(glyphs.size(), 8836u * 32);
    EXPECT_FALSE(blank(glyphs, 1410));  // 0xB0A1
    for (int lead : {0xAA, 0xAF, 0xF8, 0xFE})
        for (int trail : {0xA1, 0xFE})
            EXPECT_TRUE(blank(glyphs, (lead - 0xA1) * 94 + trail - 0xA1)) << lead << " " << trail;
}

TEST_F(ChineseTest, CancelLeavesAsManyIndexEntriesAsGlyphs)
{
    click("RADIO_CHINESE");
    choose("GROUP_CHINESE", 1);
    find<QCheckBox>("CHECK_FONT")->setChecked(true);
    // Every question is answered No, and on the fifth one the callback cancels the run while it
    // waits.
    dialogs.answers.assign(10, platform::DialogHost::Answer::No);
    dialogs.whileAsked = [&](int asked) {
        if (asked == 5)
            click("TOOLBTN_CANCEL");
    };
    create();
    // Five glyphs and five index pairs: the index neither runs ahead of nor falls behind the glyph
    // file.
    EXPECT_EQ(file("THZK1616B").size(), 5u * 32);
    EXPECT_EQ(file("THZK1616I"), (Bytes{0xA1, 0x40, 0xA1, 0x41, 0xA1, 0x42, 0xA1, 0x43, 0xA1, 0x44}));
    EXPECT_EQ(dialogs.texts().last(), "User Cancel to create!");
}

}  // namespace
