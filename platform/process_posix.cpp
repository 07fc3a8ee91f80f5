#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <utility>

#include "platform/process.h"

extern char** environ;

namespace platform {

bool programs_end_in_exe() {
    return false;
}

std::optional<Process> Process::start(const ParsedCommand& command) {
    std::vector<std::string> args;
    args.push_back(command.program);
    args.insert(args.end(), command.arguments.begin(), command.arguments.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    if (::posix_spawn(&pid, command.program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return std::nullopt;
    }
    int pidfd = -1;
#ifdef SYS_pidfd_open
    pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#endif
    return Process(pid, pidfd);
}

Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      pidfd_(std::exchange(other.pidfd_, -1)),
      reaped_(other.reaped_) {}

Process::~Process() {
    if (pid_ > 0 && !reaped_) {
        // Never leave a zombie: wait for the child that the owner gave up on.
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (pidfd_ >= 0) ::close(pidfd_);
}

Process::Wait Process::wait_for(int milliseconds) {
    if (reaped_) return Wait::Ended;
    if (pidfd_ >= 0) {
        pollfd p{pidfd_, POLLIN, 0};
        const int r = ::poll(&p, 1, milliseconds);
        if (r == 0) return Wait::TimedOut;
        if (r < 0 && errno != EINTR) return Wait::Failed;
        if (r < 0) return Wait::TimedOut;
        int status = 0;
        if (::waitpid(pid_, &status, 0) == pid_) reaped_ = true;
        return reaped_ ? Wait::Ended : Wait::Failed;
    }
    // Without a process descriptor: poll the child's state in short naps.
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            reaped_ = true;
            return Wait::Ended;
        }
        if (r < 0) return Wait::Failed;
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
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
    if (!reaped_ && pid_ > 0) {
        int status = 0;
        reaped_ = ::waitpid(pid_, &status, 0) == pid_;
        return reaped_;
    }
    return reaped_;
}

}  // namespace platform
