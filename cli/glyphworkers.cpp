/*
 * Renders a known sequence of texts into glyph bytes on several threads, while the caller consumes
 * them strictly in order. The texts are cut into chunks of kChunkGlyphs. Workers claim chunks
 * through nextChunk_, draw them outside the lock into a private buffer, then copy them into the
 * ring slot numbered chunk modulo kRingChunks and record the chunk in slotChunk_. take copies the
 * next glyph out of its slot, waiting on made_ until that chunk is there. Whenever a chunk is used
 * up, take wakes the workers through taken_ so they may refill its slot.
 */
#include "cli/glyphworkers.h"

#include <QThread>
#include <algorithm>
#include <cstring>

#include "platform/bitmap.h"
#include "render/glyphbits.h"
#include "render/glyphmaker.h"

namespace cli {

namespace {

// A worker takes this many glyphs at a time, so that locking costs nothing
// next to drawing; the ring holds this many chunks.
constexpr std::size_t kChunkGlyphs = 32;
constexpr std::size_t kRingChunks = 64;

}  // namespace

GlyphWorkers::GlyphWorkers(std::vector<std::string> texts, const QFont& font, fontgen::Stem stem, GlyphBox box,
                           int threads)
    : texts_(std::move(texts)),
      box_(box),
      glyphBytes_(static_cast<std::size_t>(render::glyphBytes(box.width, box.height))),
      chunks_((texts_.size() + kChunkGlyphs - 1) / kChunkGlyphs),
      ring_(kRingChunks * kChunkGlyphs * glyphBytes_),
      slotChunk_(kRingChunks, chunks_)
{
    for (int i = 0; i < threads; ++i) {
        threads_.emplace_back(QThread::create([this, font, stem] { work(font, stem); }));
        threads_.back()->start();
    }
}

GlyphWorkers::~GlyphWorkers()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // The flag is set under the lock, so a worker cannot test the wait predicate and then miss
        // the notification.
        stopping_ = true;
    }
    taken_.notify_all();
    for (const auto& thread : threads_)
        thread->wait();
}

void GlyphWorkers::work(const QFont& font, fontgen::Stem stem)
{
    platform::Bitmap bitmap(box_.width, box_.height);
    bitmap.setFont(font);
    const render::TextCodec codec(render::encodingOf(stem));
    std::vector<std::uint8_t> made(kChunkGlyphs * glyphBytes_);
    for (;;) {
        std::size_t chunk = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // A chunk's slot is free once the chunk kRingChunks before it is used up.
            taken_.wait(lock, [&] {
                // For example, with takenGlyphs_ at 0, chunks 0 to 63 may be made. Chunk 64 reuses
                // slot 0 and waits until 32 glyphs are taken, so workers stay at most kRingChunks
                // chunks ahead of the reader.
                return stopping_ || nextChunk_ >= chunks_ || nextChunk_ < takenGlyphs_ / kChunkGlyphs + kRingChunks;
            });
            if (stopping_ || nextChunk_ >= chunks_)
                return;
            chunk = nextChunk_++;
        }
        const std::size_t first = chunk * kChunkGlyphs;
        const std::size_t count = std::min(kChunkGlyphs, texts_.size() - first);
        for (std::size_t k = 0; k < count; ++k)
            render::makeGlyph(bitmap, codec, texts_[first + k], box_.width, box_.height, box_.x, box_.y,
                              made.data() + k * glyphBytes_);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            const std::size_t slot = chunk % kRingChunks;
            // Only this copy holds the lock; drawing into `made` happens unlocked, so workers draw
            // in parallel.
            std::memcpy(ring_.data() + slot * kChunkGlyphs * glyphBytes_, made.data(), count * glyphBytes_);
            slotChunk_[slot] = chunk;
        }
        made_.notify_all();
    }
}

bool GlyphWorkers::take(const std::string& text, std::uint8_t* glyph)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (takenGlyphs_ >= texts_.size() || texts_[takenGlyphs_] != text)
        return false;
    const std::size_t chunk = takenGlyphs_ / kChunkGlyphs;
    const std::size_t slot = chunk % kRingChunks;
    made_.wait(lock, [&] { return slotChunk_[slot] == chunk; });
    const std::size_t inSlot = slot * kChunkGlyphs + takenGlyphs_ % kChunkGlyphs;
    std::memcpy(glyph, ring_.data() + inSlot * glyphBytes_, glyphBytes_);
    ++takenGlyphs_;
    // Workers wait only for whole chunks, so they are woken once per chunk, after the lock is
    // released.
    const bool usedUp = takenGlyphs_ % kChunkGlyphs == 0;
    lock.unlock();
    if (usedUp)
        taken_.notify_all();
    return true;
}

}  // namespace cli
