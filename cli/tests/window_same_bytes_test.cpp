/*
 * Each parameter row drives the window through WindowTest, then runs the program with the matching
 * arguments from cliArguments, each into its own folder. The test passes when both folders hold
 * the same file names and each file has the same bytes and at least one nonzero byte.
 */
#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollBar>

#include "clirun.h"
#include "platform/radiogroup.h"
#include "tempdir.h"
#include "windowfixture.h"

// The window and the command line, given the same options, write the same
// files with the same bytes. The window is driven as a user drives it: the
// font through its font dialog, every other option by its controls.
namespace {

// One option set, given both ways. The repertoire is passed word by word after --repertoire, so it
// may carry further options such as --layout index.
struct SameRun {
    const char* name;
    const char* family;
    int points;
    bool bold;
    bool italic;
    int height;
    int width;
    int x;
    int y;
    std::vector<std::string> repertoire;  // the command line's words for it
    const char* language;                 // the window's radio button
    const char* subGroup;                 // and a radio group item: "GROUP_ASCII:1"; "" for none
    int chinese;                          // GROUP_CHINESE item
    bool index;                           // RADIO_INDEX
};

void PrintTo(const SameRun& run, std::ostream* out)
{
    *out << run.name;
}

class SameBytes : public WindowTest, public testing::WithParamInterface<SameRun> {
protected:
    void click(const char* name) { find<QAbstractButton>(name)->click(); }

    // The font is put in dialogs before TOOLBTN_OPENFONT is clicked, and the text file before
    // SPBTN_USER, ahead of the click that opens each dialog.
    void setUpWindow(const SameRun& run, const std::string& textFile)
    {
        QFont font(run.family, run.points);
        font.setBold(run.bold);
        font.setItalic(run.italic);
        dialogs.fontChoice = font;
        click("TOOLBTN_OPENFONT");

        if (run.height != run.width)
            click("TOOLBTN_LINK");
        find<QLineEdit>("EDIT_HEIGHT")->setText(QString::number(run.height));
        find<QLineEdit>("EDIT_WIDE")->setText(QString::number(run.width));

        click(run.language);
        if (std::string(run.language) != "RADIO_ASCII")
            find<platform::RadioGroup>("GROUP_CHINESE")->item(run.chinese)->click();
        if (*run.subGroup) {
            // A subGroup such as GROUP_ASCII:1 splits into the group's object name and the item
            // number.
            const QStringList group = QString(run.subGroup).split(':');
            find<platform::RadioGroup>(group[0].toUtf8().constData())->item(group[1].toInt())->click();
        }
        if (run.index)
            click("RADIO_INDEX");
        if (!textFile.empty()) {
            dialogs.fileChoice = QStringList{QString::fromStdString(textFile)};
            click("SPBTN_USER");
        }
        // The scroll bars set the offsets that the test reads back as textX and textY before
        // creating.
        find<QScrollBar>("SCROLLBAR_H")->setValue(run.x);
        find<QScrollBar>("SCROLLBAR_V")->setValue(run.y);
    }

    QStringList cliArguments(const SameRun& run, const std::string& textFile, const std::string& out)
    {
        QStringList args = {"generate", "--font", run.family, "--size", QString::number(run.points),
                            "--height", QString::number(run.height), "--width", QString::number(run.width),
                            "--x", QString::number(run.x), "--y", QString::number(run.y),
                            "--out", QString::fromStdString(out), "--repertoire"};
        // The repertoire words are appended after --repertoire, which ends the list above.
        for (const std::string& word : run.repertoire)
            args << QString::fromStdString(word);
        if (run.bold)
            args << "--bold";
        if (run.italic)
            args << "--italic";
        if (!textFile.empty())
            args << "--text" << QString::fromStdString(textFile);
        return args;
    }
};

TEST_P(SameBytes, AsTheWindowWrites)
{
    const SameRun& run = GetParam();
    TempDir input;
    TempDir cliOut;
    std::string textFile;
    // Only the user-list run gets a text file. It also holds a CR LF and a trailing a, which both
    // sides must handle alike.
    if (std::string(run.language) == "RADIO_CHINESEU") {
        // "啊", "字", "阿" and a line break, "字" twice, in GB.
        textFile = input.file("words.txt");
        writeBytes(textFile, {0xB0, 0xA1, 0xD7, 0xD6, 0xB0, 0xA2, 0x0D, 0x0A, 0xD7, 0xD6, 'a'});
    }

    setUpWindow(run, textFile);
    ASSERT_EQ(state().textX(), run.x);
    ASSERT_EQ(state().textY(), run.y);
    click("TOOLBTN_CREATE");
    // The finish message must be the only dialog text, so any other message the window shows fails
    // the run.
    ASSERT_EQ(dialogs.texts(), QStringList{"Create bitmap font finish!"});

    const CliResult cli = runProgram(cliArguments(run, textFile, cliOut.path()));
    ASSERT_EQ(cli.status, 0) << cli.err;
    EXPECT_EQ(cli.err, "");

    // The window wrote into the fixture's folder; a trailing separator lets file names be joined
    // to it.
    const std::string windowOut = folder.path().toStdString() + "/";
    const std::vector<std::string> names = filesIn(windowOut);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(filesIn(cliOut.path()), names);
    for (const std::string& name : names) {
        const std::vector<std::uint8_t> expected = readBytes(windowOut + name);
        // A file of zeros would match too easily, so each expected file must hold a nonzero byte.
        EXPECT_GT(std::count_if(expected.begin(), expected.end(), [](std::uint8_t b) { return b != 0; }), 0) << name;
        // The files are compared with ==, so a mismatch reports only the file name, without
        // printing both byte vectors.
        EXPECT_TRUE(readBytes(cliOut.file(name)) == expected) << name << " differs";
    }
}

// The rows cover both ASCII sets with bold, italic, unequal height and width and a negative y,
// GB2312 as an index pair, a BIG5 set with GROUP_CHINESE item 1, and the user GB list.
INSTANTIATE_TEST_SUITE_P(
    Options, SameBytes,
    testing::Values(
        SameRun{"AsciiPrintable", "DejaVu Sans", 12, false, false, 16, 16, 0, 0, {"ascii-printable"}, "RADIO_ASCII",
                "GROUP_ASCII:0", 0, false},
        SameRun{"AsciiAllBoldItalicNarrowAndMoved", "DejaVu Sans", 10, true, true, 13, 10, 1, -2, {"ascii"},
                "RADIO_ASCII", "GROUP_ASCII:1", 0, false},
        SameRun{"Gb2312Index", "WenQuanYi Zen Hei", 12, false, false, 16, 16, 0, -1, {"gb2312", "--layout", "index"},
                "RADIO_CHINESE", "GROUP_GB:0", 0, true},
        SameRun{"Big5CommonFromBitmapStrikes", "WenQuanYi Zen Hei Sharp", 11, false, false, 15, 15, 0, 0,
                {"big5-common"}, "RADIO_CHINESE", "GROUP_BIG5:1", 1, false},
        SameRun{"UserGbList", "WenQuanYi Zen Hei", 18, false, false, 24, 24, 0, 0, {"user-gb"}, "RADIO_CHINESEU", "", 0,
                false}),
    [](const testing::TestParamInfo<SameRun>& info) { return info.param.name; });

}  // namespace
