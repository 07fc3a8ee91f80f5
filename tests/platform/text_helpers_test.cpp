/*
 * Table tests of the text helpers. They cover reading a number at the start of a text with blanks
 * allowed inside it, splitting at a separator with and without quote handling, and trimming. They
 * also cover ASCII and Latin-1 upper-casing and comparison that folds ASCII letters to lower case.
 */
#include "platform/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// The first character that cannot continue the number ends it: "4.5.6" stops at the second dot and
// gives 4.5, and "1ex" gives 1 because the exponent has no digits. An overflow such as "1e999"
// gives 0 rather than infinity.
TEST(LeadingNumber, ReadsTheNumberAtTheStartOfTheText) {
    // Tabs are blanks too; 'd' marks an exponent as 'e' does; blanks may stand anywhere in it.
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"60", 60},        {" 45 min", 45}, {"1 50", 150},  {"-3", -3},    {"+7", 7},
        {"2.5", 2.5},      {".5", 0.5},     {"1e2", 100},   {"1e", 1},     {"4.5.6", 4.5},
        {"abc", 0},        {"", 0},         {"-", 0},       {"1e999", 0},  {"5", 5},
        {"  5", 5},        {"5x", 5},       {"2.5.1", 2.5}, {"7.", 7},     {".", 0},
        {"1e5", 100000},   {"x5", 0},       {"5 0", 50},    {"060", 60},   {"+4", 4},
        {"\t4\t5", 45},    {"- 3", -3},     {"1d2", 100},   {"1D-1", 0.1}, {"1e +2", 100},
        {"1 e - 2", 0.01}, {"1e2 3", 1e23}, {"1e+", 1},     {"1ex", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(leading_number(c.text), c.value);
    }
    // Four hundred nines overflow a double, while 0. followed by them lies just below 1 and rounds
    // to exactly 1.
    const std::string huge(400, '9');
    EXPECT_EQ(leading_number(huge), 0);         // beyond a double: no number
    EXPECT_EQ(leading_number("0." + huge), 1);  // rounds up, never fails
}

TEST(LeadingNumber, KeepsTheNumberAsWritten) {
    // The parts are kept as text, with the blanks removed and the exponent's leading zero kept;
    // text() rebuilds them in compact form with a lower-case e.
    const auto number = read_leading_number(" - 4 50.5 E - 0 2 kt");
    ASSERT_TRUE(number);
    EXPECT_TRUE(number->negative);
    EXPECT_EQ(number->significand, "450.5");
    EXPECT_TRUE(number->exponent_negative);
    EXPECT_EQ(number->exponent, "02");
    EXPECT_EQ(number->text(), "-450.5e-02");
    // An exponent sign without digits is no exponent.
    EXPECT_EQ(read_leading_number("7e-")->text(), "7");
    // None of these has a digit before any exponent, so no number is read; "e5" shows that an
    // exponent alone is not enough.
    for (const char* none : {"", " ", "-", "+.", ".", "e5", "x1"}) {
        SCOPED_TRACE(none);
        EXPECT_FALSE(read_leading_number(none));
    }
}

// Every separator splits, so n separators give n+1 fields; empty text gives one empty field.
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

// Quotes switch quoting on and off anywhere in a field and are dropped. A doubled quote inside
// quotes stands for one quote, and an unclosed quote runs to the end of the line.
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

// trim_blanks removes only spaces, so tabs at the ends and any spaces inside them stay; inner
// blanks are never touched.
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

// ascii_upper changes only a to z. latin1_upper also raises letters above 127, except those that
// the expected text leaves as they are.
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
    // The result is -1, 0 or 1, and a text that is a prefix of the other sorts first.
    EXPECT_EQ(compare_ignore_case("ABC", "abd"), -1);
    EXPECT_EQ(compare_ignore_case("abc", "ABC"), 0);
    EXPECT_EQ(compare_ignore_case("abc", "AB"), 1);
    // Letters fold to lower case: '_' sorts before them, as it does among lower-case names.
    EXPECT_EQ(compare_ignore_case("A_", "AB"), -1);
    EXPECT_TRUE(equals_ignore_case("Quarnel.INI", "quarnel.ini"));
    EXPECT_FALSE(equals_ignore_case("quarnel.ini", "quarnel.in"));
    // Only ASCII letters fold, so high bytes that differ in case still compare unequal.
    EXPECT_FALSE(equals_ignore_case("\xE4", "\xC4"));
}

}  // namespace
}  // namespace platform
