// Text files among the POSIX system's own kinds of file and processes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/directory.h"
#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::slurp;
using test_support::TempDir;

// A special file in a file's place reads as a file that cannot be opened, at once: a FIFO
// without a writer, a link to an endless device, a folder. So does a file above the limit.
TEST(RegularFilesOnly, SpecialFilesAndOversizedFilesAreNotRead) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.cfg").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", dir.file("zero.cfg").c_str()), 0);
    dir.mkdir("folder.cfg");
    dir.write("big.cfg", std::string(100, 'x'));
    const auto folder = platform::FileFolder::open(dir.path());
    ASSERT_TRUE(folder);
    for (const char* name : {"fifo.cfg", "zero.cfg", "folder.cfg", "missing.cfg"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.path() + name;
        EXPECT_FALSE(platform::read_file(path));
        EXPECT_FALSE(platform::read_lines(path));
        EXPECT_FALSE(platform::LineReader::open(path));
        EXPECT_FALSE(platform::BinaryFile::open(path));
        EXPECT_FALSE(folder->open_file(name));
    }
    EXPECT_FALSE(platform::read_file(dir.path() + "big.cfg", 99));
    EXPECT_FALSE(
        platform::LineReader::open(dir.path() + "big.cfg", platform::LineBreaks::CrOnly, 99));
    EXPECT_EQ(platform::read_file(dir.path() + "BIG.cfg", 100), std::string(100, 'x'));
}

// Scratch files of writes cut short by a crash (up to 66 MB each) were never removed.
TEST(AtomicFile, WritingRemovesScratchFilesOfEndedWriters) {
    TempDir dir;
    const std::string ended = ".list.txt.part2147483647_3";  // no process has this id
    const std::string running = ".list.txt.part" + std::to_string(::getppid()) + "_0";
    const std::string other_file = ".other.txt.part2147483647_0";
    const std::string not_ours = ".list.txt.partial";
    for (const std::string& name : {ended, running, other_file, not_ours}) dir.write(name, "x");
    ASSERT_TRUE(platform::write_lines(dir.path() + "list.txt", {"a"}));
    EXPECT_EQ(slurp(dir.path() + ended), "<missing>");
    for (const std::string& name : {running, other_file, not_ours}) {
        EXPECT_EQ(slurp(dir.path() + name), "x") << name;
    }
    EXPECT_EQ(slurp(dir.path() + "list.txt"), "a\r\n");
    // Replacing a file goes the same way.
    ASSERT_TRUE(platform::write_lines(dir.path() + "list.txt", {"b"}));
    EXPECT_EQ(slurp(dir.path() + "list.txt"), "b\r\n");

    // At start the whole folder is cleared of them.
    const std::string ended_db = ".airports_Temp.dat.part2147483647_12";
    dir.write(ended_db, "x");
    EXPECT_EQ(platform::remove_stale_scratch_files_in(dir.path()), 2);
    EXPECT_EQ(slurp(dir.path() + ended_db), "<missing>");
    EXPECT_EQ(slurp(dir.path() + other_file), "<missing>");
    for (const std::string& name : {running, not_ours}) {
        EXPECT_EQ(slurp(dir.path() + name), "x") << name;
    }
}

}  // namespace
