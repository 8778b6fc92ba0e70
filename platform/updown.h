#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

// An up-down spinner bound to an edit. It writes its position into the edit
// as decimal text, and takes the edit's text as its position only when that
// text is a whole number within its range: "0" or "250" stays on show in the
// edit while the position keeps its value.
//
// It follows the edit's textChanged signal from the moment it is bound, so
// handlers the window connects to that signal afterwards read the new position.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent = nullptr);

    int position() const { return position_; }
    // Clamped to the range; the edit shows the position afterwards.
    void setPosition(int position);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

private:
    void takeText(const QString& text);
    void step(int delta);

    QLineEdit* buddy_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int position_;
};

}  // namespace platform
