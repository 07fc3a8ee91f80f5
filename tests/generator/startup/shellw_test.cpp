#include "generator/startup/shellw.h"
#include "tests/support/scripted_interaction.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/process.h"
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

// Whether a process has ended (reaped, or a zombie that its new parent has yet to reap),
// waiting a little for the signal to take effect.
bool gone(int pid) {
    for (int i = 0; i < 100; ++i) {
        if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
        const std::string stat = test_support::slurp("/proc/" + std::to_string(pid) + "/stat");
        const size_t state = stat.rfind(") ");
        if (state != std::string::npos && stat.compare(state + 2, 1, "Z") == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// A run that may be ended: cancelled before it starts it never starts; cancelled between wait
// steps or out of time, the program and what it started are ended, and the result says why.
TEST_F(RunAndWait, RunsAreEndedWhenCancelledOrOutOfTime) {
    const std::string pid_file = dir_.path() + "child.pid";
    const std::string program =
        dir_.write("never ends", "#!/bin/sh\nsleep 1000 &\necho $! > '" + pid_file + "'\nwait\n");
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    using Why = generator::RunStop::Why;
    const struct {
        const char* name;
        int cancel_after;  // dispatches before the cancel; -1 never
        std::optional<int> limit;
        generator::RunStop expected;
    } cases[] = {
        {"cancelled before the start", 0, std::nullopt, {Why::Cancelled, 0}},
        {"cancelled while it runs", 20, std::nullopt, {Why::Cancelled, 0}},
        {"out of time", -1, 1, {Why::TimedOut, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(pid_file);
        Runner r;
        generator::RunControl control;
        control.cancel_requested = [&] {
            return c.cancel_after >= 0 && r.dispatched >= c.cancel_after;
        };
        control.time_limit_seconds = c.limit;
        const auto started = std::chrono::steady_clock::now();
        const generator::RunResult result = generator::run_and_wait(
            "\"" + program + "\"", r.ui, "Runvale", [&] { ++r.dispatched; }, nullptr, &control);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
        EXPECT_TRUE(result.started);
        EXPECT_FALSE(result.status);
        EXPECT_EQ(result.stopped, c.expected);
        EXPECT_TRUE(r.ui.messages.empty());
        if (c.cancel_after == 0) {
            EXPECT_FALSE(std::filesystem::exists(pid_file)) << "the program was started";
            continue;
        }
        const auto pid = platform::read_lines(pid_file, platform::LineBreaks::CrOrLf);
        ASSERT_TRUE(pid && !pid->empty());
        EXPECT_TRUE(gone(std::stoi(pid->front()))) << "the program's child outlived the run";
    }
}

// A child's output reaches its file whole up to the limit; beyond it the first and the last
// half are kept around a line saying how much was cut, also when the child writes without end
// and is ended.
TEST_F(RunAndWait, ChildOutputIsKeptWithinItsLimit) {
    const std::string log = dir_.path() + "child.log";
    const std::string cut_note = " bytes of output cut here ===\n";
    const struct {
        const char* name;
        const char* script;
        bool ended;            // written without end, ended by the test
        std::string expected;  // the whole log, or empty to check its bounds only
    } cases[] = {
        {"within the limit", "printf 'a few words'", false, "a few words"},
        {"over the limit", "printf HEAD; head -c 100000 /dev/zero | tr '\\0' x; printf TAIL", false,
         "HEAD" + std::string(496, 'x') + "\n=== 99008" + cut_note + std::string(496, 'x') +
             "TAIL"},
        {"without end", "yes flood", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(log);
        platform::StartOptions options;
        options.output_file = log;
        options.output_limit = 1000;
        options.own_group = true;
        auto process = platform::Process::start({"/bin/sh", {"-c", c.script}}, options);
        ASSERT_TRUE(process);
        int steps = 0;
        while (process->wait_for(10) == platform::Process::Wait::TimedOut) {
            if (c.ended && ++steps == 30) process->end();
            ASSERT_LT(steps, 3000);
        }
        EXPECT_TRUE(process->close());
        const std::string written = test_support::slurp(log);
        if (!c.expected.empty()) {
            EXPECT_EQ(written, c.expected);
            continue;
        }
        EXPECT_LE(written.size(), 1000 + cut_note.size() + 25);
        EXPECT_TRUE(written.starts_with("flood\nflood\n"));
        EXPECT_NE(written.find(cut_note), std::string::npos);
    }
}

TEST_F(RunAndWait, QuotedProgramAndQuotedArgumentsKeepTheirQuotes) {
    Runner r;
    EXPECT_TRUE(r.run("\"" + arg_dump() + "\" /Airports=\"a b.txt\"  /x \"c d\""));
    EXPECT_EQ(args(),
              (std::vector<std::string>{"/Airports=\"a b.txt\"", "/x", "\"c d\"", "--end--"}));
}

}  // namespace
