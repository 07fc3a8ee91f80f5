/*
 * Tests line splitting under the two line-break rules, and checks that the buffered LineReader
 * yields the same lines as split_lines over a large file. Also checks that AtomicFile leaves the
 * target untouched until commit, writes CRLF lines and fails where the folder is missing.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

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

TEST(LineReader, AgreesWithSplitAcrossBufferBoundaries) {
    TempDir dir;
    // Lines of many lengths so that CR and LF fall on both sides of the reader's chunk ends.
    std::string text;
    // Lengths cycle through 0 to 36 characters plus the number, and the ends cycle CR, CRLF and
    // LF, so breaks land at many offsets within the reader's chunks.
    for (int i = 0; i < 20000; ++i) {
        text += std::string(static_cast<size_t>(i % 37), 'x') + std::to_string(i);
        text += (i % 3 == 0) ? "\r" : (i % 3 == 1 ? "\r\n" : "\n");
    }
    // A last line with no end must still be returned by both readers.
    text += "tail";
    const std::string path = dir.write("big.txt", text);
    // Under CrOnly a lone LF stays inside a line, while under CrOrLf it ends one; the reader must
    // match the splitter in both.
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
        // A second writer after the abandoned one replaces the file only once it commits.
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
    // Each line() is written with CR LF after it.
    EXPECT_EQ(slurp(path), "0\r\n1\r\n");
    // Counting the folder's entries shows that neither the abandoned write nor the committed one
    // left a scratch file.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1) << "no scratch file left behind";
}

TEST(AtomicFile, MissingFolderFails) {
    TempDir dir;
    // create gives nothing rather than making the missing folders.
    EXPECT_FALSE(platform::AtomicFile::create(dir.path() + "no/such/folder/x.txt"));
    EXPECT_FALSE(platform::write_lines(dir.path() + "no/such/folder/x.txt", {"a"}));
}

}  // namespace
