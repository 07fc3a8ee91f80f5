/*
 * Holds the bytes that a scenery reader walks and counts the walk's steps. The bytes are either a
 * span already in memory or an open file, read on demand into the scan's shared buffer. Read is
 * the only access path; ReadExact and CopyExact build on it and refuse short reads.
 */
#include "builder/scenery_file.h"

#include <algorithm>
#include <utility>

namespace quarnel {

// The step budget is one step per byte of the file.
SceneryFile::SceneryFile(std::span<const std::byte> bytes)
    : whole_(bytes), size_(bytes.size()), steps_left_(bytes.size()) {}

SceneryFile::SceneryFile(platform::BinaryFile file, std::vector<std::byte>& buffer)
    : buffer_(&buffer) {
    // A small file is read as long as it was when opened, which takes one read. The buffer
    // grows to the largest such file and serves the next ones as it is.
    const auto first =
        static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), kWholeFileLimit));
    if (buffer.size() < first) buffer.resize(first);
    const std::size_t n = file.read_at(0, std::span(buffer).first(first));
    // A read that fills all 64 KiB means the file may be longer, so it stays open and its size at
    // opening is used. A file of exactly 64 KiB also takes this route.
    if (n < kWholeFileLimit) {
        size_ = n;
        whole_ = std::span(buffer).first(n);
    } else {
        size_ = file.size();
        file_.emplace(std::move(file));
    }
    steps_left_ = size_;
}

std::span<const std::byte> SceneryFile::Read(std::uint64_t offset, std::uint64_t n) {
    if (offset >= size_) return {};
    const std::uint64_t available = size_ - offset;
    const auto count = static_cast<std::size_t>(n > available ? available : n);
    if (!file_) return whole_.subspan(static_cast<std::size_t>(offset), count);
    // The shared buffer is reused, so the view from an earlier read is overwritten. A short read
    // shrinks the result, which makes ReadExact fail.
    buffer_->resize(count);
    buffer_->resize(file_->read_at(offset, *buffer_));
    return *buffer_;
}

std::optional<platform::ByteReader> SceneryFile::ReadExact(std::uint64_t offset, std::size_t n) {
    const auto bytes = Read(offset, n);
    if (bytes.size() != n) return std::nullopt;
    return platform::ByteReader(bytes);
}

bool SceneryFile::CopyExact(std::uint64_t offset, std::span<std::byte> out) {
    const auto bytes = Read(offset, out.size());
    if (bytes.size() != out.size()) return false;
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return true;
}

bool SceneryFile::TakeStep() {
    if (steps_left_ == 0) return false;
    --steps_left_;
    return true;
}

}  // namespace quarnel
