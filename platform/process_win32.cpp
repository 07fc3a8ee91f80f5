#include <windows.h>

#include <utility>

#include "platform/process.h"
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
    OwnedHandle input, output, error;
    bool inherit = false;
    if (!options.output_file.empty() || options.quiet) {
        input.reset(inheritable(L"NUL", GENERIC_READ, OPEN_EXISTING));
        if (!options.output_file.empty()) {
            output.reset(inheritable(wide(options.output_file), FILE_APPEND_DATA, OPEN_ALWAYS));
            if (output.handle == nullptr) return std::nullopt;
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

    PROCESS_INFORMATION started{};
    const std::wstring program = wide(command.program);
    if (::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, inherit ? TRUE : FALSE,
                         environment.empty() ? 0 : CREATE_UNICODE_ENVIRONMENT,
                         environment.empty() ? nullptr : environment.data(), nullptr, &startup,
                         &started) == 0) {
        return std::nullopt;
    }
    ::CloseHandle(started.hThread);
    return Process(static_cast<int>(started.dwProcessId), handle_number(started.hProcess));
}

Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      pidfd_(std::exchange(other.pidfd_, -1)),
      reaped_(other.reaped_),
      exit_code_(other.exit_code_) {}

Process::~Process() {
    // The child runs on; only this program's handle to it goes.
    if (pidfd_ != -1) ::CloseHandle(handle_of(pidfd_));
}

bool Process::reap(int) {
    DWORD code = 0;
    if (::GetExitCodeProcess(handle_of(pidfd_), &code) == 0 || code == STILL_ACTIVE) return false;
    reaped_ = true;
    exit_code_ = static_cast<int>(code);
    return true;
}

Process::Wait Process::wait_for(int milliseconds) {
    if (reaped_) return Wait::Ended;
    if (pidfd_ == -1) return Wait::Failed;
    switch (::WaitForSingleObject(handle_of(pidfd_), static_cast<DWORD>(milliseconds))) {
        case WAIT_OBJECT_0:
            return reap(0) ? Wait::Ended : Wait::Failed;
        case WAIT_TIMEOUT:
            return Wait::TimedOut;
        default:
            return Wait::Failed;
    }
}

bool Process::close() {
    if (pidfd_ == -1) return reaped_;
    if (!reaped_ && ::WaitForSingleObject(handle_of(pidfd_), INFINITE) == WAIT_OBJECT_0) reap(0);
    ::CloseHandle(handle_of(pidfd_));
    pidfd_ = -1;
    return reaped_;
}

}  // namespace platform
