// Internal to the platform layer: a child's output on its way from a pipe to its output file,
// kept within a limit the same way on every system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The first half of the limit goes to the file as it comes, the latest second half waits in
// memory for the end, and what lies between is counted and dropped. The child never waits on a
// full file system or grows the file without end, however much it writes.
class OutputCapture {
  public:
    // A descriptor on POSIX, a handle on Windows; kNone where there is none.
    using Handle = std::intptr_t;
    static constexpr Handle kNone = -1;

    // Takes ownership of both: the reading end of the pipe (never waiting) and the file.
    OutputCapture(Handle pipe, Handle file, std::uint64_t limit)
        : pipe_(pipe), file_(file), head_room_(limit / 2), tail_limit_(limit - limit / 2) {}
    ~OutputCapture();
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    // The pipe while writers may still use it; kNone once it has ended.
    Handle pipe() const { return pipe_; }
    // Takes what the pipe holds now without waiting.
    void take_available();
    // Writes the kept end of the output, after a line saying how much was cut before it.
    void finish();

  private:
    // What reading the pipe gave: bytes (> 0), nothing for now (0), or its end (< 0: every
    // writer has closed it, or it failed). Per system.
    std::ptrdiff_t read_pipe(char* buffer, std::size_t size);
    // Writes all of `bytes` to the file as far as it takes them. Per system.
    void write_file(std::string_view bytes);
    // Closes a descriptor or handle. Per system.
    static void close_handle(Handle handle);

    void take(std::string_view bytes);

    Handle pipe_ = kNone;
    Handle file_ = kNone;
    std::uint64_t head_room_ = 0;
    std::uint64_t tail_limit_ = 0;
    std::uint64_t cut_ = 0;
    std::string tail_;
    bool finished_ = false;
};

}  // namespace platform
