/*
 * Builds the about dialog as one fixed-size column: an enlarged picture of the program's name, a
 * version label, a clickable contact label and a Return button that accepts the dialog. The
 * picture is drawn with the same bitmap type and glyph drawer the tool uses, then each dot is
 * painted as a square. The contact label changes colour on hover and passes a mailto link to the
 * desktop when clicked.
 */
#include "app/AboutU.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/bitmap.h"
#include "render/glyphdraw.h"

namespace {

// Blue and underlined; red while the mouse is over it. A click opens a mail
// to the maker through the desktop.
class ContactLabel : public QLabel {
public:
    // The address is used twice: as the visible text and, kept in address_, as the target of the
    // mail link.
    ContactLabel(const QString& address, QWidget* parent) : QLabel(address, parent), address_(address)
    {
        setObjectName("LABEL_CONTACT");
        setCursor(Qt::PointingHandCursor);
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        setColour(Qt::blue);
    }

protected:
    void enterEvent(QEnterEvent*) override { setColour(Qt::red); }
    void leaveEvent(QEvent*) override { setColour(Qt::blue); }
    void mouseReleaseEvent(QMouseEvent*) override { QDesktopServices::openUrl(QUrl("mailto:" + address_)); }

private:
    // QLabel paints its text in the WindowText role, so changing that role on a copy of the
    // palette and setting the copy back recolours only the text.
    void setColour(QColor colour)
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, colour);
        setPalette(palette);
    }

    QString address_;
};

// The program's name as the tool would make it: drawn into 16 dots and
// shown enlarged, one square a dot.
QPixmap titlePicture()
{
    const QString title = "dotfont";
    QFont font("DejaVu Sans", 12, QFont::Bold);
    platform::Bitmap bitmap(64, 16);
    bitmap.setFont(font);
    render::drawGlyph(bitmap, 64, 16, title, 1, 0);
    // Each of the 64 by 16 dots becomes a 4-pixel square, which gives a 256 by 64 picture.
    const int scale = 4;
    QPixmap picture(64 * scale, 16 * scale);
    picture.fill(QColor(0x10, 0x30, 0x10));
    QPainter painter(&picture);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            painter.fillRect(x * scale, y * scale, scale - 1, scale - 1,
                             bitmap.isBlack(x, y) ? QColor(0x60, 0xF0, 0x60) : QColor(0x18, 0x48, 0x18));
    return picture;
}

}  // namespace

const char* TFORM_ABOUT::contactAddress()
{
    return "dotfont@example.org";
}

// CustomizeWindowHint together with only WindowTitleHint asks for a title bar without the default
// close and size buttons.
TFORM_ABOUT::TFORM_ABOUT(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("FORM_ABOUT");
    setWindowTitle("ABOUT...");

    auto* column = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName("IMAGE_TITLE");
    picture->setPixmap(titlePicture());
    column->addWidget(picture, 0, Qt::AlignHCenter);

    auto* version = new QLabel("Ver:1.10", this);
    version->setObjectName("LABEL_VERSION");
    column->addWidget(version, 0, Qt::AlignHCenter);
    column->addWidget(new ContactLabel(contactAddress(), this), 0, Qt::AlignHCenter);

    auto* back = new QToolButton(this);
    back->setObjectName("SPBTN_RETURN");
    back->setText("Return");
    back->setAutoRaise(true);
    connect(back, &QToolButton::clicked, this, &QDialog::accept);
    column->addWidget(back, 0, Qt::AlignHCenter);

    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
