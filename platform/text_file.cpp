#include "platform/text_file.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/directory.h"
#include "platform/directory_native.h"
#include "platform/paths.h"

namespace platform {

std::vector<std::string> split_lines(std::string_view text, LineBreaks breaks) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            ++i;
            if (i < text.size() && text[i] == '\n') ++i;
            start = i;
        } else if (c == '\n' && breaks == LineBreaks::CrOrLf) {
            lines.emplace_back(text.substr(start, i - start));
            ++i;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::optional<std::string> read_file(std::string_view path, std::uint64_t max_size) {
    std::FILE* f = open_regular_stream(path, max_size);
    if (f == nullptr) return std::nullopt;
    std::string out;
    char buffer[65536];
    size_t n;
    // A file that grows while it is read stops at the limit all the same.
    while (out.size() <= max_size && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        out.append(buffer, n);
    }
    const bool error = std::ferror(f) != 0 || out.size() > max_size;
    std::fclose(f);
    if (error) return std::nullopt;
    return out;
}

std::optional<std::vector<std::string>> read_lines(std::string_view path, LineBreaks breaks,
                                                   std::uint64_t max_size) {
    auto text = read_file(path, max_size);
    if (!text) return std::nullopt;
    return split_lines(*text, breaks);
}

// LineReader

std::optional<LineReader> LineReader::open(std::string_view path, LineBreaks breaks,
                                           std::uint64_t max_size) {
    std::FILE* f = open_regular_stream(path, max_size);
    if (f == nullptr) return std::nullopt;
    return LineReader(f, breaks);
}

LineReader::LineReader(LineReader&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      breaks_(other.breaks_),
      buffer_(std::move(other.buffer_)),
      pos_(other.pos_),
      lf_(other.lf_),
      eof_(other.eof_) {}

LineReader& LineReader::operator=(LineReader&& other) noexcept {
    if (this != &other) {
        if (file_ != nullptr) std::fclose(file_);
        file_ = std::exchange(other.file_, nullptr);
        breaks_ = other.breaks_;
        buffer_ = std::move(other.buffer_);
        pos_ = other.pos_;
        lf_ = other.lf_;
        eof_ = other.eof_;
    }
    return *this;
}

LineReader::~LineReader() {
    if (file_ != nullptr) std::fclose(file_);
}

bool LineReader::fill() {
    if (eof_) return false;
    buffer_.erase(0, pos_);
    pos_ = 0;
    lf_ = kNotSearched;
    char chunk[65536];
    const size_t n = std::fread(chunk, 1, sizeof chunk, file_);
    if (n == 0) {
        eof_ = true;
        return false;
    }
    buffer_.append(chunk, n);
    return true;
}

size_t LineReader::line_end() {
    // Two searches for one byte each (find_first_of tests every byte against the set, many
    // times slower); the LF found is kept until the reader passes it, so that a file without
    // LF is not searched to its end for every line.
    if (lf_ == kNotSearched || (lf_ != std::string::npos && lf_ < pos_)) {
        lf_ = buffer_.find('\n', pos_);
    }
    const size_t limit = lf_ == std::string::npos ? buffer_.size() : lf_;
    const void* cr = std::memchr(buffer_.data() + pos_, '\r', limit - pos_);
    return cr != nullptr ? static_cast<size_t>(static_cast<const char*>(cr) - buffer_.data()) : lf_;
}

// Both forms of next() share this loop; `take(from, count)` hands the line out, so that the copying
// form assigns straight from the buffer.
template <class Take>
bool LineReader::next_line(Take&& take) {
    for (;;) {
        // CR alone ends a line in most files read: that search stays in the loop.
        const size_t end = breaks_ == LineBreaks::CrOnly ? buffer_.find('\r', pos_) : line_end();
        // A CR at the very end of the buffer may be followed by an LF in the next chunk.
        if (end != std::string::npos &&
            (buffer_[end] == '\n' || end + 1 < buffer_.size() || eof_)) {
            take(pos_, end - pos_);
            pos_ = end + 1;
            if (buffer_[end] == '\r' && pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
            return true;
        }
        if (!fill()) {
            if (end != std::string::npos) continue;  // eof_ is set now: the CR ends the line
            if (pos_ < buffer_.size()) {
                take(pos_, buffer_.size() - pos_);
                pos_ = buffer_.size();
                return true;
            }
            return false;
        }
    }
}

bool LineReader::next(std::string_view& line) {
    return next_line(
        [&](size_t from, size_t count) { line = std::string_view(buffer_).substr(from, count); });
}

bool LineReader::next(std::string& line) {
    return next_line([&](size_t from, size_t count) { line.assign(buffer_, from, count); });
}

// AtomicFile

namespace {

std::atomic<unsigned> scratch_counter{0};

// The scratch name's head for a target: "." + its name + ".part"; the writer's process id,
// "_" and a counter follow.
std::string scratch_head(const std::string& target) {
    return "." + file_name_of(target) + ".part";
}

// The writer's process id in a scratch name ".<name>.part<pid>_<n>"; 0 when the name is not
// one of ours.
long scratch_writer(std::string_view name) {
    const size_t part = name.rfind(".part");
    if (name.size() < 2 || name[0] != '.' || part == std::string_view::npos || part == 0) return 0;
    const std::string_view rest = name.substr(part + 5);
    const size_t underscore = rest.find('_');
    if (underscore == std::string_view::npos || underscore == 0 || underscore + 1 == rest.size()) {
        return 0;
    }
    long pid = 0;
    for (const char c : rest.substr(0, underscore)) {
        if (c < '0' || c > '9' || pid > 0x7fffffff / 10) return 0;
        pid = pid * 10 + (c - '0');
    }
    for (const char c : rest.substr(underscore + 1)) {
        if (c < '0' || c > '9') return 0;
    }
    return pid;
}

// Removes the scratch files among `pattern`'s matches whose writer has ended (a crash, kill
// -9); those of a running writer stay.
int remove_stale_matching(const std::string& folder, std::string_view pattern) {
    int removed = 0;
    for (const DirEntry& entry : list_matching(folder, pattern, EntrySizes::Skip)) {
        if (entry.is_directory) continue;
        const long pid = scratch_writer(entry.name);
        if (pid <= 0 || pid == native::process_id() || native::process_runs(pid)) continue;
        if (remove_file(join_path(folder, entry.name))) ++removed;
    }
    return removed;
}

void remove_stale_scratch_files(const std::string& target) {
    remove_stale_matching(folder_of(target), scratch_head(target) + "*");
}

}  // namespace

std::optional<AtomicFile> AtomicFile::create(std::string_view path) {
    std::string target = resolve_path(path);
    remove_stale_scratch_files(target);
    std::string scratch = folder_of(target) + scratch_head(target) +
                          std::to_string(native::process_id()) + "_" +
                          std::to_string(scratch_counter++);
    std::FILE* f = native::create_for_writing(scratch);
    if (f == nullptr) return std::nullopt;
    return AtomicFile(f, std::move(target), std::move(scratch));
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      target_(std::move(other.target_)),
      scratch_(std::move(other.scratch_)),
      failed_(other.failed_) {}

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept {
    if (this != &other) {
        discard();
        file_ = std::exchange(other.file_, nullptr);
        target_ = std::move(other.target_);
        scratch_ = std::move(other.scratch_);
        failed_ = other.failed_;
    }
    return *this;
}

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::discard() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
        remove_file(scratch_);
    }
}

void AtomicFile::write(std::string_view bytes) {
    if (file_ == nullptr || bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

void AtomicFile::line(std::string_view text) {
    write(text);
    write("\r\n");
}

bool AtomicFile::commit() {
    if (file_ == nullptr) return false;
    bool ok = !failed_ && std::fflush(file_) == 0;
    // A file that replaces one already there is on disk before the rename, so that a crash
    // leaves the old file or the new one, never an empty one.
    if (ok && path_exists(target_)) ok = native::flush_to_disk(file_);
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    if (ok) ok = native::replace(scratch_, target_);
    if (!ok) remove_file(scratch_);
    return ok;
}

int remove_stale_scratch_files_in(std::string_view folder) {
    return remove_stale_matching(resolve_path(folder), ".*.part*_*");
}

bool write_lines(std::string_view path, const std::vector<std::string>& lines) {
    auto file = AtomicFile::create(path);
    if (!file) return false;
    for (const auto& l : lines) file->line(l);
    return file->commit();
}

bool write_file(std::string_view path, std::string_view bytes) {
    auto file = AtomicFile::create(path);
    if (!file) return false;
    file->write(bytes);
    return file->commit();
}

}  // namespace platform
