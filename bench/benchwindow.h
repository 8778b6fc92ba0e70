#pragma once

#include <QFont>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "app/MainU.h"
#include "benchdialogs.h"

// The main window, shown, writing its font files into a temporary folder and
// driven as a user drives it: options are chosen by clicking the controls
// found by their object names, and Create Font runs inside the click.
class BenchWindow {
public:
    struct Run {
        double seconds = 0;  // wall time of the click
        int places = 0;      // places written, from the status bar
        bool finished = false;  // the run ended with its "finish" message
    };

    BenchWindow();

    // Picks `font` through the font dialog; returns the family the glyphs are
    // really drawn with (a missing family falls back silently).
    QString chooseFont(const QFont& font);
    // Glyph height and width in dots, typed into their edits.
    void setGlyphSize(int height, int width);
    void chooseAscii(int item);  // GROUP_ASCII: 0 "Only Word", 1 "All Code"
    // CHINESE with GB: GROUP_GB item (0 GB2312, 1 GBK), in the INDEX layout or by zone.
    void chooseGb(int gbItem, bool index);
    void setVerifyView(bool on);

    Run create();

    template <typename T = QWidget>
    T* find(const char* name) const
    {
        return window_->findChild<T*>(name);
    }

private:
    void click(const char* name);

    QTemporaryDir folder_;
    BenchDialogs dialogs_;
    std::unique_ptr<TFORM_MAIN> window_;
};
