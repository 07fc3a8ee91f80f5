#include "builder/command_line.h"

#include "platform/paths.h"
#include "platform/text_helpers.h"

namespace quarnel {

namespace {

constexpr std::string_view kUnknown =
    "Unknown command line argument\nor argument in bad format :\n' ";
constexpr std::string_view kNoClosingQuote =
    "Closing quote ( \" ) missing from command line argument :\n' ";

std::string UnknownArgument(std::string_view token) {
    return std::string(kUnknown) + std::string(token) + " '";
}

std::string MissingQuote(std::string_view rest) {
    return std::string(kNoClosingQuote) + std::string(rest) + " '";
}

bool SwitchIs(std::string_view token, std::string_view name) {
    return token.size() >= 3 && platform::equals_ignore_case(token.substr(0, 3), name);
}

// The value behind a token's first three characters: a quoted value up to its closing quote,
// or a plain value. In one command-line text a plain value ends at the first space; an
// argument of the vector form is one token whatever it holds.
std::string ValueOf(std::string_view token, bool stop_at_space) {
    if (token.size() <= 3) return {};
    std::string_view rest = token.substr(3);
    if (rest.front() == '"') {
        rest.remove_prefix(1);
        return std::string(rest.substr(0, rest.find('"')));
    }
    if (stop_at_space) rest = rest.substr(0, rest.find(' '));
    return std::string(rest);
}

// Applies one token; false (with the message) when no switch accepts it.
bool Apply(std::string_view token, bool stop_at_space, CommandLineResult& result) {
    CommandLineOptions& o = result.options;
    if (token.size() == 3 && SwitchIs(token, "/c2")) {
        o.collect_fs2002 = true;
    } else if (token.size() == 3 && SwitchIs(token, "/c4")) {
        o.collect_fs2004 = true;
    } else if (token.size() == 3 && SwitchIs(token, "/cx")) {
        o.collect_fsx = true;
    } else if (token.size() == 3 && SwitchIs(token, "/fp")) {
        o.full_prompts = true;
    } else if (token.size() == 3 && SwitchIs(token, "/ep")) {
        o.error_prompt = true;
    } else if (SwitchIs(token, "/df") && !ValueOf(token, stop_at_space).empty()) {
        std::string folder = ValueOf(token, stop_at_space);
        if (!platform::is_separator(folder.back())) folder.push_back(platform::kSeparator);
        // A longer folder does not fit the program's folder buffer: refused, never cut.
        if (folder.size() > kMaxFolderLength) {
            result.error = UnknownArgument(token);
            return false;
        }
        o.output_folder = std::move(folder);
    } else {
        result.error = UnknownArgument(token);
        return false;
    }
    return true;
}

// One automatic run at most: /c4 before /cx before /c2.
void Finish(CommandLineResult& result) {
    CommandLineOptions& o = result.options;
    if (o.collect_fs2004) {
        o.collect_fs2002 = false;
        o.collect_fsx = false;
    } else if (o.collect_fsx) {
        o.collect_fs2002 = false;
    }
}

bool HasUnclosedQuote(std::string_view token) {
    size_t quotes = 0;
    for (char c : token) quotes += c == '"' ? 1 : 0;
    return quotes % 2 != 0;
}

}  // namespace

CommandLineResult ParseCommandLine(std::string_view text) {
    CommandLineResult result;
    size_t pos = 0;
    for (;;) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        size_t end = pos;
        bool quoted = false;
        while (end < text.size() && (quoted || text[end] != ' ')) {
            if (text[end] == '"') quoted = !quoted;
            ++end;
        }
        if (quoted) {
            result.error = MissingQuote(text.substr(pos));
            break;
        }
        if (!Apply(text.substr(pos, end - pos), true, result)) break;
        pos = end;
    }
    Finish(result);
    return result;
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& token = arguments[i];
        if (token.empty()) continue;
        if (HasUnclosedQuote(token)) {
            // The token from its start to the end of the command line.
            std::string rest = token;
            for (size_t j = i + 1; j < arguments.size(); ++j) rest += " " + arguments[j];
            result.error = MissingQuote(rest);
            break;
        }
        if (!Apply(token, false, result)) break;
    }
    Finish(result);
    return result;
}

}  // namespace quarnel
