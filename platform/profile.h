// Profile (ini) files read and written with the semantics of the Windows profile calls:
// sections and keys matched without regard to case, blanks around keys and values trimmed,
// a value in matching quotes loses them, values cut to the caller's buffer size, writing
// replaces a key in place or adds it at the end of its section (the section at the end of the
// file), and a missing value removes the key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A profile file held in memory, for readers that look up many keys of one file.
class ProfileFile {
  public:
    ProfileFile() = default;
    static ProfileFile parse(std::string_view text);
    // An unreadable or missing file reads as empty.
    static ProfileFile load(std::string_view path);

    // The value of section/key, or the default; at most size - 1 characters (size 0 gives "").
    std::string get(std::string_view section, std::string_view key, std::string_view fallback,
                    size_t size = 256) const;
    bool has(std::string_view section, std::string_view key) const;
    // The names of the file's sections, in file order, as get() matches them.
    std::vector<std::string> sections() const;

    // Sets (or, with no value, removes) a key, keeping every other line as it was.
    void set(std::string_view section, std::string_view key, std::optional<std::string_view> value);
    // The file's text, CR LF line ends.
    std::string text() const;

  private:
    // Index of the section's header line, or npos.
    size_t find_section(std::string_view section) const;
    // Index of the key's line in the section starting at header, or npos.
    size_t find_key(size_t header, std::string_view key) const;
    std::vector<std::string> lines_;
};

std::string get_profile_string(std::string_view path, std::string_view section,
                               std::string_view key, std::string_view fallback, size_t size = 256);

// Writes one key (or removes it when value is empty-optional); the file is replaced atomically
// and created when missing. False when the file could not be written.
bool write_profile_string(std::string_view path, std::string_view section, std::string_view key,
                          std::optional<std::string_view> value);

}  // namespace platform
