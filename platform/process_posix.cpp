#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/process.h"

extern char** environ;

namespace platform {

bool programs_end_in_exe() {
    return false;
}

std::vector<std::string> program_arguments(int argc, char** argv) {
    if (argc < 1) return {};
    return std::vector<std::string>(argv + 1, argv + argc);
}

namespace {

// This program's environment with the entries of `added` replacing those of the same name.
std::vector<std::string> merged_environment(const std::vector<std::string>& added) {
    std::vector<std::string> entries;
    const auto name_of = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        bool replaced = false;
        for (const auto& a : added) replaced = replaced || name_of(a) == name_of(entry);
        if (!replaced) entries.emplace_back(entry);
    }
    entries.insert(entries.end(), added.begin(), added.end());
    return entries;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// Owns one of the spawn's objects (its file actions, its attributes) from init to destroy.
template <typename T, int (*Init)(T*), int (*Destroy)(T*)>
class SpawnObject {
  public:
    SpawnObject() { Init(&object_); }
    ~SpawnObject() { Destroy(&object_); }
    SpawnObject(const SpawnObject&) = delete;
    SpawnObject& operator=(const SpawnObject&) = delete;
    T* get() { return &object_; }

  private:
    T object_;
};
using FileActions = SpawnObject<posix_spawn_file_actions_t, ::posix_spawn_file_actions_init,
                                ::posix_spawn_file_actions_destroy>;
using SpawnAttributes =
    SpawnObject<posix_spawnattr_t, ::posix_spawnattr_init, ::posix_spawnattr_destroy>;

}  // namespace

// A child's output on its way from a pipe to the file: the first half of the limit goes to the
// file as it comes, the latest second half waits in memory for the end, and what lies between
// is counted and dropped. The child never waits on a full file system or grows the file
// without end, however much it writes.
class OutputCapture {
  public:
    OutputCapture(int pipe, int file, std::uint64_t limit)
        : pipe_(pipe), file_(file), head_room_(limit / 2), tail_limit_(limit - limit / 2) {}
    ~OutputCapture() {
        finish();
        if (pipe_ >= 0) ::close(pipe_);
        if (file_ >= 0) ::close(file_);
    }
    OutputCapture(const OutputCapture&) = delete;
    OutputCapture& operator=(const OutputCapture&) = delete;

    // The pipe while writers may still use it; -1 once it has ended.
    int pipe() const { return pipe_; }

    // Takes what the pipe holds now without waiting.
    void take_available() {
        char buffer[65536];
        while (pipe_ >= 0) {
            const ssize_t n = ::read(pipe_, buffer, sizeof buffer);
            if (n > 0) {
                take(std::string_view(buffer, static_cast<size_t>(n)));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // Every writer has closed it (0), or it holds nothing now (EAGAIN).
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                ::close(pipe_);
                pipe_ = -1;
            }
            return;
        }
    }

    // Writes the kept end of the output, after a line saying how much was cut before it.
    void finish() {
        if (finished_) return;
        finished_ = true;
        if (tail_.size() > tail_limit_) {
            cut_ += tail_.size() - tail_limit_;
            tail_.erase(0, tail_.size() - tail_limit_);
        }
        if (cut_ > 0) {
            write_file("\n=== " + std::to_string(cut_) + " bytes of output cut here ===\n");
        }
        write_file(tail_);
        tail_.clear();
    }

  private:
    void take(std::string_view bytes) {
        const size_t to_head =
            static_cast<size_t>(std::min<std::uint64_t>(head_room_, bytes.size()));
        write_file(bytes.substr(0, to_head));
        head_room_ -= to_head;
        tail_.append(bytes.substr(to_head));
        // Trimmed in steps of the limit, so that each byte is moved a bounded number of times.
        if (tail_.size() > 2 * tail_limit_) {
            cut_ += tail_.size() - tail_limit_;
            tail_.erase(0, tail_.size() - tail_limit_);
        }
    }
    void write_file(std::string_view bytes) {
        while (!bytes.empty() && file_ >= 0) {
            const ssize_t n = ::write(file_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
    }

    int pipe_ = -1;
    int file_ = -1;
    std::uint64_t head_room_ = 0;
    std::uint64_t tail_limit_ = 0;
    std::uint64_t cut_ = 0;
    std::string tail_;
    bool finished_ = false;
};

namespace {

// A pipe for the child's output: the reading end this program's, not waiting and not inherited;
// the writing end the child's.
struct OutputPipe {
    int read = -1;
    int write = -1;
    ~OutputPipe() {
        if (read >= 0) ::close(read);
        if (write >= 0) ::close(write);
    }
};

}  // namespace

std::optional<Process> Process::start(const ParsedCommand& command, const StartOptions& options) {
    std::vector<std::string> args;
    args.push_back(command.program);
    args.insert(args.end(), command.arguments.begin(), command.arguments.end());
    std::vector<char*> argv = pointers(args);
    std::vector<std::string> environment;
    std::vector<char*> envp;
    if (!options.environment.empty()) {
        environment = merged_environment(options.environment);
        envp = pointers(environment);
    }

    FileActions actions;
    OutputPipe pipe;
    int file = -1;
    if (!options.output_file.empty()) {
        file = ::open(options.output_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        int ends[2];
        if (file < 0 || ::pipe2(ends, O_CLOEXEC) != 0) {
            if (file >= 0) ::close(file);
            return std::nullopt;
        }
        pipe.read = ends[0];
        pipe.write = ends[1];
        ::fcntl(pipe.read, F_SETFL, ::fcntl(pipe.read, F_GETFL) | O_NONBLOCK);
        ::posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_adddup2(actions.get(), pipe.write, 1);
        ::posix_spawn_file_actions_adddup2(actions.get(), pipe.write, 2);
    } else if (options.quiet) {
        ::posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
    }
    SpawnAttributes attributes;
    if (options.own_group) {
        ::posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETPGROUP);
        ::posix_spawnattr_setpgroup(attributes.get(), 0);
    }
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, command.program.c_str(), actions.get(), attributes.get(), argv.data(),
                      envp.empty() ? environ : envp.data());
    std::unique_ptr<OutputCapture> output;
    if (file >= 0) {
        output = std::make_unique<OutputCapture>(std::exchange(pipe.read, -1), file,
                                                 options.output_limit);
    }
    if (spawned != 0) return std::nullopt;
    int pidfd = -1;
#ifdef SYS_pidfd_open
    pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#endif
    return Process(pid, pidfd, options.own_group, std::move(output));
}

Process::Process(int pid, int pidfd, bool group, std::unique_ptr<OutputCapture> output)
    : pid_(pid), pidfd_(pidfd), group_(group), output_(std::move(output)) {}

Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      pidfd_(std::exchange(other.pidfd_, -1)),
      group_(other.group_),
      reaped_(other.reaped_),
      exit_code_(other.exit_code_),
      output_(std::move(other.output_)) {}

Process::~Process() {
    // Never leave a zombie: wait for the child that the owner gave up on.
    if (pid_ > 0) close();
}

void Process::take_output() {
    if (!output_) return;
    output_->take_available();
    // Once the child has ended, what its output still holds is taken; a program it left running
    // (Wine's server keeps the output it was started with) writes to nobody from then on.
    if (reaped_) output_.reset();
}

void Process::end() {
    if (pid_ <= 0 || reaped_) return;
    if (group_) ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    reap(0);
    take_output();
}

bool Process::reap(int options) {
    int status = 0;
    if (::waitpid(pid_, &status, options) != pid_) return false;
    reaped_ = true;
    if (WIFEXITED(status)) exit_code_ = WEXITSTATUS(status);
    return true;
}

namespace {

long elapsed_ms(const timespec& start) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
}

}  // namespace

Process::Wait Process::wait_for(int milliseconds) {
    if (reaped_) return Wait::Ended;
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    if (pidfd_ >= 0) {
        // The child's end, and its output as it comes, so that the child never waits on a
        // full pipe.
        for (;;) {
            const int output = output_ ? output_->pipe() : -1;
            pollfd p[2] = {{pidfd_, POLLIN, 0}, {output, POLLIN, 0}};
            const long left = std::max(0L, milliseconds - elapsed_ms(start));
            const int r = ::poll(p, output >= 0 ? 2 : 1, static_cast<int>(left));
            if (r < 0 && errno != EINTR) return Wait::Failed;
            if (r > 0 && p[1].revents != 0) output_->take_available();
            if (r > 0 && p[0].revents != 0) {
                if (!reap(0)) return Wait::Failed;
                take_output();
                return Wait::Ended;
            }
            if (elapsed_ms(start) >= milliseconds) return Wait::TimedOut;
        }
    }
    // Without a process descriptor: poll the child's state in short naps.
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            reaped_ = true;
            if (WIFEXITED(status)) exit_code_ = WEXITSTATUS(status);
            take_output();
            return Wait::Ended;
        }
        if (r < 0) return Wait::Failed;
        if (output_) output_->take_available();
        if (elapsed_ms(start) >= milliseconds) return Wait::TimedOut;
        ::usleep(1000);
    }
}

bool Process::close() {
    if (!reaped_ && pid_ > 0) {
        // The child's output keeps flowing while it is waited for.
        while (output_ && output_->pipe() >= 0 && !reaped_) {
            if (wait_for(100) == Wait::Failed) break;
        }
        if (!reaped_) reap(0);
    }
    take_output();
    if (pidfd_ >= 0) {
        ::close(pidfd_);
        pidfd_ = -1;
    }
    return reaped_;
}

}  // namespace platform
