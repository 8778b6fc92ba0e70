/*
 * Builds and starts the main window: BuildControls creates the whole widget tree and wires every
 * signal, and FormCreate then sets the starting state (work path, installed font list, 16 by 16
 * glyph, flags) and draws the first preview. Closing the window clears ALIVE_FLAG, and the
 * destructor empties the user file list. An event filter on the height and width edits and on the
 * size combo's editor passes each typed or input-method character to a per-field key handler,
 * which can veto it by setting it to null. The same filter recentres the image views whenever
 * their frames resize. Small helpers read the glyph size from the spinners and pick the codec and
 * sample text from the language choice.
 */
#include "app/MainU.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AboutU.h"
#include "app/icons.h"
#include "platform/dialoghost.h"
#include "platform/imageview.h"
#include "platform/radiogroup.h"
#include "platform/statuspanels.h"
#include "platform/updown.h"
#include "render/glyphbits.h"

namespace {

// Creates an auto-raised button on the toolbar and returns it, so the caller can store it in a
// member and connect it.
QToolButton* toolButton(QToolBar* bar, const char* name, const QString& caption, const QIcon& icon)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(icon);
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

// An empty widget of fixed width spaces the toolbar items; like the real controls, it carries an
// object name.
void addGap(QToolBar* bar, const char* name, int width)
{
    auto* gap = new QWidget(bar);
    gap->setObjectName(name);
    gap->setFixedWidth(width);
    bar->addWidget(gap);
}

// The toolbars stay fixed in place: they can neither be moved nor floated out of the window.
QToolBar* flatBar(QWidget* parent, const char* name)
{
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    return bar;
}

// A caption strip above each view, fixed at 31 pixels high and drawn with a raised panel frame.
QLabel* titleStrip(QWidget* parent, const char* name, const QString& caption)
{
    auto* strip = new QLabel(caption, parent);
    strip->setObjectName(name);
    strip->setAlignment(Qt::AlignCenter);
    strip->setFixedHeight(31);
    strip->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return strip;
}

// The installed font the desktop uses for text, under its family name.
QFont desktopFont()
{
    // systemFont may name a generic or alias family; QFontInfo reports the family actually
    // matched, and that name is one of the installed families listed in the font combo.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setFamily(QFontInfo(font).family());
    // A font given in pixels reports a point size of -1. The pixel size is then converted at 72
    // points per 96 pixels: 13 px gives 9.75, which rounds to 10 pt. qMax keeps the result at
    // least 1.
    if (font.pointSize() <= 0)
        font.setPointSize(qMax(1, qRound(QFontInfo(font).pixelSize() * 72.0 / 96.0)));
    return font;
}

}  // namespace

// The controls must exist before FormCreate fills them and sets their positions, so BuildControls
// runs first.
TFORM_MAIN::TFORM_MAIN(const QString& workPath, QWidget* parent) : QMainWindow(parent)
{
    WORK_PATH = workPath;
    BuildControls();
    FormCreate();
}

// FormDestroy runs here and not from closeEvent, so the user file list lasts as long as the window
// object.
TFORM_MAIN::~TFORM_MAIN()
{
    FormDestroy();
}

void TFORM_MAIN::BuildControls()
{
    setObjectName("FORM_MAIN");
    setWindowTitle("Create bitmap font");
    setWindowIcon(icons::program());
    // The starting size leaves room for the 265 and 325 pixel split set further down, plus the
    // splitter handle.
    resize(593, 454);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    // Tool area: the big buttons on the first row, font and size on the second.
    COOLBAR_MAIN = new QWidget(central);
    COOLBAR_MAIN->setObjectName("COOLBAR_MAIN");
    auto* bands = new QVBoxLayout(COOLBAR_MAIN);
    bands->setContentsMargins(2, 2, 2, 2);
    bands->setSpacing(2);

    TOOLBAR_TOP = flatBar(COOLBAR_MAIN, "TOOLBAR_TOP");
    TOOLBAR_TOP->setIconSize(QSize(32, 32));
    TOOLBAR_TOP->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    TOOLBAR_TOP->setMinimumHeight(52);
    TOOLBTN_CREATE = toolButton(TOOLBAR_TOP, "TOOLBTN_CREATE", "Create Font", icons::big(0));
    TOOLBTN_TEST = toolButton(TOOLBAR_TOP, "TOOLBTN_TEST", "Modify Font", icons::big(2));
    TOOLBTN_CANCEL = toolButton(TOOLBAR_TOP, "TOOLBTN_CANCEL", "Cancel Create", icons::big(1));
    addGap(TOOLBAR_TOP, "TOOLBTN_SPE1", 8);
    TOOLBTN_ABOUT = toolButton(TOOLBAR_TOP, "TOOLBTN_ABOUT", "About", icons::big(4));
    addGap(TOOLBAR_TOP, "TOOLBTN_SPE3", 8);
    TOOLBTN_EXIT = toolButton(TOOLBAR_TOP, "TOOLBTN_EXIT", "Exit", icons::big(5));
    // Every big button gets the same style and a 74 by 52 minimum, so the five line up evenly
    // whatever the length of their captions.
    for (QToolButton* button : {TOOLBTN_CREATE, TOOLBTN_TEST, TOOLBTN_CANCEL, TOOLBTN_ABOUT, TOOLBTN_EXIT}) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumSize(74, 52);
    }
    // Both buttons start disabled; SPBTN_MODIFYClick enables Modify Font only after a glyph lookup
    // succeeds.
    TOOLBTN_TEST->setEnabled(false);
    TOOLBTN_CANCEL->setEnabled(false);
    bands->addWidget(TOOLBAR_TOP);

    auto* secondRow = new QHBoxLayout;
    secondRow->setSpacing(6);
    TOOLBAR_CENTER = flatBar(COOLBAR_MAIN, "TOOLBAR_CENTER");
    TOOLBAR_CENTER->setIconSize(QSize(16, 16));
    TOOLBAR_CENTER->setMinimumHeight(22);
    COMBO_TTF_TYPE = new QComboBox(TOOLBAR_CENTER);
    COMBO_TTF_TYPE->setObjectName("COMBO_TTF_TYPE");
    // The type combo holds a single entry, so its change handler can only reset the open-font
    // caption.
    COMBO_TTF_TYPE->addItem("Standard");
    COMBO_TTF_TYPE->setMinimumWidth(73);
    TOOLBAR_CENTER->addWidget(COMBO_TTF_TYPE);
    TOOLBTN_OPENFONT = toolButton(TOOLBAR_CENTER, "TOOLBTN_OPENFONT", "TTF", icons::small(0));
    TOOLBTN_OPENFONT->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addGap(TOOLBAR_CENTER, "TOOLBTN_SPE2", 14);
    COMBO_FONT_LIST = new QComboBox(TOOLBAR_CENTER);
    COMBO_FONT_LIST->setObjectName("COMBO_FONT_LIST");
    COMBO_FONT_LIST->setMinimumWidth(119);
    COMBO_FONT_LIST->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    COMBO_FONT_LIST->setMinimumContentsLength(16);
    TOOLBAR_CENTER->addWidget(COMBO_FONT_LIST);
    COMBO_FONT_SIZE = new QComboBox(TOOLBAR_CENTER);
    COMBO_FONT_SIZE->setObjectName("COMBO_FONT_SIZE");
    // The combo is editable so that any size can be typed in. NoInsert keeps typed values out of
    // the preset list. Making it editable also creates the line edit that the key filter watches
    // further down.
    COMBO_FONT_SIZE->setEditable(true);
    COMBO_FONT_SIZE->setInsertPolicy(QComboBox::NoInsert);
    COMBO_FONT_SIZE->setFixedWidth(64);
    for (const char* size : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "32",
                             "36", "40", "48", "64", "72"})
        COMBO_FONT_SIZE->addItem(size);
    TOOLBAR_CENTER->addWidget(COMBO_FONT_SIZE);
    secondRow->addWidget(TOOLBAR_CENTER);

    TOOLBAR_BOTTOM = flatBar(COOLBAR_MAIN, "TOOLBAR_BOTTOM");
    TOOLBAR_BOTTOM->setIconSize(QSize(16, 16));
    TOOLBAR_BOTTOM->setMinimumHeight(22);
    LABEL_HEIGHT = new QLabel("HEIGHT", TOOLBAR_BOTTOM);
    LABEL_HEIGHT->setObjectName("LABEL_HEIGHT");
    LABEL_HEIGHT->setAlignment(Qt::AlignCenter);
    LABEL_HEIGHT->setContentsMargins(4, 0, 4, 0);
    TOOLBAR_BOTTOM->addWidget(LABEL_HEIGHT);
    EDIT_HEIGHT = new QLineEdit(TOOLBAR_BOTTOM);
    EDIT_HEIGHT->setObjectName("EDIT_HEIGHT");
    EDIT_HEIGHT->setFixedWidth(40);
    LABEL_HEIGHT->setBuddy(EDIT_HEIGHT);
    TOOLBAR_BOTTOM->addWidget(EDIT_HEIGHT);
    // The spinner is bound to the edit it steps and keeps its position within 1..200. GlyphHeight
    // reads this position, not the edit's text.
    UPDOWN_HEIGHT = new platform::UpDown(EDIT_HEIGHT, 1, 200, TOOLBAR_BOTTOM);
    UPDOWN_HEIGHT->setObjectName("UPDOWN_HEIGHT");
    TOOLBAR_BOTTOM->addWidget(UPDOWN_HEIGHT);
    TOOLBTN_LINK = toolButton(TOOLBAR_BOTTOM, "TOOLBTN_LINK", QString(), icons::small(1));
    TOOLBTN_LINK->setToolTip("Link height and width");
    LABEL_WIDE = new QLabel("WIDE", TOOLBAR_BOTTOM);
    LABEL_WIDE->setObjectName("LABEL_WIDE");
    LABEL_WIDE->setAlignment(Qt::AlignCenter);
    LABEL_WIDE->setContentsMargins(4, 0, 4, 0);
    TOOLBAR_BOTTOM->addWidget(LABEL_WIDE);
    EDIT_WIDE = new QLineEdit(TOOLBAR_BOTTOM);
    EDIT_WIDE->setObjectName("EDIT_WIDE");
    EDIT_WIDE->setFixedWidth(41);
    LABEL_WIDE->setBuddy(EDIT_WIDE);
    TOOLBAR_BOTTOM->addWidget(EDIT_WIDE);
    // The width spinner follows the same rule: it is bound to EDIT_WIDE, its range is 1..200, and
    // GlyphWidth reads its position.
    UPDOWN_WIDE = new platform::UpDown(EDIT_WIDE, 1, 200, TOOLBAR_BOTTOM);
    UPDOWN_WIDE->setObjectName("UPDOWN_WIDE");
    TOOLBAR_BOTTOM->addWidget(UPDOWN_WIDE);
    secondRow->addWidget(TOOLBAR_BOTTOM);
    // The stretch keeps both toolbars at the left when the window is wider than they need.
    secondRow->addStretch();
    bands->addLayout(secondRow);
    column->addWidget(COOLBAR_MAIN);

    // Option panel.
    PANEL_CENTER = new QFrame(central);
    PANEL_CENTER->setObjectName("PANEL_CENTER");
    PANEL_CENTER->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PANEL_CENTER->setMinimumHeight(103);
    auto* options = new QHBoxLayout(PANEL_CENTER);
    options->setContentsMargins(4, 2, 4, 4);
    options->setSpacing(4);

    auto* language = new QGroupBox("LANGUAGE", PANEL_CENTER);
    GROUP_LANGUAGE = language;
    language->setObjectName("GROUP_LANGUAGE");
    auto* languageColumn = new QVBoxLayout(language);
    languageColumn->setContentsMargins(6, 2, 4, 2);
    languageColumn->setSpacing(0);
    RADIO_ASCII = new QRadioButton("ASCII", language);
    RADIO_ASCII->setObjectName("RADIO_ASCII");
    // ASCII starts checked, so LanguageCodec and SampleText start out on their ASCII branch.
    RADIO_ASCII->setChecked(true);
    RADIO_CHINESE = new QRadioButton("CHINESE", language);
    RADIO_CHINESE->setObjectName("RADIO_CHINESE");
    RADIO_CHINESEU = new QRadioButton("CHINESE USER", language);
    RADIO_CHINESEU->setObjectName("RADIO_CHINESEU");
    SPBTN_USER = new QToolButton(language);
    SPBTN_USER->setObjectName("SPBTN_USER");
    SPBTN_USER->setText("Font file");
    SPBTN_USER->setIcon(icons::small(3));
    SPBTN_USER->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SPBTN_USER->setAutoRaise(true);
    SPBTN_USER->setEnabled(false);
    PGB_USER = new QProgressBar(language);
    PGB_USER->setObjectName("PGB_USER");
    PGB_USER->setRange(0, 100);
    PGB_USER->setFixedHeight(10);
    PGB_USER->setTextVisible(false);
    PGB_USER->hide();
    // The element type is spelled out because the pointers have different types; a bare braced
    // list would not deduce a single element type.
    for (QWidget* widget : std::initializer_list<QWidget*>{RADIO_ASCII, RADIO_CHINESE, RADIO_CHINESEU, SPBTN_USER, PGB_USER})
        languageColumn->addWidget(widget);
    languageColumn->addStretch();
    options->addWidget(language);

    // The default is item 1, All Code. SPBTN_MODIFYClick treats index 0 as a lookup limited to
    // printable codes.
    GROUP_ASCII = new platform::RadioGroup("ASCII", {"Only Word", "All Code"}, 1, PANEL_CENTER);
    GROUP_ASCII->setObjectName("GROUP_ASCII");
    options->addWidget(GROUP_ASCII);

    // Item 0 is GB and item 1 is BIG5. LanguageCodec, SampleText and the glyph lookup all test for
    // index 0 to choose GB.
    GROUP_CHINESE = new platform::RadioGroup("CHINESE", {"GB", "BIG5"}, 0, PANEL_CENTER);
    GROUP_CHINESE->setObjectName("GROUP_CHINESE");
    GROUP_CHINESE->setEnabled(false);
    options->addWidget(GROUP_CHINESE);

    PANEL_CHINESE = new QWidget(PANEL_CENTER);
    PANEL_CHINESE->setObjectName("PANEL_CHINESE");
    auto* chineseColumn = new QVBoxLayout(PANEL_CHINESE);
    chineseColumn->setContentsMargins(0, 0, 0, 0);
    chineseColumn->setSpacing(0);
    // The GB and BIG5 sub-choices are stacked in one column, and both start disabled. GB starts on
    // GB2312, BIG5 on Normal Word.
    GROUP_GB = new platform::RadioGroup("GB", {"GB2312", "GBK"}, 0, PANEL_CHINESE);
    GROUP_GB->setObjectName("GROUP_GB");
    GROUP_GB->setEnabled(false);
    GROUP_BIG5 = new platform::RadioGroup("BIG5", {"CNS11643", "Normal Word"}, 1, PANEL_CHINESE);
    GROUP_BIG5->setObjectName("GROUP_BIG5");
    GROUP_BIG5->setEnabled(false);
    chineseColumn->addWidget(GROUP_GB);
    chineseColumn->addWidget(GROUP_BIG5);
    options->addWidget(PANEL_CHINESE);

    auto* style = new QGroupBox("STYLE", PANEL_CENTER);
    GROUP_STYLE = style;
    style->setObjectName("GROUP_STYLE");
    auto* styleColumn = new QVBoxLayout(style);
    styleColumn->setContentsMargins(6, 2, 4, 2);
    RADIO_ZONE = new QRadioButton("ZONE*BIT", style);
    RADIO_ZONE->setObjectName("RADIO_ZONE");
    // ZONE*BIT starts checked. SPBTN_MODIFYClick passes its state to the lookup as the zone
    // layout.
    RADIO_ZONE->setChecked(true);
    RADIO_ZONE->setEnabled(false);
    RADIO_INDEX = new QRadioButton("INDEX", style);
    RADIO_INDEX->setObjectName("RADIO_INDEX");
    RADIO_INDEX->setEnabled(false);
    styleColumn->addWidget(RADIO_ZONE);
    styleColumn->addWidget(RADIO_INDEX);
    styleColumn->addStretch();
    options->addWidget(style);

    auto* test = new QGroupBox("FONT FILE MODIFY", PANEL_CENTER);
    GROUP_TEST = test;
    test->setObjectName("GROUP_TEST");
    auto* testColumn = new QVBoxLayout(test);
    testColumn->setContentsMargins(6, 2, 4, 2);
    testColumn->setSpacing(2);
    LABEL_TEST_FONT = new QLabel("Modify word:", test);
    LABEL_TEST_FONT->setObjectName("LABEL_TEST_FONT");
    EDIT_TEST_WORD = new QLineEdit(test);
    EDIT_TEST_WORD->setObjectName("EDIT_TEST_WORD");
    EDIT_TEST_WORD->setFixedWidth(97);
    LABEL_TEST_FONT->setBuddy(EDIT_TEST_WORD);
    SPBTN_MODIFY = new QToolButton(test);
    SPBTN_MODIFY->setObjectName("SPBTN_MODIFY");
    SPBTN_MODIFY->setText("Font Bits");
    SPBTN_MODIFY->setIcon(icons::small(4));
    SPBTN_MODIFY->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SPBTN_MODIFY->setAutoRaise(true);
    SPBTN_MODIFY->setEnabled(false);
    testColumn->addWidget(LABEL_TEST_FONT);
    testColumn->addWidget(EDIT_TEST_WORD);
    testColumn->addWidget(SPBTN_MODIFY);
    testColumn->addStretch();
    // A stretch factor of 1 gives the modify group the spare width of the option row.
    options->addWidget(test, 1);
    column->addWidget(PANEL_CENTER);

    // View panel: the preview on the left, the verify view on the right.
    SPLITTER_V1 = new QSplitter(Qt::Horizontal, central);
    SPLITTER_V1->setObjectName("SPLITTER_V1");
    SPLITTER_V1->setHandleWidth(3);
    SPLITTER_V1->setChildrenCollapsible(false);

    auto* left = new QWidget(SPLITTER_V1);
    left->setObjectName("PANEL_LEFT");
    auto* leftGrid = new QGridLayout(left);
    leftGrid->setContentsMargins(0, 0, 0, 0);
    leftGrid->setSpacing(0);
    leftGrid->addWidget(titleStrip(left, "PANEL_LEFT_TOP", "TrueType Font Display"), 0, 0, 1, 2);
    PANEL_LEFT_CENTER = new QFrame(left);
    PANEL_LEFT_CENTER->setObjectName("PANEL_LEFT_CENTER");
    PANEL_LEFT_CENTER->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The views are children of their frames but are not placed in a layout. FormCreate sizes
    // them, and CentreImages positions them whenever a frame resizes.
    IMAGE_DISPLAY = new platform::ImageView(PANEL_LEFT_CENTER);
    IMAGE_DISPLAY->setObjectName("IMAGE_DISPLAY");
    SCROLLBAR_V = new QScrollBar(Qt::Vertical, left);
    SCROLLBAR_V->setObjectName("SCROLLBAR_V");
    SCROLLBAR_H = new QScrollBar(Qt::Horizontal, left);
    SCROLLBAR_H->setObjectName("SCROLLBAR_H");
    // Both scrollbars cover 0..100 and move one unit per click, page or step.
    for (QScrollBar* bar : {SCROLLBAR_V, SCROLLBAR_H}) {
        bar->setRange(0, 100);
        bar->setPageStep(1);
        bar->setSingleStep(1);
    }
    leftGrid->addWidget(PANEL_LEFT_CENTER, 1, 0);
    leftGrid->addWidget(SCROLLBAR_V, 1, 1);
    leftGrid->addWidget(SCROLLBAR_H, 2, 0);
    leftGrid->setRowStretch(1, 1);

    auto* right = new QWidget(SPLITTER_V1);
    right->setObjectName("PANEL_RIGHT");
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->setSpacing(0);
    rightColumn->addWidget(titleStrip(right, "PANEL_RIGHT_TOP", "Verify Bitmap Font"));
    PANEL_RIGHT_CENTER = new QFrame(right);
    PANEL_RIGHT_CENTER->setObjectName("PANEL_RIGHT_CENTER");
    PANEL_RIGHT_CENTER->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    IMAGE_VERIFY = new platform::ImageView(PANEL_RIGHT_CENTER);
    IMAGE_VERIFY->setObjectName("IMAGE_VERIFY");
    rightColumn->addWidget(PANEL_RIGHT_CENTER, 1);
    auto* checks = new QWidget(right);
    checks->setObjectName("PANEL_RIGHT_BOTTOM");
    checks->setMinimumHeight(21);
    auto* checkRow = new QHBoxLayout(checks);
    checkRow->setContentsMargins(4, 0, 4, 0);
    CHECK_VIEW = new QCheckBox("View bitmap font", checks);
    CHECK_VIEW->setObjectName("CHECK_VIEW");
    CHECK_VIEW->setChecked(true);
    CHECK_FONT = new QCheckBox("Check bitmap font", checks);
    CHECK_FONT->setObjectName("CHECK_FONT");
    checkRow->addWidget(CHECK_VIEW);
    checkRow->addWidget(CHECK_FONT);
    checkRow->addStretch();
    rightColumn->addWidget(checks);

    SPLITTER_V1->addWidget(left);
    SPLITTER_V1->addWidget(right);
    // These are the starting widths of the two views. Stretch factor 1 sends any extra width to
    // the verify side, and neither child can be collapsed to zero.
    SPLITTER_V1->setSizes({265, 325});
    SPLITTER_V1->setStretchFactor(1, 1);
    column->addWidget(SPLITTER_V1, 1);

    // There are eight panels with these widths. Even panels hold captions and each odd panel holds
    // the value next to them. For example, i = 2 writes Bitmap font bytes into panel 4, and
    // UpdateGlyphBytes puts the byte count into panel 5.
    STATUSBAR_MAIN = new platform::StatusPanels({100, 60, 100, 60, 130, 30, 70, 50}, this);
    STATUSBAR_MAIN->setObjectName("STATUSBAR_MAIN");
    const char* labels[] = {"Create number", "Process number", "Bitmap font bytes", "User Font"};
    for (int i = 0; i < 4; ++i) {
        STATUSBAR_MAIN->setPanelText(2 * i, labels[i]);
        STATUSBAR_MAIN->setPanelAlignment(2 * i, Qt::AlignCenter);
    }
    setStatusBar(STATUSBAR_MAIN);

    // Handlers. The spinners were bound to their edits above, so they take the
    // edits' text before the dimension rule reads their positions.
    connect(TOOLBTN_CREATE, &QToolButton::clicked, this, &TFORM_MAIN::TOOLBTN_CREATEClick);
    connect(TOOLBTN_TEST, &QToolButton::clicked, this, &TFORM_MAIN::TOOLBTN_TESTClick);
    connect(TOOLBTN_CANCEL, &QToolButton::clicked, this, &TFORM_MAIN::TOOLBTN_CANCELClick);
    connect(TOOLBTN_ABOUT, &QToolButton::clicked, this, &TFORM_MAIN::TOOLBTN_ABOUTClick);
    connect(TOOLBTN_EXIT, &QToolButton::clicked, this, &TFORM_MAIN::TOOLBTN_EXITClick);
    connect(COMBO_TTF_TYPE, &QComboBox::currentIndexChanged, this, &TFORM_MAIN::COMBO_TTF_TYPEChange);
    connect(TOOLBTN_OPENFONT, &QToolButton::clicked, this, &TFORM_MAIN::TOOLBTN_OPENFONTClick);
    // activated fires only when the user makes a choice, so selecting a font from code does not
    // re-enter COMBO_FONT_LISTChange. The size combo instead uses currentTextChanged, which also
    // fires on typing in its editor.
    connect(COMBO_FONT_LIST, &QComboBox::activated, this, &TFORM_MAIN::COMBO_FONT_LISTChange);
    connect(COMBO_FONT_SIZE, &QComboBox::currentTextChanged, this, &TFORM_MAIN::COMBO_FONT_SIZEChange);
    connect(EDIT_HEIGHT, &QLineEdit::textChanged, this, &TFORM_MAIN::EDIT_HEIGHTChange);
    connect(EDIT_WIDE, &QLineEdit::textChanged, this, &TFORM_MAIN::EDIT_WIDEChange);
    connect(TOOLBTN_LINK, &QToolButton::clicked, this, &TFORM_MAIN::TOOLBTN_LINKClick);
    // A radio toggle fires for the button switching off as well as the one switching on. Only the
    // on edge calls the click handler, so each choice triggers it once.
    connect(RADIO_ASCII, &QRadioButton::toggled, this, [this](bool on) { if (on) RADIO_ASCIIClick(); });
    connect(RADIO_CHINESE, &QRadioButton::toggled, this, [this](bool on) { if (on) RADIO_CHINESEClick(); });
    connect(RADIO_CHINESEU, &QRadioButton::toggled, this, [this](bool on) { if (on) RADIO_CHINESEUClick(); });
    connect(SPBTN_USER, &QToolButton::clicked, this, &TFORM_MAIN::SPBTN_USERClick);
    connect(GROUP_CHINESE, &platform::RadioGroup::clicked, this, &TFORM_MAIN::GROUP_CHINESEClick);
    connect(GROUP_GB, &platform::RadioGroup::clicked, this, &TFORM_MAIN::GROUP_GBClick);
    connect(GROUP_BIG5, &platform::RadioGroup::clicked, this, &TFORM_MAIN::GROUP_BIG5Click);
    connect(EDIT_TEST_WORD, &QLineEdit::textChanged, this, &TFORM_MAIN::EDIT_TEST_WORDChange);
    connect(SPBTN_MODIFY, &QToolButton::clicked, this, &TFORM_MAIN::SPBTN_MODIFYClick);
    connect(SCROLLBAR_H, &QScrollBar::valueChanged, this, &TFORM_MAIN::SCROLLBAR_HChange);
    connect(SCROLLBAR_V, &QScrollBar::valueChanged, this, &TFORM_MAIN::SCROLLBAR_VChange);
    connect(CHECK_VIEW, &QCheckBox::toggled, this, &TFORM_MAIN::CHECK_VIEWClick);

    // lineEdit() is non-null only because the size combo was made editable above. These three
    // fields and the two frames below send their events to eventFilter.
    for (QObject* field : {static_cast<QObject*>(EDIT_HEIGHT), static_cast<QObject*>(EDIT_WIDE),
                           static_cast<QObject*>(COMBO_FONT_SIZE->lineEdit())})
        field->installEventFilter(this);
    PANEL_LEFT_CENTER->installEventFilter(this);
    PANEL_RIGHT_CENTER->installEventFilter(this);
}

void TFORM_MAIN::FormCreate()
{
    // An empty path falls back to the executable's directory. A trailing slash is added only when
    // missing: /data becomes /data/, and /data/ stays as it is.
    if (WORK_PATH.isEmpty())
        WORK_PATH = QCoreApplication::applicationDirPath();
    if (!WORK_PATH.endsWith('/'))
        WORK_PATH += '/';

    // The single entry is already current after addItem, so this emits no change.
    COMBO_TTF_TYPE->setCurrentIndex(0);

    // Both canvases get the desktop font before the family list is filled and a font is selected,
    // so the first preview uses the desktop's font.
    const QFont font = desktopFont();
    IMAGE_DISPLAY->canvas().setFont(font);
    IMAGE_VERIFY->canvas().setFont(font);
    QStringList families = QFontDatabase::families();
    // Sorting case-insensitively keeps families in alphabetical order whatever their
    // capitalisation.
    families.sort(Qt::CaseInsensitive);
    COMBO_FONT_LIST->addItems(families);
    SetCurrentFont(font);

    // Fixed 200 by 200 view images; CentreImages places them inside their frames.
    IMAGE_DISPLAY->resize(200, 200);
    IMAGE_VERIFY->resize(200, 200);
    // Glyphs start at 16 by 16 dots, well inside the spinners' 1..200 range.
    UPDOWN_HEIGHT->setPosition(16);
    UPDOWN_WIDE->setPosition(16);

    // The flags are reset after the controls have their start values and before the first preview
    // is drawn.
    ALIVE_FLAG = true;
    CANCEL_FLAG = true;
    LINK_FLAG = true;
    SAMPLE_FLAG = true;
    USER_FILES.clear();
    DrawPreview();
}

void TFORM_MAIN::FormClose()
{
    ALIVE_FLAG = false;
}

void TFORM_MAIN::FormDestroy()
{
    USER_FILES.clear();
}

void TFORM_MAIN::closeEvent(QCloseEvent* event)
{
    FormClose();
    // Accepting the event lets the close go ahead; FormClose has already run by this point.
    event->accept();
}

void TFORM_MAIN::TOOLBTN_EXITClick()
{
    // close() passes through closeEvent, so FormClose runs on this path as well.
    close();
}

void TFORM_MAIN::TOOLBTN_ABOUTClick()
{
    // The dialog lives on the stack and is run through DialogHost's exec. It is destroyed when
    // this handler returns.
    TFORM_ABOUT about(this);
    platform::DialogHost::current().exec(about);
}

void TFORM_MAIN::COMBO_TTF_TYPEChange()
{
    // Whatever entry is chosen, the open-font button's caption is reset to TTF.
    TOOLBTN_OPENFONT->setText("TTF");
}

void TFORM_MAIN::UpdateGlyphBytes()
{
    // Bytes per glyph are the height in rows times the bytes one row of GlyphWidth dots takes. For
    // example, 3 bytes per row and a height of 16 give 48. The total is shown in status panel 5.
    ROW_BYTES = render::rowBytes(GlyphWidth());
    GLYPH_BYTES = GlyphHeight() * ROW_BYTES;
    STATUSBAR_MAIN->setPanelText(5, QString::number(GLYPH_BYTES));
}

bool TFORM_MAIN::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses and input-method commits from the watched fields go through the key handlers.
    // Resize events matter only for the two view frames.
    if (event->type() == QEvent::KeyPress) {
        // Keys that move the cursor or the focus, Delete among them, are no typed characters.
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab carry control characters in text(), so they are ruled out by key code
        // and not by the empty-text test.
        const bool typing = !key->text().isEmpty() && key->key() != Qt::Key_Delete && key->key() != Qt::Key_Tab &&
                            key->key() != Qt::Key_Backtab;
        if (typing) {
            // Only the first character is offered. A handler rejects it by setting it to null, and
            // returning true then swallows the event so the field never receives it.
            QChar typed = key->text().at(0);
            TypedKeyPress(watched, typed);
            if (typed.isNull())
                return true;
        }
    } else if (event->type() == QEvent::InputMethod) {
        // Text an input method commits passes the same filter, character by character.
        auto* input = static_cast<QInputMethodEvent*>(event);
        QString kept;
        // Each committed character is offered to the field's handler in turn, and the ones it sets
        // to null are dropped.
        for (QChar typed : input->commitString()) {
            TypedKeyPress(watched, typed);
            if (!typed.isNull())
                kept += typed;
        }
        // The commit string is rewritten only when a character was dropped, and the input method's
        // replacement range is kept.
        if (kept != input->commitString()) {
            input->setCommitString(kept, input->replacementStart(), input->replacementLength());
        }
    } else if (event->type() == QEvent::Resize && (watched == PANEL_LEFT_CENTER || watched == PANEL_RIGHT_CENTER)) {
        // A resize of either frame recentres both views.
        CentreImages();
    }
    // Events not swallowed above are handed to the base class filter.
    return QMainWindow::eventFilter(watched, event);
}

void TFORM_MAIN::TypedKeyPress(QObject* field, QChar& key)
{
    // The field is identified by pointer. Any other watched object falls through to the font-size
    // handler.
    if (field == EDIT_HEIGHT)
        EDIT_HEIGHTKeyPress(key);
    else if (field == EDIT_WIDE)
        EDIT_WIDEKeyPress(key);
    else
        COMBO_FONT_SIZEKeyPress(key);
}

int TFORM_MAIN::GlyphHeight() const
{
    // Glyph dimensions come from the spinner positions, which stay within 1..200, and not from the
    // edit text.
    return UPDOWN_HEIGHT->position();
}

int TFORM_MAIN::GlyphWidth() const
{
    return UPDOWN_WIDE->position();
}

const render::TextCodec& TFORM_MAIN::LanguageCodec() const
{
    // CHINESE and CHINESE USER both lead to the GB/BIG5 choice, where index 0 means GB.
    if (RADIO_ASCII->isChecked())
        return asciiCodec_;
    return GROUP_CHINESE->itemIndex() == 0 ? gbCodec_ : big5Codec_;
}

std::string TFORM_MAIN::SampleText() const
{
    // The sample is a fixed string for each charset, returned as raw bytes without passing through
    // a codec.
    if (RADIO_ASCII->isChecked())
        return "W";
    return GROUP_CHINESE->itemIndex() == 0 ? "\xD7\xD6" : "\xA6\x72";
}

QString TFORM_MAIN::FileErrorText(const char* action, const std::string& path, const std::string& reason)
{
    return QString("%1 file--%2 error: %3")
        .arg(action, QString::fromStdString(path), QString::fromStdString(reason));
}

void TFORM_MAIN::ShowMessage(const QString& text)
{
    // Every message uses the same title and offers a single OK button.
    platform::DialogHost::current().message(this, "Message", text, platform::DialogHost::Buttons::Ok);
}
