#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace cli {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using ReadableFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens an existing file that is no folder for reading, and tells its size.
// Throws Failure "cannot read <what><path>: <reason>" otherwise; `what` names
// the kind of file with a trailing space ("text file "), or is empty.
ReadableFile openReadable(const std::string& path, const std::string& what, std::int64_t* size = nullptr);

}  // namespace cli
