/*
 * Builds the window's button pictures. Some are drawn at run time from rows of dots, and the rest
 * come from the application style's standard icons. big and small map an image-list index to a
 * picture, and an index without a case returns an empty icon.
 */
#include "app/icons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace icons {

namespace {

// Paints rows of '#' and '.' as square dots, `dot` pixels each.
QPixmap dots(std::initializer_list<const char*> rows, int dot, QColor ink)
{
    // The pixmap is as wide as the first row, while each row is painted up to its own end.
    const int width = static_cast<int>(std::strlen(*rows.begin()));
    QPixmap pixmap(width * dot, static_cast<int>(rows.size()) * dot);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; row[x]; ++x)
            if (row[x] == '#')
                painter.fillRect(x * dot, y * dot, dot - (dot > 2 ? 1 : 0), dot - (dot > 2 ? 1 : 0), ink);
        ++y;
    }
    return pixmap;
}

QPixmap glyphA(int dot)
{
    // 8 rows of 8 at dot 4 give 32 × 32.
    return dots({"........",
                 "...##...",
                 "..#..#..",
                 ".#....#.",
                 ".######.",
                 ".#....#.",
                 ".#....#.",
                 "........"},
                dot, QColor(0x20, 0x20, 0x20));
}

QIcon standard(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

}  // namespace

QIcon big(int index)
{
    switch (index) {
    case 0: return QIcon(glyphA(4));
    case 1: return standard(QStyle::SP_BrowserStop);
    case 2: return standard(QStyle::SP_FileDialogDetailedView);
    case 4: return standard(QStyle::SP_MessageBoxInformation);
    case 5: return standard(QStyle::SP_DialogCloseButton);
    // Index 3 has no case here, so it gets an empty icon.
    default: return {};
    }
}

QIcon small(int index)
{
    const QColor ink(0x20, 0x20, 0x20);
    switch (index) {
    case 0:
        // 8 × 8 rows at dot 2 give 16 × 16.
        return QIcon(dots({"########", "#.####.#", "...##...", "...##...", "...##...", "...##...", "...##...", "..####.."},
                          2, ink));
    case 1:
        return QIcon(dots({"..##....", ".#..#...", ".#..#...", "..##....", "..##....", "...#..#.", "...#..#.", "....##.."},
                          2, ink));
    case 2:
        return QIcon(dots({"..##....", ".#..#...", ".#..#...", "........", "........", "...#..#.", "...#..#.", "....##.."},
                          2, ink));
    case 3: return standard(QStyle::SP_DirOpenIcon);
    case 4: return standard(QStyle::SP_FileDialogContentsView);
    default: return {};
    }
}

// The same picture as big(0).
QIcon program()
{
    return QIcon(glyphA(4));
}

}  // namespace icons
