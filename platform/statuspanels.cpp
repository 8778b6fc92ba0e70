#include "platform/statuspanels.h"

#include <QLabel>

namespace platform {

StatusPanels::StatusPanels(const QVector<int>& widths, QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    for (int i = 0; i < widths.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setMinimumWidth(widths[i]);
        if (i + 1 < widths.size())
            panel->setFixedWidth(widths[i]);
        // A label that may change size asks the whole window to lay itself out
        // again at every new text; the counters change at every glyph of a run.
        panel->setFixedHeight(panel->sizeHint().height());
        addWidget(panel, i + 1 < widths.size() ? 0 : 1);
        panels_.append(panel);
    }
}

QString StatusPanels::panelText(int panel) const
{
    return panels_[panel]->text();
}

void StatusPanels::setPanelText(int panel, const QString& text)
{
    panels_[panel]->setText(text);
}

void StatusPanels::setPanelAlignment(int panel, Qt::Alignment alignment)
{
    panels_[panel]->setAlignment(alignment);
}

}  // namespace platform
