/*
 * Draws a one-line text progress bar, redrawn in place with a carriage return, and wipes it again
 * when asked.
 */
#include "cli/progress.h"

#include <string>

namespace cli {

namespace {

constexpr int kCells = 40;
constexpr int kLineWidth = kCells + 8;  // "[" cells "] " and "100%"

}  // namespace

void ProgressBar::show(long done, long total)
{
    if (!enabled_ || total <= 0)
        return;
    // For example, 37 of 200 gives 18%, which fills 7 of the 40 cells. The figure is padded to
    // four characters so that it stays aligned.
    const int percent = static_cast<int>(done * 100 / total);
    if (percent == percent_)
        return;
    percent_ = percent;
    const int filled = percent * kCells / 100;
    const std::string figure = std::to_string(percent) + '%';
    out_ << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kCells - filled), '.') << "] "
         << std::string(4 - figure.size(), ' ') << figure << std::flush;
}

void ProgressBar::clear()
{
    if (percent_ < 0)
        return;
    out_ << '\r' << std::string(kLineWidth, ' ') << '\r' << std::flush;
    // Reset, so that the next show draws again even at the same percentage.
    percent_ = -1;
}

}  // namespace cli
