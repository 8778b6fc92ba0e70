#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

// The drawing surface glyphs are made on: a canvas over a QImage with the
// operations the rasterizer and the views rely on. Colours are 24-bit RGB;
// black is 0x000000 and white 0xFFFFFF. Font sizes are points at 96 dots per
// inch, the resolution of a QImage made here (12 pt = 16 dots).
namespace platform {

inline constexpr QRgb kBlack = 0x000000;
inline constexpr QRgb kWhite = 0xFFFFFF;

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    void setSize(int width, int height);

    const QFont& font() const { return font_; }
    void setFont(const QFont& font);

    // Every dot of `rect` (clipped to the bitmap) reads exactly white afterwards.
    void fillWhite(const QRect& rect);

    // Draws `text` in black with the bitmap's font, aliased, the top-left
    // corner of its character cell at (x, y) (baseline = y + ascent), on an
    // opaque white background, clipped to the bitmap. x and y may be negative.
    void textOut(int x, int y, const QString& text);

    // Reduces every dot to black or white: dark dots (grey below the middle)
    // become black, all others white.
    void reduceToMono();

    // Colour of a dot as 0xRRGGBB; black reads exactly 0.
    QRgb pixel(int x, int y) const { return image_.pixel(x, y) & 0xFFFFFF; }
    bool isBlack(int x, int y) const { return (reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & 0xFFFFFF) == 0; }
    void setPixel(int x, int y, QRgb colour) { reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = 0xFF000000 | colour; }

    // Dot-for-dot copy of `from` in `source` onto `to` here (equal sizes).
    void copyRect(const QRect& to, const Bitmap& source, const QRect& from);

    const QImage& image() const { return image_; }

private:
    QImage image_;
    QFont font_;
    QFont glyphFont_;  // font_ as text is drawn with it
    int ascent_ = -1;  // of glyphFont_, in dots; -1 until first needed
};

// The font as glyphs are drawn with it: aliased, so that dots are black or
// white and embedded bitmap strikes are used where the font has them. Hinting
// is what the font's own fontconfig settings ask for: at 16 dots DejaVu needs
// its hints for single-dot stems, and WenQuanYi Zen Hei, whose hints break
// strokes, asks for none.
QFont glyphFont(const QFont& font);

}  // namespace platform
