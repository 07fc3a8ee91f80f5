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
#include "platform/process_output.h"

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

std::ptrdiff_t OutputCapture::read_pipe(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(pipe_), buffer, size);
        if (n >= 0 || errno != EINTR) {
            // Nothing for now (EAGAIN) is 0, every writer gone (0 bytes) the end.
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
            return n > 0 ? n : -1;
        }
    }
}

void OutputCapture::write_file(std::string_view bytes) {
    while (!bytes.empty() && file_ != kNone) {
        const ssize_t n = ::write(static_cast<int>(file_), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
}

void OutputCapture::close_handle(Handle handle) {
    ::close(static_cast<int>(handle));
}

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
    return Process(pid, pidfd, options.own_group ? pid : -1, std::move(output));
}

Process::~Process() {
    // Never leave a zombie: wait for the child that the owner gave up on.
    if (pid_ > 0) close();
}

void Process::end() {
    if (pid_ <= 0 || reaped_) return;
    if (group_ > 0) ::kill(-group_, SIGKILL);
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
            const int output = output_ ? static_cast<int>(output_->pipe()) : -1;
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
        while (output_ && output_->pipe() != OutputCapture::kNone && !reaped_) {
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
