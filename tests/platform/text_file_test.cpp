#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/binary_file.h"
#include "platform/directory.h"

#include "tests/support/temp_dir.h"

namespace {

using platform::LineBreaks;
using test_support::slurp;
using test_support::TempDir;

using Lines = std::vector<std::string>;

TEST(SplitLines, LineEnds) {
    struct Case {
        const char* name;
        std::string text;
        LineBreaks breaks;
        Lines expected;
    } cases[] = {
        {"crlf", "a\r\nb\r\n", LineBreaks::CrOnly, {"a", "b"}},
        {"cr alone", "a\rb\r", LineBreaks::CrOnly, {"a", "b"}},
        {"lone lf is content", "a\nb\r\nc", LineBreaks::CrOnly, {"a\nb", "c"}},
        {"lone lf ends a line", "a\nb\r\nc", LineBreaks::CrOrLf, {"a", "b", "c"}},
        {"empty lines kept", "\r\n\r\nx\r\n", LineBreaks::CrOnly, {"", "", "x"}},
        {"empty text", "", LineBreaks::CrOnly, {}},
        {"last line without end", "a\r\nlast", LineBreaks::CrOnly, {"a", "last"}},
        {"high bytes kept", "\xe4\xf6\xfc\r\n", LineBreaks::CrOnly, {"\xe4\xf6\xfc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::split_lines(c.text, c.breaks), c.expected);
    }
}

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

TEST(LineReader, AgreesWithSplitAcrossBufferBoundaries) {
    TempDir dir;
    // Lines of many lengths so that CR and LF fall on both sides of the reader's chunk ends.
    std::string text;
    for (int i = 0; i < 20000; ++i) {
        text += std::string(static_cast<size_t>(i % 37), 'x') + std::to_string(i);
        text += (i % 3 == 0) ? "\r" : (i % 3 == 1 ? "\r\n" : "\n");
    }
    text += "tail";
    const std::string path = dir.write("big.txt", text);
    for (const auto breaks : {platform::LineBreaks::CrOnly, platform::LineBreaks::CrOrLf}) {
        auto reader = platform::LineReader::open(path, breaks);
        ASSERT_TRUE(reader);
        Lines got;
        std::string line;
        while (reader->next(line)) got.push_back(line);
        EXPECT_EQ(got, platform::split_lines(text, breaks));
    }
}

TEST(ReadLines, MissingFileGivesNothing) {
    TempDir dir;
    EXPECT_FALSE(platform::read_lines(dir.path() + "nope.txt"));
    EXPECT_FALSE(platform::LineReader::open(dir.path() + "nope.txt"));
}

TEST(AtomicFile, UncommittedWriteLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.write("sel.ini", "1\r\n");
    {
        auto f = platform::AtomicFile::create(path);
        ASSERT_TRUE(f);
        f->line("0");
        // destroyed without commit, as when the writer fails half-way
    }
    EXPECT_EQ(slurp(path), "1\r\n");
    auto f = platform::AtomicFile::create(path);
    ASSERT_TRUE(f);
    f->line("0");
    f->line("1");
    ASSERT_TRUE(f->commit());
    EXPECT_EQ(slurp(path), "0\r\n1\r\n");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1) << "no scratch file left behind";
}

TEST(AtomicFile, MissingFolderFails) {
    TempDir dir;
    EXPECT_FALSE(platform::AtomicFile::create(dir.path() + "no/such/folder/x.txt"));
    EXPECT_FALSE(platform::write_lines(dir.path() + "no/such/folder/x.txt", {"a"}));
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
