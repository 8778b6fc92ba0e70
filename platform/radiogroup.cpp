/*
 * Gives each item one radio button in an exclusive QButtonGroup, with the item's index as the
 * button's id, so ids and indexes coincide. itemIndex is the checked id, and is -1 while no button
 * is checked.
 */
#include "platform/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int itemIndex, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 4, 2);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        buttons_->addButton(radio, i);
        layout->addWidget(radio);
    }
    layout->addStretch();
    // Set before the connection below, so the initial choice emits no clicked. An index out of
    // range leaves no button checked.
    setItemIndex(itemIndex);
    // idToggled fires both for the button turning off and for the one turning on; reacting only to
    // checked gives one clicked for each change.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit clicked();
    });
}

int RadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = buttons_->button(index))
        button->setChecked(true);
}

QRadioButton* RadioGroup::item(int index) const
{
    // nullptr when no button has that index.
    return static_cast<QRadioButton*>(buttons_->button(index));
}

}  // namespace platform
