#pragma once

#include <QElapsedTimer>
#include <QStatusBar>
#include <QTimer>
#include <QVector>

class QLabel;

namespace platform {

// A status bar of fixed-width text panels, numbered from 0. The last panel
// takes the rest of the width.
//
// A panel's text is its value at once; the screen catches up at most every
// few hundredths of a second, since a long run sets its counters tens of
// thousands of times a second and painting each would cost more than the run.
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(const QVector<int>& widths, QWidget* parent = nullptr);

    QString panelText(int panel) const { return texts_[panel]; }
    void setPanelText(int panel, const QString& text);
    void setPanelAlignment(int panel, Qt::Alignment alignment);

    // Puts every panel's text on the screen now.
    void flush();

private:
    QVector<QLabel*> panels_;
    QVector<QString> texts_;
    QTimer pending_;
    QElapsedTimer sinceFlush_;
};

}  // namespace platform
