/*
 * POSIX process control: the child starts through posix_spawn from the program path alone, with no
 * search of PATH, optionally with a merged environment and file actions that redirect its standard
 * streams. The child is then tracked by its pid and, where the kernel offers pidfd_open, by a
 * process descriptor that wait_for can poll. Without that descriptor, wait_for checks waitpid with
 * WNOHANG in 1 ms naps. Reaping sets `reaped_` and records an exit code only for a normal exit.
 * The destructor and close block until an unreaped child ends.
 */
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstring>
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
    // The name is the text up to the first '='; an entry without '=' is all name.
    const auto name_of = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        bool replaced = false;
        // Names are compared exactly, letter case included; the added entries go at the end in the
        // order given.
        for (const auto& a : added) replaced = replaced || name_of(a) == name_of(entry);
        if (!replaced) entries.emplace_back(entry);
    }
    entries.insert(entries.end(), added.begin(), added.end());
    return entries;
}

// The pointers point into `texts`, which must stay alive and unchanged while they are used.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// Owns the spawn's file actions.
class FileActions {
  public:
    FileActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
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
    // Descriptor 1 is opened before the dup2, so both output streams share one appending file
    // description; a new file gets mode 0644, reduced by the umask.
    if (!options.output_file.empty()) {
        ::posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_addopen(actions.get(), 1, options.output_file.c_str(),
                                           O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::posix_spawn_file_actions_adddup2(actions.get(), 1, 2);
    } else if (options.quiet) {
        ::posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    // posix_spawn reports failure as a nonzero error number, not -1.
    if (::posix_spawn(&pid, command.program.c_str(), actions.get(), nullptr, argv.data(),
                      envp.empty() ? environ : envp.data()) != 0) {
        return std::nullopt;
    }
    int pidfd = -1;
#ifdef SYS_pidfd_open
    // If pidfd_open fails it gives -1, and wait_for then uses the waitpid loop instead.
    pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#endif
    return Process(pid, pidfd);
}

Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      pidfd_(std::exchange(other.pidfd_, -1)),
      reaped_(other.reaped_),
      exit_code_(other.exit_code_) {}

Process::~Process() {
    // Never leave a zombie: wait for the child that the owner gave up on.
    if (pid_ > 0 && !reaped_) reap(0);
    if (pidfd_ >= 0) ::close(pidfd_);
}

bool Process::reap(int options) {
    int status = 0;
    // With WNOHANG a still-running child gives 0, which leaves `reaped_` false.
    if (::waitpid(pid_, &status, options) != pid_) return false;
    reaped_ = true;
    // A child killed by a signal leaves exit_code_ empty.
    if (WIFEXITED(status)) exit_code_ = WEXITSTATUS(status);
    return true;
}

Process::Wait Process::wait_for(int milliseconds) {
    if (reaped_) return Wait::Ended;
    if (pidfd_ >= 0) {
        pollfd p{pidfd_, POLLIN, 0};
        const int r = ::poll(&p, 1, milliseconds);
        if (r == 0) return Wait::TimedOut;
        if (r < 0 && errno != EINTR) return Wait::Failed;
        // An interrupted poll is reported as a timeout, so the caller can wait again.
        if (r < 0) return Wait::TimedOut;
        // The descriptor becomes readable once the child has ended, so this blocking reap returns
        // at once.
        return reap(0) ? Wait::Ended : Wait::Failed;
    }
    // Without a process descriptor: poll the child's state in short naps.
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            reaped_ = true;
            if (WIFEXITED(status)) exit_code_ = WEXITSTATUS(status);
            return Wait::Ended;
        }
        if (r < 0) return Wait::Failed;
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        // Example: a start of 5.900 s and a now of 6.100 s give 1000 + (100000000 − 900000000) /
        // 1000000 = 200 ms.
        const long elapsed =
            (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (elapsed >= milliseconds) return Wait::TimedOut;
        ::usleep(1000);
    }
}

bool Process::close() {
    if (pidfd_ >= 0) {
        ::close(pidfd_);
        pidfd_ = -1;
    }
    // An unreaped child is waited for without a time limit.
    if (!reaped_ && pid_ > 0) return reap(0);
    return reaped_;
}

}  // namespace platform
