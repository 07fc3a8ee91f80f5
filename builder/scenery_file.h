// The bytes of one scenery file as the readers see them: a small file is read whole when it is
// opened, a larger one table by table, so that megabytes of terrain are never read; tests and
// the fuzzer hand in bytes already in memory. Owned by the scan of one file, on one thread; the
// buffer it reads into belongs to the scan and serves file after file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/binary_file.h"
#include "platform/byte_reader.h"

namespace quarnel {

class SceneryFile {
  public:
    // Files shorter than this are read in one go.
    static constexpr std::size_t kWholeFileLimit = 64 * 1024;

    explicit SceneryFile(std::span<const std::byte> bytes);
    SceneryFile(platform::BinaryFile file, std::vector<std::byte>& buffer);

    std::uint64_t size() const { return size_; }

    // The bytes [offset, offset + n), cut at the end of the file (empty at or beyond it). The
    // view stays valid until the next read.
    std::span<const std::byte> Read(std::uint64_t offset, std::uint64_t n);
    // A reader over exactly n bytes at offset, or nothing when the file ends before them.
    std::optional<platform::ByteReader> ReadExact(std::uint64_t offset, std::size_t n);
    // Copies the out.size() bytes at offset into out; false, and out untouched, when the file
    // ends before them.
    bool CopyExact(std::uint64_t offset, std::span<std::byte> out);

    // Counts one step of a walk (a table entry, a block or a record). A well-formed file, whose
    // tables and records never overlap, needs far fewer steps than it has bytes; a crafted file
    // whose tables point into each other runs out of steps instead of multiplying the work.
    bool TakeStep();

  private:
    std::optional<platform::BinaryFile> file_;
    std::vector<std::byte>* buffer_ = nullptr;
    std::span<const std::byte> whole_;  // all bytes, when they are in memory
    std::uint64_t size_ = 0;
    std::uint64_t steps_left_ = 0;
};

}  // namespace quarnel
