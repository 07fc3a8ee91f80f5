#include "generator/startup/shellw.h"
#include "tests/support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/text_file.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::TempDir;

// The child program built beside this test.
std::string arg_dump() {
    return ARG_DUMP_PATH;
}

struct Runner {
    test_support::ScriptedInteraction ui;
    int dispatched = 0;
    bool run(const std::string& line) {
        return generator::run_and_wait(line, ui, "Runvale", [this] { ++dispatched; });
    }
};

class RunAndWait : public ::testing::Test {
  protected:
    void SetUp() override {
        out_ = dir_.path() + "args.txt";
        ::setenv("ARG_DUMP_FILE", out_.c_str(), 1);
        ::unsetenv("ARG_DUMP_SLEEP_MS");
    }
    std::vector<std::string> args() {
        return platform::read_lines(out_, platform::LineBreaks::CrOrLf)
            .value_or(std::vector<std::string>{});
    }
    TempDir dir_{"runner test"};
    std::string out_;
};

TEST_F(RunAndWait, MissingProgramWarnsOnceAndDoesNotWait) {
    Runner r;
    EXPECT_FALSE(r.run(dir_.path() + "zandor/zandor.exe /co"));
    ASSERT_EQ(r.ui.messages.size(), 1u);
    EXPECT_EQ(r.ui.messages[0].title, "Runvale");
    EXPECT_EQ(r.ui.messages[0].text, "Starten der Anwendung ist fehlgeschlagen!");
    EXPECT_EQ(r.ui.messages[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(r.dispatched, 0);
}

TEST_F(RunAndWait, ProgramThatEndsAtOnceReturnsAfterItEnded) {
    Runner r;
    EXPECT_TRUE(r.run("\"" + arg_dump() + "\""));
    EXPECT_TRUE(r.ui.messages.empty());
    EXPECT_EQ(args(), (std::vector<std::string>{"--end--"})) << "the child has finished writing";
    EXPECT_LT(r.dispatched, 20);
}

TEST_F(RunAndWait, EventsAreDispatchedWhileTheProgramRuns) {
    ::setenv("ARG_DUMP_SLEEP_MS", "400", 1);
    Runner r;
    EXPECT_TRUE(r.run(arg_dump() + " x"));
    EXPECT_GE(r.dispatched, 10) << "one dispatch per 10 ms step";
    EXPECT_EQ(args(), (std::vector<std::string>{"x", "--end--"}));
}

TEST_F(RunAndWait, UnquotedPathWithBlankIsFoundByThePrefixRule) {
    const std::string folder = dir_.mkdir("My Sim/Gen zandor");
    std::filesystem::copy_file(arg_dump(), folder + "arg dump");
    // The Windows-style name with ".exe" finds the program without the ending.
    Runner r;
    EXPECT_TRUE(r.run(folder + "arg dump.exe /c4 /df\"" + dir_.path() + "My Sim/\""));
    EXPECT_TRUE(r.ui.messages.empty());
    EXPECT_EQ(args(),
              (std::vector<std::string>{"/c4", "/df\"" + dir_.path() + "My Sim/\"", "--end--"}));
}

TEST_F(RunAndWait, QuotedProgramAndQuotedArgumentsKeepTheirQuotes) {
    Runner r;
    EXPECT_TRUE(r.run("\"" + arg_dump() + "\" /Airports=\"a b.txt\"  /x \"c d\""));
    EXPECT_EQ(args(),
              (std::vector<std::string>{"/Airports=\"a b.txt\"", "/x", "\"c d\"", "--end--"}));
}

}  // namespace
