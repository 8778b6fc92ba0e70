#pragma once

#include <QWidget>

#include "platform/bitmap.h"

namespace platform {

// An image control with a lasting drawing surface, shown from the control's
// top-left corner dot for dot, without scaling. The surface holds at least
// 200 x 200 dots whatever size the control has, and carries the font that
// text is drawn with.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    Bitmap& canvas() { return canvas_; }
    const Bitmap& canvas() const { return canvas_; }

    // Repaints at once, also in the middle of a long operation.
    void refresh() { repaint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bitmap canvas_;
};

}  // namespace platform
