#pragma once

#include <QVariant>
#include <QWidget>

// Every control carries an integer Tag for the program's own use, 0 unless
// set. It lives in the widget's "Tag" property.
namespace platform {

inline int tag(const QWidget* widget)
{
    return widget->property("Tag").toInt();
}

inline void setTag(QWidget* widget, int value)
{
    widget->setProperty("Tag", value);
}

}  // namespace platform
