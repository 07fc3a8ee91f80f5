#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/process.h"
#include "platform/process_output.h"
#include "platform/wide_text.h"

namespace platform {

bool programs_end_in_exe() {
    return true;
}

std::vector<std::string> program_arguments(int, char**) {
    const std::string line = narrow(::GetCommandLineW());
    // The program's own name: up to its closing quote, or up to the first blank.
    std::size_t rest = 0;
    if (!line.empty() && line.front() == '"') {
        const std::size_t close = line.find('"', 1);
        rest = close == std::string::npos ? line.size() : close + 1;
    } else {
        rest = line.find_first_of(" \t");
        if (rest == std::string::npos) rest = line.size();
    }
    std::string arguments = line.substr(rest);
    // Tabs separate as blanks do.
    for (char& c : arguments) {
        if (c == '\t') c = ' ';
    }
    return split_arguments(arguments);
}

namespace {

// Process handles carry 32 significant bits on 64-bit Windows, so that they pass through an
// int and back unchanged (the system's HandleToLong and LongToHandle).
int handle_number(HANDLE handle) {
    return static_cast<int>(reinterpret_cast<intptr_t>(handle));
}
HANDLE handle_of(int number) {
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(number));
}

// Owns a handle that is closed on every return path.
struct OwnedHandle {
    HANDLE handle = nullptr;
    OwnedHandle() = default;
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() {
        if (handle != nullptr) ::CloseHandle(handle);
    }
    void reset(HANDLE h) {
        if (handle != nullptr) ::CloseHandle(handle);
        handle = h == INVALID_HANDLE_VALUE ? nullptr : h;
    }
};

HANDLE inheritable(const std::wstring& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
    return ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                         disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// This program's environment block with the entries of `added` replacing those of the same
// name (names matched without regard to letter case, as Windows matches them).
std::wstring merged_environment(const std::vector<std::string>& added) {
    std::vector<std::wstring> additions;
    for (const auto& a : added) additions.push_back(wide(a));
    const auto name_of = [](std::wstring_view entry) {
        // Entries such as "=C:=C:\" name a drive's folder; their name starts after the first '='.
        return entry.substr(0, entry.find(L'=', 1));
    };
    std::wstring block;
    wchar_t* const strings = ::GetEnvironmentStringsW();
    for (const wchar_t* e = strings; e != nullptr && *e != L'\0'; e += std::wcslen(e) + 1) {
        const std::wstring_view entry(e);
        bool replaced = false;
        for (const auto& a : additions) {
            replaced = replaced || ::CompareStringOrdinal(
                                       name_of(a).data(), static_cast<int>(name_of(a).size()),
                                       name_of(entry).data(),
                                       static_cast<int>(name_of(entry).size()), TRUE) == CSTR_EQUAL;
        }
        if (!replaced) block.append(entry).push_back(L'\0');
    }
    if (strings != nullptr) ::FreeEnvironmentStringsW(strings);
    for (const auto& a : additions) block.append(a).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

}  // namespace

std::ptrdiff_t OutputCapture::read_pipe(char* buffer, std::size_t size) {
    // An anonymous pipe cannot be read without waiting: read only what it holds now.
    const HANDLE pipe = reinterpret_cast<HANDLE>(pipe_);
    DWORD available = 0;
    if (::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) == 0) return -1;
    if (available == 0) return 0;
    DWORD n = 0;
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(available, size));
    if (::ReadFile(pipe, buffer, wanted, &n, nullptr) == 0 || n == 0) return -1;
    return static_cast<std::ptrdiff_t>(n);
}

void OutputCapture::write_file(std::string_view bytes) {
    while (!bytes.empty() && file_ != kNone) {
        DWORD n = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (::WriteFile(reinterpret_cast<HANDLE>(file_), bytes.data(), chunk, &n, nullptr) == 0 ||
            n == 0)
            return;
        bytes.remove_prefix(n);
    }
}

void OutputCapture::close_handle(Handle handle) {
    ::CloseHandle(reinterpret_cast<HANDLE>(handle));
}

std::optional<Process> Process::start(const ParsedCommand& command, const StartOptions& options) {
    // The child gets the line as it was written: the program in quotes, each argument as it
    // stands (its quotes kept), one blank between them.
    std::wstring line = L"\"" + wide(command.program) + L"\"";
    for (const auto& argument : command.arguments) line += L" " + wide(argument);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // A started program's window is hidden: what it says goes to its log.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    OwnedHandle input, output, error, pipe_read, file;
    bool inherit = false;
    if (!options.output_file.empty() || options.quiet) {
        input.reset(inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING));
        if (!options.output_file.empty()) {
            // Both output streams into one pipe that this program empties into the file.
            file.reset(::CreateFileW(wide(options.output_file).c_str(), FILE_APPEND_DATA,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
            SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
            HANDLE read = nullptr;
            HANDLE write = nullptr;
            if (file.handle == nullptr || ::CreatePipe(&read, &write, &attributes, 65536) == 0)
                return std::nullopt;
            pipe_read.reset(read);
            output.reset(write);
            ::SetHandleInformation(pipe_read.handle, HANDLE_FLAG_INHERIT, 0);
            ::DuplicateHandle(::GetCurrentProcess(), output.handle, ::GetCurrentProcess(),
                              &error.handle, 0, TRUE, DUPLICATE_SAME_ACCESS);
        } else {
            output.reset(inheritable(L"NUL", GENERIC_WRITE, OPEN_EXISTING));
            const HANDLE own_error = ::GetStdHandle(STD_ERROR_HANDLE);
            if (own_error != nullptr && own_error != INVALID_HANDLE_VALUE)
                ::DuplicateHandle(::GetCurrentProcess(), own_error, ::GetCurrentProcess(),
                                  &error.handle, 0, TRUE, DUPLICATE_SAME_ACCESS);
        }
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdInput = input.handle;
        startup.hStdOutput = output.handle;
        startup.hStdError = error.handle;
        inherit = true;
    }
    std::wstring environment;
    if (!options.environment.empty()) environment = merged_environment(options.environment);

    // A child that may be ended starts suspended in a job of its own, so that whatever it starts
    // is in the job too before it can run; and in a console process group of its own, as a
    // POSIX child in its own process group is out of the terminal's Ctrl+C.
    OwnedHandle job;
    DWORD flags = environment.empty() ? 0 : CREATE_UNICODE_ENVIRONMENT;
    if (options.own_group) {
        job.reset(::CreateJobObjectW(nullptr, nullptr));
        flags |= CREATE_SUSPENDED | CREATE_NEW_PROCESS_GROUP;
    }
    PROCESS_INFORMATION started{};
    const std::wstring program = wide(command.program);
    if (::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, inherit ? TRUE : FALSE,
                         flags, environment.empty() ? nullptr : environment.data(), nullptr,
                         &startup, &started) == 0) {
        return std::nullopt;
    }
    if (options.own_group) {
        // Without a job (none made, or the system refuses to add the child) only the child
        // itself can be ended.
        if (job.handle != nullptr && ::AssignProcessToJobObject(job.handle, started.hProcess) == 0)
            job.reset(nullptr);
        ::ResumeThread(started.hThread);
    }
    ::CloseHandle(started.hThread);
    std::unique_ptr<OutputCapture> capture;
    if (pipe_read.handle != nullptr) {
        capture = std::make_unique<OutputCapture>(
            reinterpret_cast<OutputCapture::Handle>(std::exchange(pipe_read.handle, nullptr)),
            reinterpret_cast<OutputCapture::Handle>(std::exchange(file.handle, nullptr)),
            options.output_limit);
    }
    const int group =
        job.handle != nullptr ? handle_number(std::exchange(job.handle, nullptr)) : -1;
    return Process(static_cast<int>(started.dwProcessId), handle_number(started.hProcess), group,
                   std::move(capture));
}

Process::~Process() {
    // As on POSIX: the owner that gave up on the child waits for it, so that its output is whole.
    if (pidfd_ != -1) close();
}

bool Process::reap(int) {
    DWORD code = 0;
    if (::GetExitCodeProcess(handle_of(pidfd_), &code) == 0 || code == STILL_ACTIVE) return false;
    reaped_ = true;
    exit_code_ = static_cast<int>(code);
    return true;
}

void Process::end() {
    if (pidfd_ == -1 || reaped_) return;
    if (group_ != -1) ::TerminateJobObject(handle_of(group_), 1);
    ::TerminateProcess(handle_of(pidfd_), 1);
    ::WaitForSingleObject(handle_of(pidfd_), INFINITE);
    reap(0);
    // Ended from outside: the code is the one given here, not the program's.
    exit_code_.reset();
    take_output();
}

Process::Wait Process::wait_for(int milliseconds) {
    if (reaped_) return Wait::Ended;
    if (pidfd_ == -1) return Wait::Failed;
    const ULONGLONG start = ::GetTickCount64();
    for (;;) {
        // The output is taken at least every 10 ms, so that the child never waits on a full
        // pipe for long.
        if (output_) output_->take_available();
        const ULONGLONG elapsed = ::GetTickCount64() - start;
        const DWORD left = elapsed >= static_cast<ULONGLONG>(milliseconds)
                               ? 0
                               : static_cast<DWORD>(static_cast<ULONGLONG>(milliseconds) - elapsed);
        const bool reading = output_ && output_->pipe() != OutputCapture::kNone;
        switch (
            ::WaitForSingleObject(handle_of(pidfd_), reading ? std::min<DWORD>(left, 10) : left)) {
            case WAIT_OBJECT_0:
                if (!reap(0)) return Wait::Failed;
                take_output();
                return Wait::Ended;
            case WAIT_TIMEOUT:
                if (left == 0 || ::GetTickCount64() - start >= static_cast<ULONGLONG>(milliseconds))
                    return Wait::TimedOut;
                break;
            default:
                return Wait::Failed;
        }
    }
}

bool Process::close() {
    if (pidfd_ != -1 && !reaped_) {
        // The child's output keeps flowing while it is waited for.
        while (output_ && output_->pipe() != OutputCapture::kNone && !reaped_) {
            if (wait_for(100) == Wait::Failed) break;
        }
        if (!reaped_ && ::WaitForSingleObject(handle_of(pidfd_), INFINITE) == WAIT_OBJECT_0)
            reap(0);
    }
    take_output();
    if (pidfd_ != -1) ::CloseHandle(handle_of(pidfd_));
    pidfd_ = -1;
    if (group_ != -1) ::CloseHandle(handle_of(group_));
    group_ = -1;
    return reaped_;
}

}  // namespace platform
