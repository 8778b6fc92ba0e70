#include "fontgen/generator.h"

#include <algorithm>
#include <vector>

#include "fontgen/fontfiles.h"

namespace fontgen {

namespace {

// The open files of one run and the writing of its places.
class Run {
public:
    Run(const RunRequest& request, RunHooks& hooks)
        : request_(request), hooks_(hooks), glyph_(static_cast<std::size_t>(std::max(request.glyphBytes, 0)))
    {
    }

    // Creates the glyph file, then the index file; false (and the failure set)
    // when one cannot be made. An index failure leaves the empty glyph file.
    bool createFiles()
    {
        if (!glyphFile_.create(request_.glyphPath)) {
            fail(RunFailure::CreateFailed, glyphFile_);
            return false;
        }
        if (!request_.indexPath.empty() && !indexFile_.create(request_.indexPath)) {
            glyphFile_.close();
            fail(RunFailure::CreateFailed, indexFile_);
            return false;
        }
        return true;
    }

    void walkSpace(CodeSpace space)
    {
        // The window tests its stop flags once more after every trail loop; one
        // test after every rendered glyph stops at the same place. The flags are
        // clear when a run starts and change only inside pump(), which is called
        // only after a render and always followed by the test, so whenever the
        // walk reaches the end of a trail loop they are as the last test saw them.
        walk(space, [&](Code code, Verdict verdict) {
            hooks_.visited(++outcome_.visits);
            switch (verdict) {
            case Verdict::Skip:
                return true;
            case Verdict::Blank:
                return writeBlank();
            case Verdict::Render:
                return renderPlace(code, isAscii(space));
            }
            return true;
        });
    }

    // Renders every listed code, in the list's order, as a walk renders them.
    void renderUserList()
    {
        UserCodeList list;
        if (!hooks_.loadUserCodes(list))
            return;
        for (int entry = 0; entry < list.count(); ++entry)
            if (!renderPlace(list.at(entry), false))
                return;
    }

    // Closes both files and deletes them when both a cancel and the closing
    // of the window were seen.
    RunOutcome finish()
    {
        const bool glyphClosed = glyphFile_.close();
        const bool indexClosed = indexFile_.close();
        if (!glyphClosed)
            fail(RunFailure::WriteFailed, glyphFile_);
        else if (!indexClosed)
            fail(RunFailure::WriteFailed, indexFile_);

        if (hooks_.cancelRequested() && !hooks_.alive()) {
            removeFile(request_.glyphPath);
            if (!request_.indexPath.empty())
                removeFile(request_.indexPath);
            outcome_.kept = false;
        } else {
            outcome_.kept = outcome_.failure.kind == RunFailure::None;
        }
        return outcome_;
    }

    const RunOutcome& outcome() const { return outcome_; }

private:
    bool writeBlank()
    {
        std::fill(glyph_.begin(), glyph_.end(), 0);
        if (!write(glyphFile_, glyph_.data(), glyph_.size()))
            return false;
        hooks_.placed(++outcome_.places);
        return true;
    }

    // One rendered place: the glyph, then its index entry. False when the run
    // ends here, by a failed write or a stop request.
    bool renderPlace(Code code, bool ascii)
    {
        std::fill(glyph_.begin(), glyph_.end(), 0);
        hooks_.renderGlyph(glyph_.data(), codeText(code, ascii));
        if (!write(glyphFile_, glyph_.data(), glyph_.size()))
            return false;
        if (indexFile_.isOpen()) {
            const std::uint8_t entry[2] = {leadOf(code), trailOf(code)};
            if (!write(indexFile_, entry, sizeof entry))
                return false;
        }
        hooks_.placed(++outcome_.places);
        hooks_.pump();
        return !hooks_.cancelRequested() && hooks_.alive();
    }

    bool write(OutputFile& file, const std::uint8_t* data, std::size_t size)
    {
        if (file.write(data, size))
            return true;
        fail(RunFailure::WriteFailed, file);
        return false;
    }

    // Keeps the first failure: a later one follows from it.
    void fail(RunFailure::Kind kind, const OutputFile& file)
    {
        if (outcome_.failure.kind == RunFailure::None)
            outcome_.failure = {kind, file.path(), file.error()};
    }

    const RunRequest& request_;
    RunHooks& hooks_;
    OutputFile glyphFile_;
    OutputFile indexFile_;
    std::vector<std::uint8_t> glyph_;
    RunOutcome outcome_;
};

}  // namespace

std::string codeText(Code code, bool ascii)
{
    if (ascii)
        return std::string(1, static_cast<char>(code));
    return {static_cast<char>(leadOf(code)), static_cast<char>(trailOf(code))};
}

std::vector<std::string> renderedTexts(CodeSpace space)
{
    std::vector<std::string> texts;
    walk(space, [&](Code code, Verdict verdict) {
        if (verdict == Verdict::Render)
            texts.push_back(codeText(code, isAscii(space)));
        return true;
    });
    return texts;
}

std::vector<std::string> renderedTexts(const UserCodeList& list)
{
    std::vector<std::string> texts;
    for (int entry = 0; entry < list.count(); ++entry)
        texts.push_back(codeText(list.at(entry), false));
    return texts;
}

RunOutcome runGeneration(const RunRequest& request, RunHooks& hooks)
{
    Run run(request, hooks);
    if (!run.createFiles())
        return run.outcome();
    if (request.space)
        run.walkSpace(*request.space);
    else
        run.renderUserList();
    return run.finish();
}

}  // namespace fontgen
