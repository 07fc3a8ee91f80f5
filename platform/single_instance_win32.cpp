#include <windows.h>

#include <utility>

#include "platform/paths.h"
#include "platform/single_instance.h"
#include "platform/wide_text.h"

namespace platform {

namespace {

// Handles carry 32 significant bits on 64-bit Windows (HandleToLong, LongToHandle).
HANDLE handle_of(int number) {
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(number));
}

std::string user_name() {
    wchar_t name[257] = {};
    DWORD size = 257;
    if (::GetUserNameW(name, &size) == 0) return "user";
    return narrow(name);
}

// "<name>-<user>": the lock and the channel of one user (a user name holds no backslash).
std::string per_user_name(std::string_view name) {
    return std::string(name) + "-" + user_name();
}

}  // namespace

std::string SingleInstance::lock_folder() {
    std::wstring temp(MAX_PATH + 1, L'\0');
    const DWORD n = ::GetTempPathW(static_cast<DWORD>(temp.size()), temp.data());
    if (n == 0 || n > temp.size()) return current_folder();
    temp.resize(n);
    return with_trailing_separator(narrow(temp));
}

std::string SingleInstance::channel_name(std::string_view name) {
    // The name of a local pipe, which the toolkit's local server makes "\\.\pipe\<name>".
    return per_user_name(name);
}

InstanceClaim SingleInstance::acquire(std::string_view name) {
    InstanceClaim claim;
    // A named mutex of the user's session: the system drops it when the process ends.
    claim.path = "Local\\" + per_user_name(name);
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, wide(claim.path).c_str());
    if (mutex == nullptr) {
        claim.reason = "error " + std::to_string(::GetLastError());
        return claim;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        claim.status = InstanceClaim::Status::HeldElsewhere;
        return claim;
    }
    claim.status = InstanceClaim::Status::Taken;
    claim.lock.emplace(SingleInstance(static_cast<int>(reinterpret_cast<intptr_t>(mutex))));
    return claim;
}

SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

SingleInstance::~SingleInstance() {
    if (fd_ != -1) ::CloseHandle(handle_of(fd_));
}

}  // namespace platform
