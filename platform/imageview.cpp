/*
 * Paints only the exposed rectangle of the fixed 200-dot canvas, at the same position and
 * unscaled; as an opaque widget, it has no background erased first.
 */
#include "platform/imageview.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

namespace {
constexpr int kSurfaceSize = 200;
}

ImageView::ImageView(QWidget* parent) : QWidget(parent), canvas_(kSurfaceSize, kSurfaceSize)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), canvas_.image(), area);
}

}  // namespace platform
