#include <windows.h>

#include <io.h>

#include "platform/binary_file.h"

namespace platform {

std::size_t BinaryFile::read_at(std::uint64_t offset, std::span<std::byte> out) {
    if (fd_ < 0) return 0;
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd_));
    if (handle == INVALID_HANDLE_VALUE) return 0;
    std::size_t done = 0;
    while (done < out.size()) {
        const std::uint64_t at = offset + done;
        // The offset of the read goes with it, as pread's does.
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
        where.OffsetHigh = static_cast<DWORD>(at >> 32);
        const std::size_t left = out.size() - done;
        const DWORD want = left > 0x40000000u ? 0x40000000u : static_cast<DWORD>(left);
        DWORD n = 0;
        if (::ReadFile(handle, out.data() + done, want, &n, &where) == 0 || n == 0) break;
        done += n;
    }
    return done;
}

}  // namespace platform
