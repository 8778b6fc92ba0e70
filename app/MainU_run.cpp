// Create Font: the lock of the controls, the generators and their stop
// protocol, and the user character list they may render.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QThread>
#include <QToolButton>

#include "app/MainU.h"
#include "fontgen/repertoire.h"
#include "platform/bitmap.h"
#include "platform/dialoghost.h"
#include "platform/imageview.h"
#include "platform/radiogroup.h"
#include "platform/statuspanels.h"
#include "platform/tag.h"
#include "platform/updown.h"

// What a generator asks of the window while it runs: each glyph through
// RenderGlyph, the counters in the status bar, the message pump after every
// rendered glyph, and the two stop flags.
class TFORM_MAIN::RunHooks : public fontgen::RunHooks {
public:
    // The box and both bitmaps take the glyph size at the moment the hooks are built, and stay the
    // same for the whole run. Only drawBitmap_ gets the display font, because text is drawn only
    // there; verifyBitmap_ receives unpacked bits.
    explicit RunHooks(TFORM_MAIN& window)
        : window_(window),
          box_(0, 0, window.GlyphWidth(), window.GlyphHeight()),
          drawBitmap_(box_.width(), box_.height()),
          verifyBitmap_(box_.width(), box_.height())
    {
        drawBitmap_.setFont(window.IMAGE_DISPLAY->canvas().font());
    }

    // Every glyph reuses the same two bitmaps, so no bitmap is made per glyph.
    void renderGlyph(std::uint8_t* glyph, const std::string& text) override
    {
        window_.RenderGlyph(glyph, text, drawBitmap_, verifyBitmap_, box_);
    }
    void visited(int visits) override { window_.STATUSBAR_MAIN->setPanelText(3, QString::number(visits)); }
    // Panel 1 holds the count of places; BenchWindow::create reads its run size from this panel.
    void placed(int places) override { window_.STATUSBAR_MAIN->setPanelText(1, QString::number(places)); }
    // The pump is the only way a click on Cancel can reach TOOLBTN_CANCELClick while the run holds
    // the click handler.
    void pump() override { QCoreApplication::processEvents(); }
    bool cancelRequested() const override { return window_.CANCEL_FLAG; }
    bool alive() const override { return window_.ALIVE_FLAG; }
    bool loadUserCodes(fontgen::UserCodeList& list) override { return window_.LoadUserCodes(list); }

private:
    TFORM_MAIN& window_;
    QRect box_;
    platform::Bitmap drawBitmap_;
    platform::Bitmap verifyBitmap_;
};

// The controls are locked before the run starts and unlocked after its message. The generator runs
// inside this click, and events are handled only through the hooks' pump.
void TFORM_MAIN::TOOLBTN_CREATEClick()
{
    EndModifySession();
    SetControlsEnabled(false);
    CANCEL_FLAG = false;
    // Resetting the failure keeps an earlier run's error from being reported for this one.
    RUN_FAILURE = {};

    // GROUP_CHINESE item 0 means GB; any other item falls to Big5.
    if (RADIO_ASCII->isChecked())
        CreateAsciiFont();
    else if (GROUP_CHINESE->itemIndex() == 0)
        CreateGbFont();
    else
        CreateBig5Font();
    // Flushing shows the final counters before the closing message.
    STATUSBAR_MAIN->flush();

    // With ALIVE_FLAG false no message is shown, but the controls are still unlocked below.
    if (ALIVE_FLAG) {
        QString text;
        // A recorded failure takes precedence over a cancel; the cancel text appears only when the
        // run recorded no failure.
        switch (RUN_FAILURE.kind) {
        case fontgen::RunFailure::CreateFailed:
            text = FileErrorText("Create", RUN_FAILURE.path, RUN_FAILURE.reason);
            break;
        case fontgen::RunFailure::WriteFailed:
            text = FileErrorText("Write", RUN_FAILURE.path, RUN_FAILURE.reason);
            break;
        case fontgen::RunFailure::None:
            text = CANCEL_FLAG ? "User Cancel to create!" : "Create bitmap font finish!";
            break;
        }
        ShowMessage(text);
    }
    SetControlsEnabled(true);
}

void TFORM_MAIN::TOOLBTN_CANCELClick()
{
    // This only sets the flag. The generator sees it through cancelRequested after the next pump.
    CANCEL_FLAG = true;
}

// The lock marks in each control's Tag what it changed, and the unlock
// restores exactly that, so every control comes back as it was before the run.
void TFORM_MAIN::SetControlsEnabled(bool enable)
{
    QWidget* const controls[] = {
        TOOLBTN_CREATE, TOOLBTN_TEST,   TOOLBTN_CANCEL, TOOLBTN_OPENFONT, TOOLBTN_LINK,   SPBTN_USER,
        SPBTN_MODIFY,   COMBO_TTF_TYPE, COMBO_FONT_LIST, COMBO_FONT_SIZE,  EDIT_HEIGHT,    EDIT_WIDE,
        EDIT_TEST_WORD, UPDOWN_HEIGHT,  UPDOWN_WIDE,    RADIO_ASCII,      RADIO_CHINESE,  RADIO_CHINESEU,
        RADIO_ZONE,     RADIO_INDEX,    GROUP_ASCII,    GROUP_CHINESE,    GROUP_GB,       GROUP_BIG5,
    };
    // A control is changed and tagged only when its state differs from the target: on for Cancel,
    // off for every other control. For example, RADIO_ZONE that the option rules already turned
    // off is not tagged, so the unlock leaves it off.
    for (QWidget* control : controls) {
        const bool cancel = control == TOOLBTN_CANCEL;
        if (!enable) {
            // The control's own flag, whatever a parent says.
            const bool on = !control->testAttribute(Qt::WA_ForceDisabled);
            if (on != cancel) {
                platform::setTag(control, 1);
                control->setEnabled(cancel);
            }
        } else if (platform::tag(control) == 1) {
            platform::setTag(control, 0);
            control->setEnabled(!cancel);
        }
    }
}

bool TFORM_MAIN::CreateAsciiFont()
{
    return RunGenerator(GROUP_ASCII->itemIndex() == 0 ? fontgen::Repertoire::AsciiPrintable
                                                      : fontgen::Repertoire::AsciiAll);
}

// GB2312 alone can be laid out by zone and position; the option rules leave
// ZONE*BIT checked for nothing else.
bool TFORM_MAIN::CreateGbFont()
{
    // The user choice is tested before GROUP_GB, so a user run ignores the GB item.
    if (RADIO_CHINESEU->isChecked())
        return RunGenerator(fontgen::Repertoire::UserGb);
    if (GROUP_GB->itemIndex() != 0)
        return RunGenerator(fontgen::Repertoire::Gbk);
    return RunGenerator(RADIO_INDEX->isChecked() ? fontgen::Repertoire::Gb2312Index
                                                 : fontgen::Repertoire::Gb2312Zone);
}

bool TFORM_MAIN::CreateBig5Font()
{
    if (RADIO_CHINESEU->isChecked())
        return RunGenerator(fontgen::Repertoire::UserBig5);
    // Item 1 is the common set; any other item gives the full set.
    return RunGenerator(GROUP_BIG5->itemIndex() == 1 ? fontgen::Repertoire::Big5Common
                                                     : fontgen::Repertoire::Big5Full);
}

// The file names come from WORK_PATH and the size, height before width. The hooks are built per
// run. The failure is kept in RUN_FAILURE for TOOLBTN_CREATEClick's message.
bool TFORM_MAIN::RunGenerator(fontgen::Repertoire repertoire)
{
    const auto names =
        fontgen::repertoireFileNames(repertoire, WORK_PATH.toStdString(), GlyphHeight(), GlyphWidth());
    fontgen::RunRequest request;
    request.space = fontgen::shapeOf(repertoire).space;
    request.glyphPath = names.glyph;
    request.indexPath = names.index;
    request.glyphBytes = GLYPH_BYTES;
    RunHooks hooks(*this);
    const fontgen::RunOutcome outcome = fontgen::runGeneration(request, hooks);
    RUN_FAILURE = outcome.failure;
    return outcome.kept;
}

// Cancelling the dialog clears any earlier choice. Panel 7 shows the first chosen file.
void TFORM_MAIN::SPBTN_USERClick()
{
    QStringList files;
    if (platform::DialogHost::current().openFiles(this, "Text files(*.txt);;Any files(*.*)", files)) {
        USER_FILES = files;
        STATUSBAR_MAIN->setPanelText(7, files.value(0));
    } else {
        USER_FILES.clear();
    }
}

// Shows the load in the window: the file in hand in panel 7, a pause before
// each file so that it can be read there, and the progress bar while a file
// is read.
class TFORM_MAIN::UserFileProgress : public fontgen::UserFileObserver {
public:
    explicit UserFileProgress(TFORM_MAIN& window) : window_(window) {}

    // The flush and repaint draw the path before the 500 ms sleep blocks the thread.
    void fileStarting(const std::string& path) override
    {
        window_.STATUSBAR_MAIN->setPanelText(7, QString::fromStdString(path));
        window_.STATUSBAR_MAIN->flush();
        window_.STATUSBAR_MAIN->repaint();
        QThread::msleep(500);
    }
    void fileOpened(std::int64_t size) override
    {
        // An empty file leaves the bar hidden. Otherwise the top of the range is size − 1, clamped
        // to INT_MAX because the bar takes an int; a 1-byte file gives a range of 0..0.
        if (size <= 0)
            return;
        window_.PGB_USER->setRange(0, static_cast<int>(qMin<std::int64_t>(size - 1, INT_MAX)));
        window_.PGB_USER->setValue(0);
        window_.PGB_USER->show();
    }
    void progress(std::int64_t consumed) override
    {
        window_.PGB_USER->setValue(static_cast<int>(qMin<std::int64_t>(consumed, INT_MAX)));
    }
    void fileDone() override { window_.PGB_USER->hide(); }

private:
    TFORM_MAIN& window_;
};

// Only a CHINESEU run reads the files; other runs leave `list` untouched and succeed. On success
// the selection is cleared, so the next run needs a fresh choice. On failure the selection is
// kept.
bool TFORM_MAIN::LoadUserCodes(fontgen::UserCodeList& list)
{
    if (USER_FILES.isEmpty()) {
        ShowMessage("No select file!");
        return false;
    }
    if (RADIO_CHINESEU->isChecked()) {
        std::vector<std::string> paths;
        for (const QString& file : USER_FILES)
            paths.push_back(file.toStdString());
        const fontgen::Charset charset =
            GROUP_CHINESE->itemIndex() == 0 ? fontgen::Charset::Gb : fontgen::Charset::Big5;
        UserFileProgress progress(*this);
        const fontgen::UserLoadOutcome outcome = fontgen::loadUserFiles(paths, charset, list, progress);
        // The bar is hidden here as well, in case the load stopped between fileOpened and
        // fileDone.
        PGB_USER->hide();
        switch (outcome.status) {
        case fontgen::UserLoadOutcome::Loaded:
        // A load with no files counts as success.
        case fontgen::UserLoadOutcome::NoFiles:
            break;
        case fontgen::UserLoadOutcome::OpenFailed:
            ShowMessage("Open file--" + QString::fromStdString(outcome.path) + " error!");
            return false;
        case fontgen::UserLoadOutcome::OutOfMemory:
            ShowMessage("Operat error!");
            return false;
        }
    }
    USER_FILES.clear();
    STATUSBAR_MAIN->setPanelText(7, QString());
    return true;
}
