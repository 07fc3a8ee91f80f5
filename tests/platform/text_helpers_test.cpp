#include "platform/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

TEST(TextHelpers, SplitsAtEverySeparator) {
    struct Case {
        std::string_view text;
        std::vector<std::string_view> fields;
    };
    const Case cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {",", {"", ""}},
        {"EDDF,10.5,,x", {"EDDF", "10.5", "", "x"}},
        {",a,", {"", "a", ""}},
        {"\"a,b\",c", {"\"a", "b\"", "c"}},  // quotes mean nothing here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(split(c.text, ','), c.fields);
    }
    EXPECT_EQ(split("/usr/bin::/bin", ':'),
              (std::vector<std::string_view>{"/usr/bin", "", "/bin"}));
}

TEST(TextHelpers, SplitsQuotedValuesAtCommasOutsideQuotes) {
    struct Case {
        std::string_view line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"", {""}},
        {"EDDF,Frankfurt,DE", {"EDDF", "Frankfurt", "DE"}},
        {"EDDF,\"Frankfurt, Main\",DE", {"EDDF", "Frankfurt, Main", "DE"}},
        {"K1,\"The \"\"Big\"\" One\",,", {"K1", "The \"Big\" One", "", ""}},
        {"a\"b\"c,d", {"abc", "d"}},  // quotes anywhere in a field open and close
        {"\"open, never closed", {"open, never closed"}},
        {"\"\"\"\"", {"\""}},  // a quoted doubled quote
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line));
        EXPECT_EQ(split_quoted(c.line), c.fields);
    }
}

TEST(TextHelpers, TrimsBlanksOrBlanksAndTabs) {
    struct Case {
        std::string_view text, blanks, blanks_and_tabs;
    };
    const Case cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"  EDDF ", "EDDF", "EDDF"},
        {"\t EDDF \t", "\t EDDF \t", "EDDF"},
        {" \tA B\t ", "\tA B\t", "A B"},
        {"A  B", "A  B", "A  B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(trim_blanks(c.text), c.blanks);
        EXPECT_EQ(trim_blanks_and_tabs(c.text), c.blanks_and_tabs);
    }
}

TEST(TextHelpers, UpperCaseAsciiOrLatin1) {
    EXPECT_EQ(ascii_upper("eddf boeing 747-400 [z]{a}"), "EDDF BOEING 747-400 [Z]{A}");
    EXPECT_EQ(ascii_upper('q'), 'Q');
    EXPECT_EQ(ascii_lower('Q'), 'q');
    EXPECT_EQ(ascii_lower('@'), '@');
    EXPECT_EQ(ascii_upper("\xE4\xF6"), "\xE4\xF6");  // äö stay
    EXPECT_EQ(latin1_upper("eddf boeing 747-400"), "EDDF BOEING 747-400");
    EXPECT_EQ(latin1_upper("\xE0\xE4\xF6\xFC\xFE\xDF\xF7\xFF"),
              "\xC0\xC4\xD6\xDC\xDE\xDF\xF7\xFF");  // àäöüþ up; ß ÷ ÿ stay
}

TEST(TextHelpers, ComparesIgnoringAsciiCase) {
    EXPECT_EQ(compare_ignore_case("ABC", "abd"), -1);
    EXPECT_EQ(compare_ignore_case("abc", "ABC"), 0);
    EXPECT_EQ(compare_ignore_case("abc", "AB"), 1);
    // Letters fold to lower case: '_' sorts before them, as it does among lower-case names.
    EXPECT_EQ(compare_ignore_case("A_", "AB"), -1);
    EXPECT_TRUE(equals_ignore_case("Quarnel.INI", "quarnel.ini"));
    EXPECT_FALSE(equals_ignore_case("quarnel.ini", "quarnel.in"));
    EXPECT_FALSE(equals_ignore_case("\xE4", "\xC4"));
}

}  // namespace
}  // namespace platform
