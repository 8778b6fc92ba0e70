#pragma once

#include <QFont>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "fontgen/fontfiles.h"

class QThread;

namespace cli {

// The glyph geometry of a run: box and drawing origin, in dots.
struct GlyphBox {
    int width;
    int height;
    int x;
    int y;
};

// Makes a run's glyphs on worker threads ahead of the run, which takes them
// one by one in the order it writes them. Each worker has its own bitmap and
// codec and makes every glyph with render::makeGlyph, so the bytes are those
// of a single thread. The workers keep at most a bounded number of glyphs
// ahead of the run, so memory does not grow with the repertoire.
class GlyphWorkers {
public:
    // `texts`: the encoded characters in the order the run will ask for them.
    GlyphWorkers(std::vector<std::string> texts, const QFont& font, fontgen::Stem stem, GlyphBox box, int threads);
    GlyphWorkers(const GlyphWorkers&) = delete;
    GlyphWorkers& operator=(const GlyphWorkers&) = delete;
    // Stops the workers after the glyphs they are making, and waits for them.
    ~GlyphWorkers();

    // The next glyph, which must be that of `text`: copied into `glyph`
    // (glyphBytes long) as soon as a worker has made it. False when `text` is
    // not the next one expected; nothing is copied then.
    bool take(const std::string& text, std::uint8_t* glyph);

private:
    void work(const QFont& font, fontgen::Stem stem);

    const std::vector<std::string> texts_;
    const GlyphBox box_;
    const std::size_t glyphBytes_;
    const std::size_t chunks_;  // chunks of kChunkGlyphs texts, the last one maybe shorter

    std::mutex mutex_;
    std::condition_variable made_;   // a chunk is ready
    std::condition_variable taken_;  // a chunk was used up, or the workers are to stop
    std::vector<std::uint8_t> ring_;       // the glyphs of kRingChunks chunks
    std::vector<std::size_t> slotChunk_;   // the chunk ready in each ring slot; chunks_ for none
    std::size_t nextChunk_ = 0;  // the next chunk a worker takes on
    std::size_t takenGlyphs_ = 0;
    bool stopping_ = false;
    std::vector<std::unique_ptr<QThread>> threads_;
};

}  // namespace cli
