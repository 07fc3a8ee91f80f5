/*
 * Turns the batch arguments (program name left out) into a BatchCommand or an error text, and
 * builds the usage text. parse_batch_command_line picks the command by the first argument and
 * hands --setup and --generate to their own parsers. Every failure goes through refuse, which
 * returns no command. The --generate options are looked up in a table that ties each name to the
 * BatchCommand field it fills, so one loop sets them all and catches repeats.
 */
#include "generator/batch/command_line.h"

#include <sstream>

namespace generator {

namespace {

// Ties an option name to the optional field of BatchCommand that takes the argument after it.
struct GenerateOption {
    std::string_view name;
    std::optional<std::string> BatchCommand::*value;
};
constexpr GenerateOption kGenerateOptions[] = {
    {"--airport", &BatchCommand::airport},       {"--between", &BatchCommand::time_between},
    {"--ground", &BatchCommand::time_on_ground}, {"--picture", &BatchCommand::picture},
    {"--time-limit", &BatchCommand::time_limit},
};

ParsedBatchCommand refuse(std::string error) {
    return {std::nullopt, std::move(error)};
}

ParsedBatchCommand parse_setup(const std::vector<std::string>& arguments, const Edition& edition) {
    // arguments[0] is "--setup", and the caller has already refused an empty list, so size() - 1
    // counts the folders: two for FSX, one otherwise. "--setup A B C" is refused in either
    // edition.
    const size_t wanted = edition.is_fsx() ? 2 : 1;
    if (arguments.size() - 1 != wanted) {
        return refuse(edition.is_fsx() ? "--setup takes the FSX folder and the AI aircraft folder"
                                       : "--setup takes the FS2004 folder");
    }
    BatchCommand command;
    command.kind = BatchCommand::Kind::Setup;
    command.folders.assign(arguments.begin() + 1, arguments.end());
    for (const auto& folder : command.folders) {
        if (folder.empty()) return refuse("--setup takes no empty folder");
    }
    return {command, {}};
}

ParsedBatchCommand parse_generate(const std::vector<std::string>& arguments) {
    BatchCommand command;
    command.kind = BatchCommand::Kind::Generate;
    // Options come as name-value pairs, hence the step of two. --verbose stands alone, and its --i
    // makes the next step advance by one. With "--generate --verbose --airport X", i=1 is
    // --verbose, i goes to 0 and then 2, where --airport takes X, and i=4 ends the loop.
    for (size_t i = 1; i < arguments.size(); i += 2) {
        if (arguments[i] == "--verbose") {
            if (command.verbose) return refuse("--verbose is given twice");
            command.verbose = true;
            --i;
            continue;
        }
        const GenerateOption* option = nullptr;
        for (const auto& candidate : kGenerateOptions) {
            if (arguments[i] == candidate.name) option = &candidate;
        }
        if (option == nullptr) return refuse("unknown argument " + arguments[i]);
        const std::string name(option->name);
        // The next argument is taken as the value whatever it holds, so "--airport --verbose" sets
        // the airport to "--verbose". A missing value is reported before a repeat.
        if (i + 1 >= arguments.size()) return refuse(name + " needs a value");
        if (command.*(option->value)) return refuse(name + " is given twice");
        command.*(option->value) = arguments[i + 1];
    }
    // Only the time limit is checked here; the airport and the two times stay as given.
    if (command.time_limit) {
        const std::string& text = *command.time_limit;
        // Allowing at most six digits keeps stoi within int range. "0600" passes as 600, while
        // "0", "-5" and "90000" are refused.
        const bool digits = !text.empty() && text.size() <= 6 &&
                            text.find_first_not_of("0123456789") == std::string::npos;
        if (!digits || std::stoi(text) < 1 || std::stoi(text) > kMaxTimeLimit) {
            return refuse("--time-limit takes whole seconds from 1 to " +
                          std::to_string(kMaxTimeLimit));
        }
    }
    return {command, {}};
}

}  // namespace

// An empty list, or a first argument such as "-x", does not ask for the batch mode.
bool is_batch_command_line(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments[0].starts_with("--");
}

ParsedBatchCommand parse_batch_command_line(const std::vector<std::string>& arguments,
                                            const Edition& edition) {
    if (arguments.empty()) return refuse("no command");
    const std::string& first = arguments[0];
    if (first == "--help") {
        if (arguments.size() > 1) return refuse("--help takes no arguments");
        return {BatchCommand{}, {}};
    }
    if (first == "--setup") return parse_setup(arguments, edition);
    if (first == "--generate") return parse_generate(arguments);
    if (first == "--refresh") {
        if (arguments.size() > 1) return refuse("--refresh takes no arguments");
        BatchCommand command;
        command.kind = BatchCommand::Kind::Refresh;
        return {command, {}};
    }
    // Any other first argument is refused, including an option such as --verbose given before a
    // command.
    return refuse("unknown command " + first);
}

// The edition sets the --setup folder placeholders, the singular or plural of its answer, and
// whether --refresh mentions the scenery.
std::string batch_usage(const Edition& edition, std::string_view program_name) {
    const std::string name(program_name);
    const std::string folders =
        edition.is_fsx() ? "FSX_FOLDER AI_AIRCRAFT_FOLDER" : "FS2004_FOLDER";
    std::ostringstream usage;
    usage << "Usage:\n"
          << "  " << name << "    opens the window\n"
          << "  " << name << " --setup " << folders << "\n"
          << "  " << name << " --generate [--airport ICAO] [--between MIN] [--ground MIN]\n"
          << "            [--picture FILE.png] [--time-limit SECONDS] [--verbose]\n"
          << "  " << name << " --refresh\n"
          << "--setup     runs the first-start set-up with the given folder"
          << (edition.is_fsx() ? "s as the answers" : " as the answer") << "\n"
          << "            (only while fspath.ini is missing from the program folder)\n"
          << "--generate  installs one day of traffic with the choices of the working files;\n"
          << "            --airport, --between and --ground replace the main airport and the\n"
          << "            two times for this run (1 to 60, 60 to 720 minutes); --picture\n"
          << "            also writes the picture of the generated day; a compiler run that\n"
          << "            takes longer than --time-limit seconds (" << kDefaultTimeLimit
          << " unless given) is ended\n"
          << "            and nothing is installed; the flight plans left out are told one\n"
          << "            line per reason, with --verbose also one line per plan\n"
          << "--refresh   renews the lists as the window's \"Refresh lists\" does: rescans the\n"
          << "            aircraft" << (edition.is_fsx() ? "" : " and the scenery")
          << "; every unchanged entry keeps its choice\n";
    return usage.str();
}

}  // namespace generator
