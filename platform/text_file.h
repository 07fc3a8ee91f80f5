// Single-byte text files. A read line ends at CR, with or without a following LF; bytes are
// kept as they are. Written lines end in CR LF. Files are written beside their target and
// renamed over it when complete, so a crash never leaves a half-written file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/regular_file.h"

namespace platform {

enum class LineBreaks {
    CrOnly,  // CR or CR LF ends a line; a lone LF is part of the line
    CrOrLf,  // CR, CR LF or a lone LF ends a line
};

// Splits text into lines. A last line without a line end counts when it is not empty.
std::vector<std::string> split_lines(std::string_view text, LineBreaks breaks = LineBreaks::CrOnly);

// The whole file, or nothing when it cannot be opened, is no regular file or holds more than
// max_size bytes.
std::optional<std::string> read_file(std::string_view path, std::uint64_t max_size = kMaxReadSize);
// The file's lines, or nothing when read_file gives nothing.
std::optional<std::vector<std::string>> read_lines(std::string_view path,
                                                   LineBreaks breaks = LineBreaks::CrOnly,
                                                   std::uint64_t max_size = kMaxReadSize);

// Reads a file line by line through a buffer, for files too large to hold twice.
class LineReader {
  public:
    // Nothing when the file cannot be opened, is no regular file or holds more than max_size
    // bytes.
    static std::optional<LineReader> open(std::string_view path,
                                          LineBreaks breaks = LineBreaks::CrOnly,
                                          std::uint64_t max_size = kMaxReadSize);
    LineReader(LineReader&& other) noexcept;
    LineReader& operator=(LineReader&& other) noexcept;
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader();

    // The next line; false at the end of the file.
    bool next(std::string& line);
    // The same without a copy: the view lies in the reader's buffer and holds until the next
    // call.
    bool next(std::string_view& line);

  private:
    LineReader(std::FILE* file, LineBreaks breaks) : file_(file), breaks_(breaks) {}
    bool fill();
    // With CR or LF as line breaks: the first one at or after pos_ in the buffer, or npos.
    size_t line_end();
    template <class Take>
    bool next_line(Take&& take);
    static constexpr size_t kNotSearched = static_cast<size_t>(-2);
    std::FILE* file_ = nullptr;
    LineBreaks breaks_ = LineBreaks::CrOnly;
    std::string buffer_;
    size_t pos_ = 0;
    size_t lf_ = kNotSearched;  // the next LF at or after pos_, npos when the buffer has none
    bool eof_ = false;
};

// A file written anew: the bytes go to a scratch file beside the target, which replaces the
// target on commit(). Destroyed without commit(), it removes the scratch file and leaves the
// target as it was.
class AtomicFile {
  public:
    static std::optional<AtomicFile> create(std::string_view path);
    AtomicFile(AtomicFile&& other) noexcept;
    AtomicFile& operator=(AtomicFile&& other) noexcept;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void write(std::string_view bytes);
    // Writes the text and CR LF.
    void line(std::string_view text);
    // Flushes, closes and renames over the target; false when any step failed.
    bool commit();
    const std::string& target() const { return target_; }

  private:
    AtomicFile(std::FILE* file, std::string target, std::string scratch)
        : file_(file), target_(std::move(target)), scratch_(std::move(scratch)) {}
    void discard();
    std::FILE* file_ = nullptr;
    std::string target_;
    std::string scratch_;
    bool failed_ = false;
};

// Removes the scratch files that writes cut short (a crash, kill -9) left in a folder: those of
// this file's own naming whose writer has ended. Each write also removes its target's. Returns
// how many went.
int remove_stale_scratch_files_in(std::string_view folder);

// Writes all lines (CR LF each) atomically.
bool write_lines(std::string_view path, const std::vector<std::string>& lines);
// Writes bytes atomically.
bool write_file(std::string_view path, std::string_view bytes);

}  // namespace platform
