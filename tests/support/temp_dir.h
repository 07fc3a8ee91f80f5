// A temporary folder owned by the test; removed with everything in it when the object goes.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

class TempDir {
  public:
    // The folder's name starts with `prefix` (which may hold blanks).
    explicit TempDir(std::string_view prefix = "runvale-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, with a trailing separator; paths given back have the native separators.
    const std::string& path() const { return path_; }
    // path() + relative, with parent folders created.
    std::string file(std::string_view relative) const;
    // Writes bytes as they are to a file below the folder; returns its path.
    std::string write(std::string_view relative, std::string_view bytes) const;
    std::string mkdir(std::string_view relative) const;

  private:
    std::string path_;
};

// The whole file, or "<missing>".
std::string slurp(std::string_view path);

// The folder of the running test binary, with a trailing separator.
std::string test_binary_folder();

}  // namespace test_support
