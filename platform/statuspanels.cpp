/*
 * Keeps the wanted texts in texts_ and copies them to the labels at most every 40 ms. setPanelText
 * stores the text, then either flushes at once when 40 ms have passed since the last flush or
 * starts the single-shot timer for the remaining time; flush copies the changed texts and restarts
 * the clock.
 */
#include "platform/statuspanels.h"

#include <QLabel>

namespace platform {

namespace {
constexpr int kRefreshMs = 40;
}

StatusPanels::StatusPanels(const QVector<int>& widths, QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    for (int i = 0; i < widths.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(widths[i]);
        // Every panel but the last has a fixed width; the last gets stretch 1 below and takes the
        // rest.
        if (i + 1 < widths.size())
            panel->setFixedWidth(widths[i]);
        // A label that may change size asks the whole window to lay itself out
        // again at every new text.
        panel->setFixedHeight(panel->sizeHint().height());
        addWidget(panel, i + 1 < widths.size() ? 0 : 1);
        panels_.append(panel);
    }
    texts_.resize(widths.size());
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, &StatusPanels::flush);
    sinceFlush_.start();
}

void StatusPanels::setPanelText(int panel, const QString& text)
{
    texts_[panel] = text;
    // For example, 15 ms after a flush the timer is set for 25 ms; texts set before it fires only
    // update texts_.
    if (sinceFlush_.elapsed() >= kRefreshMs)
        flush();
    else if (!pending_.isActive())
        pending_.start(kRefreshMs - static_cast<int>(sinceFlush_.elapsed()));
}

void StatusPanels::setPanelAlignment(int panel, Qt::Alignment alignment)
{
    panels_[panel]->setAlignment(alignment);
}

void StatusPanels::flush()
{
    pending_.stop();
    for (int i = 0; i < panels_.size(); ++i)
        if (panels_[i]->text() != texts_[i])
            panels_[i]->setText(texts_[i]);
    // Restarted here, so the 40 ms counts from this flush whether the timer or a call started it.
    sinceFlush_.restart();
}

}  // namespace platform
