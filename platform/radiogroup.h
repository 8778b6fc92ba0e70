#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

class QButtonGroup;

namespace platform {

// A captioned group of radio buttons chosen by item index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int itemIndex, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const;

signals:
    // Another item became checked.
    void clicked();

private:
    QButtonGroup* buttons_;
};

}  // namespace platform
