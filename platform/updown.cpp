/*
 * Pairs two auto-repeating arrow buttons with a line edit. A button steps the position by one
 * through setPosition, which clamps the value and writes the number into the edit; text typed into
 * the edit updates the position through takeText only when it parses and lies in range.
 */
#include "platform/updown.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum), position_(minimum)
{
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFixedSize(16, 11);
        // Without focus, the buttons leave the keyboard in the edit.
        button->setFocusPolicy(Qt::NoFocus);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);

    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    connect(buddy_, &QLineEdit::textChanged, this, &UpDown::takeText);
}

void UpDown::setPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
    const QString text = QString::number(position_);
    // Set only on change; the textChanged that this causes brings takeText the value already held.
    if (buddy_->text() != text)
        buddy_->setText(text);
}

void UpDown::takeText(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Text that does not parse or is out of range leaves the position as it was: with range 1..64,
    // typing 100 keeps the previous value.
    if (ok && value >= minimum_ && value <= maximum_)
        position_ = value;
}

void UpDown::step(int delta)
{
    // Clamped: at maximum 64, the up button stays at 64.
    setPosition(position_ + delta);
}

}  // namespace platform
