#pragma once

#include <ostream>

namespace cli {

// A progress bar on one terminal line, redrawn in place. It is drawn only
// when its percentage changes, a hundred times a run at most, so that it
// costs nothing next to rendering.
class ProgressBar {
public:
    // A disabled bar draws nothing.
    ProgressBar(std::ostream& out, bool enabled) : out_(out), enabled_(enabled) {}
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;
    ~ProgressBar() { clear(); }

    // `done` of `total` steps; a total of 0 or less draws nothing.
    void show(long done, long total);

    // Wipes the line, so that the next message starts on a clean one.
    void clear();

private:
    std::ostream& out_;
    bool enabled_;
    int percent_ = -1;  // on show; -1: nothing drawn
};

}  // namespace cli
