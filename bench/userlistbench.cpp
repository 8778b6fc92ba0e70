// Loading a 10 MB GB text file into the user character list. The file is
// made here: lines of GB2312 characters (lead bytes 0xB0..0xF7, trail bytes
// 0xA1..0xFE) mixed with ASCII, ended by CR LF, from a fixed seed.
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "fontgen/userlist.h"
#include "sections.h"
#include "table.h"
#include "timing.h"

namespace {

constexpr std::size_t kFileBytes = 10 * 1024 * 1024;
constexpr int kRuns = 5;

std::string gbText(std::size_t size)
{
    // The fixed seed makes every load on a given build read the same bytes, so timings compare
    // between runs.
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> lead(0xB0, 0xF7);
    std::uniform_int_distribution<int> trail(0xA1, 0xFE);
    std::uniform_int_distribution<int> ascii(0x20, 0x7E);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> lineLength(10, 80);

    std::string text;
    // The last line may run past size before the loop checks. A line holds at most 80 two-byte
    // codes plus CR LF, 162 bytes, within the 200 reserved.
    text.reserve(size + 200);
    while (text.size() < size) {
        for (int n = lineLength(random); n > 0; --n) {
            // About 80 in 100 characters are a two-byte GB2312 code; the rest are one printable
            // ASCII byte.
            if (percent(random) < 80) {
                text += static_cast<char>(lead(random));
                text += static_cast<char>(trail(random));
            } else {
                text += static_cast<char>(ascii(random));
            }
        }
        text += "\r\n";
    }
    // Cutting to exactly size bytes may end the file partway through a line, a code or the CR LF.
    text.resize(size);
    return text;
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state after the write reflects a failed open as well as a failed write.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

void benchUserList()
{
    printHeading("User list: loading a 10 MiB GB text file (median and best of " + std::to_string(kRuns) + " loads)");
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const std::string path = folder.filePath("user.txt").toStdString();
    writeFile(path, gbText(kFileBytes));

    std::vector<double> times;
    int codes = 0;
    for (int i = 0; i < kRuns; ++i) {
        // A fresh list and observer for each load, so every run counts codes from empty.
        fontgen::UserCodeList list;
        fontgen::UserFileObserver quiet;
        const Stopwatch watch;
        const fontgen::UserLoadOutcome outcome = fontgen::loadUserFiles({path}, fontgen::Charset::Gb, list, quiet);
        times.push_back(watch.seconds());
        if (outcome.status != fontgen::UserLoadOutcome::Loaded)
            throw std::runtime_error("the load failed: " + outcome.path);
        // Each run loads the same file, so the last run's count stands for all of them.
        codes = list.count();
    }
    const Spread time = spread(times);
    // kFileBytes is exactly 10 MiB, so this is 10, and the rate is 10 divided by the median
    // seconds.
    const double mebibytes = static_cast<double>(kFileBytes) / (1024 * 1024);
    const Table table({{"file", 20}, {"median ms", 9}, {"best ms", 8}, {"MiB/s", 7}, {"distinct codes", 14}});
    table.row({"10 MiB, GB2312 + ASCII", fixed(time.median * 1e3, 1), fixed(time.best * 1e3, 1),
               fixed(mebibytes / time.median, 0), std::to_string(codes)});
    // 72 x 94 follows from the generator's ranges: leads 0xB0..0xF7 are 72 values and trails
    // 0xA1..0xFE are 94.
    std::printf("the file is read from the page cache: it was written just before. "
                "%d codes are possible (72 leads x 94 trails).\n",
                72 * 94);
}
