/*
 * Lets tests read the main window's private fields through a struct that holds a reference to the
 * window, so it must not outlive that window. control() looks up a child widget by object name and
 * type, and returns null when no child matches both.
 */
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <string>

#include "app/MainU.h"
#include "platform/imageview.h"
#include "platform/statuspanels.h"
#include "platform/tag.h"

// The tests' view of the window's private state.
struct MainWindowAccess {
    explicit MainWindowAccess(TFORM_MAIN& window) : w(window) {}
    TFORM_MAIN& w;

    const QString& workPath() const { return w.WORK_PATH; }
    const QStringList& userFiles() const { return w.USER_FILES; }
    const QString& modifyFile() const { return w.MODIFY_FILE; }
    int modifyOffset() const { return w.MODIFY_OFFSET; }
    const std::string& showText() const { return w.SHOW_TEXT; }
    bool sampleFlag() const { return w.SAMPLE_FLAG; }
    int rowBytes() const { return w.ROW_BYTES; }
    int glyphBytes() const { return w.GLYPH_BYTES; }
    int textX() const { return w.TEXT_X; }
    int textY() const { return w.TEXT_Y; }
    bool cancelFlag() const { return w.CANCEL_FLAG; }
    bool aliveFlag() const { return w.ALIVE_FLAG; }
    bool linkFlag() const { return w.LINK_FLAG; }
    // The font is read from the display view's canvas, not from a field of the window.
    QFont currentFont() const { return w.IMAGE_DISPLAY->canvas().font(); }
};

template <typename T = QWidget>
T* control(TFORM_MAIN& window, const char* name)
{
    // A name that exists under a different type also gives null.
    return window.findChild<T*>(name);
}
