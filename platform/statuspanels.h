#pragma once

#include <QStatusBar>
#include <QVector>

class QLabel;

namespace platform {

// A status bar of fixed-width text panels, numbered from 0. The last panel
// takes the rest of the width.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(const QVector<int>& widths, QWidget* parent = nullptr);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    void setPanelAlignment(int panel, Qt::Alignment alignment);

private:
    QVector<QLabel*> panels_;
};

}  // namespace platform
