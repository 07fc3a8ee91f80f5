// The bytes of one scenery file as the readers see them: a small file is read whole when it is
// opened, a larger one table by table, so that megabytes of terrain are never read; tests and
// the fuzzer hand in bytes already in memory. Owned by the scan of one file, on one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "builder/byte_reader.h"
#include "platform/binary_file.h"

namespace quarnel {

class SceneryFile {
  public:
    // Files up to this size are read in one go.
    static constexpr std::uint64_t kWholeFileLimit = 256 * 1024;

    explicit SceneryFile(std::span<const std::byte> bytes);
    explicit SceneryFile(platform::BinaryFile file);

    std::uint64_t size() const { return size_; }

    // The bytes [offset, offset + n), cut at the end of the file (empty at or beyond it). The
    // view stays valid until the next read.
    std::span<const std::byte> read(std::uint64_t offset, std::uint64_t n);
    // A reader over exactly n bytes at offset, or nothing when the file ends before them.
    std::optional<ByteReader> read_exact(std::uint64_t offset, std::size_t n);

    // Counts one step of a walk (a table entry, a block or a record). A well-formed file, whose
    // tables and records never overlap, needs far fewer steps than it has bytes; a crafted file
    // whose tables point into each other runs out of steps instead of multiplying the work.
    bool take_step();

  private:
    std::optional<platform::BinaryFile> file_;
    std::vector<std::byte> buffer_;
    std::span<const std::byte> whole_;  // all bytes, when they are in memory
    std::uint64_t size_ = 0;
    std::uint64_t steps_left_ = 0;
};

}  // namespace quarnel
