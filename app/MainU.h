#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>

#include "fontgen/generator.h"
#include "fontgen/repertoire.h"
#include "fontgen/userlist.h"
#include "render/textcodec.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QScrollBar;
class QSplitter;
class QToolBar;
class QToolButton;
class QFrame;

namespace platform {
class Bitmap;
class ImageView;
class RadioGroup;
class StatusPanels;
class UpDown;
}  // namespace platform

// The main window "Create bitmap font": the options, the two views, the
// Create Font run and the modification of single glyphs. Handlers are named
// after their control and event; the window's operations after what they do.
// The work itself is done by the core (fontgen, modify, render); these members
// read the controls, call it and show the outcome.
class TFORM_MAIN : public QMainWindow {
    Q_OBJECT
public:
    // Font files are written to and looked up in workPath (with its trailing
    // separator); by default the directory of the executable.
    explicit TFORM_MAIN(const QString& workPath = QString(), QWidget* parent = nullptr);
    ~TFORM_MAIN() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct MainWindowAccess;  // tests read the state below
    class RunHooks;
    class UserFileProgress;

    // Start-up and shell.
    void BuildControls();
    void FormCreate();
    void FormClose();
    void FormDestroy();
    void TOOLBTN_EXITClick();
    void TOOLBTN_ABOUTClick();
    void COMBO_TTF_TYPEChange();
    void UpdateGlyphBytes();

    // Option rules.
    void RADIO_ASCIIClick();
    void RADIO_CHINESEClick();
    void RADIO_CHINESEUClick();
    void GROUP_CHINESEClick();
    void GROUP_GBClick();
    void GROUP_BIG5Click();
    void UpdateChineseGroups();
    void CHECK_VIEWClick();
    void EDIT_TEST_WORDChange();
    void EDIT_HEIGHTChange();
    void EDIT_WIDEChange();
    void EDIT_HEIGHTKeyPress(QChar& key);
    void EDIT_WIDEKeyPress(QChar& key);
    void COMBO_FONT_SIZEKeyPress(QChar& key);
    void TypedKeyPress(QObject* field, QChar& key);
    void TOOLBTN_LINKClick();
    void ToggleLink();
    void EndModifySession();
    void ApplyDimension(bool height);

    // Preview and font choice.
    void DrawPreview();
    void CentreImages();
    void COMBO_FONT_LISTChange();
    void COMBO_FONT_SIZEChange();
    void SCROLLBAR_HChange();
    void SCROLLBAR_VChange();
    void TOOLBTN_OPENFONTClick();
    void SetCurrentFont(const QFont& font);
    void RenderGlyph(std::uint8_t* glyph, const std::string& text, platform::Bitmap& drawBitmap,
                     platform::Bitmap& verifyBitmap, const QRect& glyphBox);

    // Generation runs.
    void TOOLBTN_CREATEClick();
    void TOOLBTN_CANCELClick();
    void SetControlsEnabled(bool enable);
    bool CreateAsciiFont();
    bool CreateGbFont();
    bool CreateBig5Font();
    bool RunGenerator(fontgen::Repertoire repertoire);
    void SPBTN_USERClick();
    bool LoadUserCodes(fontgen::UserCodeList& list);

    // Modification of one glyph.
    void SPBTN_MODIFYClick();
    void TOOLBTN_TESTClick();

    // Helpers.
    int GlyphHeight() const;
    int GlyphWidth() const;
    const render::TextCodec& LanguageCodec() const;
    std::string SampleText() const;
    void ShowMessage(const QString& text);
    // "Create file--<path> error: <reason>", and likewise for other actions.
    static QString FileErrorText(const char* action, const std::string& path, const std::string& reason);

    // State.
    QString WORK_PATH;
    QStringList USER_FILES;
    QString MODIFY_FILE;
    int MODIFY_OFFSET = 0;
    std::string SHOW_TEXT;
    bool SAMPLE_FLAG = true;
    int ROW_BYTES = 0;
    int GLYPH_BYTES = 0;
    int TEXT_X = 0;
    int TEXT_Y = 0;
    bool CANCEL_FLAG = true;
    bool ALIVE_FLAG = true;
    bool LINK_FLAG = true;

    // Why the last run failed, when its files could not be created or written.
    fontgen::RunFailure RUN_FAILURE;

    render::TextCodec asciiCodec_{render::Encoding::Ascii};
    render::TextCodec gbCodec_{render::Encoding::Gb};
    render::TextCodec big5Codec_{render::Encoding::Big5};

    // Controls.
    QWidget* COOLBAR_MAIN = nullptr;
    QToolBar* TOOLBAR_TOP = nullptr;
    QToolBar* TOOLBAR_CENTER = nullptr;
    QToolBar* TOOLBAR_BOTTOM = nullptr;
    QToolButton* TOOLBTN_CREATE = nullptr;
    QToolButton* TOOLBTN_TEST = nullptr;
    QToolButton* TOOLBTN_CANCEL = nullptr;
    QToolButton* TOOLBTN_ABOUT = nullptr;
    QToolButton* TOOLBTN_EXIT = nullptr;
    QComboBox* COMBO_TTF_TYPE = nullptr;
    QToolButton* TOOLBTN_OPENFONT = nullptr;
    QComboBox* COMBO_FONT_LIST = nullptr;
    QComboBox* COMBO_FONT_SIZE = nullptr;
    QLabel* LABEL_HEIGHT = nullptr;
    QLineEdit* EDIT_HEIGHT = nullptr;
    platform::UpDown* UPDOWN_HEIGHT = nullptr;
    QToolButton* TOOLBTN_LINK = nullptr;
    QLabel* LABEL_WIDE = nullptr;
    QLineEdit* EDIT_WIDE = nullptr;
    platform::UpDown* UPDOWN_WIDE = nullptr;

    QFrame* PANEL_CENTER = nullptr;
    QWidget* GROUP_LANGUAGE = nullptr;
    QRadioButton* RADIO_ASCII = nullptr;
    QRadioButton* RADIO_CHINESE = nullptr;
    QRadioButton* RADIO_CHINESEU = nullptr;
    QToolButton* SPBTN_USER = nullptr;
    QProgressBar* PGB_USER = nullptr;
    platform::RadioGroup* GROUP_ASCII = nullptr;
    platform::RadioGroup* GROUP_CHINESE = nullptr;
    QWidget* PANEL_CHINESE = nullptr;
    platform::RadioGroup* GROUP_GB = nullptr;
    platform::RadioGroup* GROUP_BIG5 = nullptr;
    QWidget* GROUP_STYLE = nullptr;
    QRadioButton* RADIO_ZONE = nullptr;
    QRadioButton* RADIO_INDEX = nullptr;
    QWidget* GROUP_TEST = nullptr;
    QLabel* LABEL_TEST_FONT = nullptr;
    QLineEdit* EDIT_TEST_WORD = nullptr;
    QToolButton* SPBTN_MODIFY = nullptr;

    QSplitter* SPLITTER_V1 = nullptr;
    QFrame* PANEL_LEFT_CENTER = nullptr;
    platform::ImageView* IMAGE_DISPLAY = nullptr;
    QScrollBar* SCROLLBAR_V = nullptr;
    QScrollBar* SCROLLBAR_H = nullptr;
    QFrame* PANEL_RIGHT_CENTER = nullptr;
    platform::ImageView* IMAGE_VERIFY = nullptr;
    QCheckBox* CHECK_VIEW = nullptr;
    QCheckBox* CHECK_FONT = nullptr;
    platform::StatusPanels* STATUSBAR_MAIN = nullptr;
};
