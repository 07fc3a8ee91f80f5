/*
 * Checks ParseCommandLine against one table of cases. Each case runs through both entry points:
 * the single text line, and the argument vector that platform::split_arguments makes from that
 * line. Both forms must give the same options and the same error text, so a change to the switch
 * table or to the tokenizer has to keep the two in step. A last test covers a vector argument that
 * holds a blank.
 */
#include "builder/command_line.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/process.h"

namespace {

using quarnel::CommandLineOptions;
using quarnel::ParseCommandLine;

// Builds the exact message expected for a rejected token, which is echoed between quote marks and
// blanks; the tests compare the whole string, so any change to the parser's wording must be made
// here as well.
std::string unknown(const std::string& token) {
    return "Unknown command line argument\nor argument in bad format :\n' " + token + " '";
}

TEST(ParseCommandLine, BothTokenFormsFollowTheSwitchTable) {
    struct Case {
        const char* name;
        std::string line;
        // The five flags follow /c2, /c4, /cx, /fp and /ep in that order, and the string is the
        // output folder; a default-constructed value means every flag is off and there is no
        // folder.
        CommandLineOptions expected;
        std::string error;  // empty: none
    };
    // 258 characters plus the added separator is the longest folder accepted; one more character
    // makes the whole token an error rather than a shortened path.
    const std::string long_folder(258, 'a');
    const Case cases[] = {
        {"generator's line",
         "/c4 /df\"/home/u/Gen/\"",
         {false, true, false, false, false, "/home/u/Gen/"},
         ""},
        {"quoted folder with blank, separator added, switch case ignored",
         "/DF\"/home/u/My Folder\"",
         {false, false, false, false, false,
          platform::with_trailing_separator("/home/u/My Folder")},
         ""},
        {"windows-style folder keeps its backslash",
         "/df\"C:\\My Folder\\\"",
         {false, false, false, false, false, "C:\\My Folder\\"},
         ""},
        {"plain value",
         "/df/srv/out",
         {false, false, false, false, false, platform::with_trailing_separator("/srv/out")},
         ""},
        {"prompts", "/Fp /EP", {false, false, false, true, true, ""}, ""},
        {"c4 wins over c2", "/c2 /c4", {false, true, false, false, false, ""}, ""},
        {"c2 alone", "/C2", {true, false, false, false, false, ""}, ""},
        {"cx alone, letter case ignored", "/CX", {false, false, true, false, false, ""}, ""},
        {"cx wins over c2", "/cx /c2", {false, false, true, false, false, ""}, ""},
        {"c4 wins over cx", "/cx /c4", {false, true, false, false, false, ""}, ""},
        {"cx with more attached", "/cxx", {}, unknown("/cxx")},
        {"two spaces are one separator", "/c4  /fp", {false, true, false, true, false, ""}, ""},
        {"empty line", "", {}, ""},
        {"c4 with more attached", "/c4x", {}, unknown("/c4x")},
        {"bare df keeps the switches before it",
         "/c4 /df",
         {false, true, false, false, false, ""},
         unknown("/df")},
        {"df with empty quotes", "/df\"\"", {}, unknown("/df\"\"")},
        {"parsing stops at the first error",
         "/fp /xx /c4",
         {false, false, false, true, false, ""},
         unknown("/xx")},
        {"a tab is not a separator", "/c4\t/fp", {}, unknown("/c4\t/fp")},
        {"folder of 258 characters fits with its separator",
         "/df" + long_folder,
         {false, false, false, false, false, platform::with_trailing_separator(long_folder)},
         ""},
        {"longer folder is refused, not cut",
         "/df" + long_folder + "b",
         {},
         unknown("/df" + long_folder + "b")},
        {"closing quote missing",
         "/c4 /df\"/home/a b",
         {false, true, false, false, false, ""},
         "Closing quote ( \" ) missing from command line argument :\n' /df\"/home/a b '"},
    };
    // The tab case shows that only a blank splits tokens: "/c4\t/fp" stays one token in both forms
    // and is rejected whole.
    for (const auto& c : cases) {
        // The text form, and the argument vector a started program receives for that text.
        const quarnel::CommandLineResult results[] = {
            ParseCommandLine(c.line), ParseCommandLine(platform::split_arguments(c.line))};
        for (int form = 0; form < 2; ++form) {
            // Names the case and the form in each failure message, since both forms share one
            // expectation.
            SCOPED_TRACE(std::string(c.name) + (form == 0 ? " (text)" : " (arguments)"));
            EXPECT_EQ(results[form].options, c.expected);
            // value_or turns a missing error into the empty string, so a case whose error is empty
            // asserts that parsing succeeded.
            EXPECT_EQ(results[form].error.value_or(""), c.error);
        }
    }
}

TEST(ParseCommandLine, ArgumentFromAShellMayHoldBlanks) {
    // A shell has already removed the quotes: the argument is one token whole.
    const auto r = ParseCommandLine(std::vector<std::string>{"/c4", "/df/home/u/My Folder"});
    // In text form the blank would split this into two tokens; as one vector element it stays
    // whole, and the folder keeps its blank.
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.options.output_folder, platform::with_trailing_separator("/home/u/My Folder"));
}

}  // namespace
