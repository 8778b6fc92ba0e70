/*
 * Keeps a 32-bit RGB QImage and reads and writes dots straight in its scan lines, storing each
 * colour with an alpha of 0xFF. setFont derives glyphFont_, which textOut draws with; the ascent
 * is measured lazily and cached until the font changes. reduceToMono turns drawn text into pure
 * black and white, and copyRect moves dots between bitmaps without a painter.
 */
#include "platform/bitmap.h"

#include "platform/fonthinting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace platform {

Bitmap::Bitmap(int width, int height)
{
    setSize(width, height);
}

void Bitmap::setSize(int width, int height)
{
    // An unchanged size keeps the image exactly as it is.
    if (width == image_.width() && height == image_.height())
        return;
    // The new image starts white and the old one is drawn at its top-left corner, so growing keeps
    // the drawing and shrinking crops it.
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(0xFFFFFFFF);
    if (!image_.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(0, 0, image_);
    }
    image_ = resized;
}

void Bitmap::fillWhite(const QRect& rect)
{
    // Clipped first; an empty intersection yields no rows.
    const QRect area = rect.intersected(image_.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + area.left(), line + area.right() + 1, 0xFFFFFFFF);
    }
}

void Bitmap::setFont(const QFont& font)
{
    font_ = font;
    glyphFont_ = glyphFont(font);
    // Reset so that the next textOut measures the new font.
    ascent_ = -1;
}

void Bitmap::textOut(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    if (ascent_ < 0)
        ascent_ = QFontMetrics(glyphFont_, &image_).ascent();
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(glyphFont_);
    painter.setPen(QColor(0, 0, 0));
    painter.setBackground(QColor(255, 255, 255));
    // An opaque background paints the text's cell white behind the strokes.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.drawText(QPoint(x, y + ascent_), text);
}

void Bitmap::reduceToMono()
{
    for (int y = 0; y < image_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        for (int x = 0; x < image_.width(); ++x)
            line[x] = qGray(line[x]) < 128 ? 0xFF000000 : 0xFFFFFFFF;
    }
}

void Bitmap::copyRect(const QRect& to, const Bitmap& source, const QRect& from)
{
    // Equal sizes, so a copy of dots: rows of 32-bit pixels, clipped to both bitmaps.
    const QRect target = to.intersected(image_.rect());
    // shift maps a target dot to its source dot; area is the target clipped again to the source,
    // so every row read exists. For example, with `to` at (10,0) and `from` at (0,0), the shift is
    // (-10,0), so the source rectangle is moved right by 10.
    const QPoint shift = from.topLeft() - to.topLeft();
    const QRect area = target.intersected(source.image_.rect().translated(-shift));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.image_.constScanLine(y + shift.y())) + area.left() + shift.x();
        auto* out = reinterpret_cast<QRgb*>(image_.scanLine(y)) + area.left();
        std::copy(in, in + area.width(), out);
    }
}

QFont glyphFont(const QFont& font)
{
    QFont glyph(font);
    glyph.setStyleStrategy(QFont::NoAntialias);
    // Points at the 96 dots per inch of a QImage.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    // QFontInfo gives the family actually resolved, which is the one fontconfig is asked about.
    glyph.setHintingPreference(configuredHinting(QFontInfo(font).family(), pixels));
    return glyph;
}

}  // namespace platform
