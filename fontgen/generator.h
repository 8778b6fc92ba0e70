#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fontgen/codespace.h"
#include "fontgen/userlist.h"

// The walk of a generation run and its stop protocol, free of widgets: the
// window and the command line both drive it through RunHooks.
namespace fontgen {

class RunHooks {
public:
    virtual ~RunHooks() = default;

    // Renders one character, its encoded bytes in `text` (one byte, or lead and
    // trail), into `glyph`, which is GLYPH_BYTES long and cleared beforehand.
    virtual void renderGlyph(std::uint8_t* glyph, const std::string& text) = 0;

    virtual void visited(int visits) { (void)visits; }
    virtual void placed(int places) { (void)places; }

    // Called after every rendered glyph has been written, before the stop test.
    virtual void pump() {}
    virtual bool cancelRequested() const { return false; }
    virtual bool alive() const { return true; }

    // User-list runs: fills the empty list; false when the load failed (the
    // hooks have reported it) and nothing is to be rendered.
    virtual bool loadUserCodes(UserCodeList& list) { (void)list; return false; }
};

struct RunRequest {
    std::optional<CodeSpace> space;  // none: render the user character list
    std::string glyphPath;
    std::string indexPath;  // empty: no index file
    int glyphBytes = 0;
};

struct RunFailure {
    enum Kind { None, CreateFailed, WriteFailed };
    Kind kind = None;
    std::string path;
    std::string reason;
};

struct RunOutcome {
    bool kept = false;  // the files were made and kept (complete or stopped)
    RunFailure failure;
    int visits = 0;
    int places = 0;
};

// The text a run hands to renderGlyph for `code`: one byte for an ASCII code,
// lead and trail otherwise.
std::string codeText(Code code, bool ascii);

// The texts of every glyph a run renders, in the order it renders them: the
// codes of the walk of `space` whose verdict is Render, or those of `list`.
std::vector<std::string> renderedTexts(CodeSpace space);
std::vector<std::string> renderedTexts(const UserCodeList& list);

// One run: creates the glyph file and then the index file, walks the code space
// (or the user list) writing each place, and after every rendered glyph pumps
// and stops when a cancel was requested or the window is gone. The files are
// deleted at the end only when both a cancel and the closing were seen.
RunOutcome runGeneration(const RunRequest& request, RunHooks& hooks);

}  // namespace fontgen
