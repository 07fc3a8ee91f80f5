// Opening the files that the programs read: regular files only, never blocking on a special
// file in a file's place (a FIFO, a device, a link to one), and never more than a sane file
// of the kind holds. Anything else reads as a file that cannot be opened.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

namespace platform {

// The most a reader takes unless it names a smaller limit of its own: far above any list,
// settings or input file of these programs.
inline constexpr std::uint64_t kMaxReadSize = std::uint64_t{64} << 20;
inline constexpr std::uint64_t kNoSizeLimit = UINT64_MAX;

// A descriptor open for reading, owned by the caller, and the file's size when it was opened.
struct RegularDescriptor {
    int fd = -1;
    std::uint64_t size = 0;
};
// Nothing when the path (resolved without regard to case) cannot be opened, is not a regular
// file or holds more than max_size bytes.
std::optional<RegularDescriptor> open_regular_descriptor(std::string_view path,
                                                         std::uint64_t max_size);
// The same for an entry of an open folder, by its exact name.
std::optional<RegularDescriptor> open_regular_descriptor_in(int folder, std::string_view name,
                                                            std::uint64_t max_size);
// A descriptor of a folder (resolved without regard to case) to open its entries by, owned by
// the caller; nothing when it is not a folder that can be opened.
std::optional<int> open_folder_descriptor(std::string_view path);
// The same as a stream for binary reading, owned by the caller; null when it cannot be opened.
std::FILE* open_regular_stream(std::string_view path, std::uint64_t max_size);

}  // namespace platform
