#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fontgen/codespace.h"

// The user character list: the distinct GB or BIG5 codes found in the user's
// text files, two bytes an entry (lead first), ascending, no repeats. Its bytes
// are exactly the index file a user-list run writes.
namespace fontgen {

class UserCodeList {
public:
    // -1 when the code is listed; otherwise the byte position where it belongs:
    // that of the first greater entry, or the list's size.
    int findCodePlace(Code code) const;

    // Inserts in order; a listed code is left alone.
    void insert(Code code);

    // Lists the characters of a run of raw text bytes: a lead byte takes the
    // byte after it as its trail; a pair that fails the trail test is dropped
    // whole, and a lead byte with no byte after it is dropped.
    void addText(const std::uint8_t* data, std::size_t size, Charset charset);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    int count() const { return static_cast<int>(bytes_.size() / 2); }
    Code at(int entry) const { return makeCode(bytes_[2 * entry], bytes_[2 * entry + 1]); }

private:
    std::vector<std::uint8_t> bytes_;
    // One bit a code: a text repeats its characters, and most pairs are
    // answered here without a search.
    std::bitset<0x10000> listed_;
};

// What a load tells the window while it reads the files.
class UserFileObserver {
public:
    virtual ~UserFileObserver() = default;
    virtual void fileStarting(const std::string& path) { (void)path; }  // before the file is opened
    virtual void fileOpened(std::int64_t size) { (void)size; }
    virtual void progress(std::int64_t consumed) { (void)consumed; }  // bytes of this file examined
    virtual void fileDone() {}
};

struct UserLoadOutcome {
    enum Status { Loaded, NoFiles, OpenFailed, OutOfMemory };
    Status status = Loaded;
    std::string path;  // the file that failed
};

// Reads the files in order into `list`. Stops at the first file that cannot be
// opened or read (OpenFailed); the list keeps the codes read before it.
UserLoadOutcome loadUserFiles(const std::vector<std::string>& paths, Charset charset, UserCodeList& list,
                              UserFileObserver& observer);

}  // namespace fontgen
