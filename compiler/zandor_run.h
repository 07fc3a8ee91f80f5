// The zandor program: its command line and one run. A run reads zandor.ini in the program
// folder, the airports, aircraft and flight-plan files of the source folder, works out the
// legs' arrivals and writes them into the flight-plan file, and with /co writes
// Traffic_<suffix>.bgl into the target folder. Everything it reports goes to zandor.log in
// the program folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/exit_code.h"
#include "compiler/run_log.h"

namespace compiler {

inline constexpr std::string_view kZandorSettings = "zandor.ini";
inline constexpr std::string_view kZandorLog = "zandor.log";

struct ZandorOptions {
    std::optional<std::string> source_folder;  // /sf
    std::optional<std::string> target_folder;  // /tf
    bool compile = false;                      // /co
    bool keep_arrivals = false;                // /na
};

struct ZandorCommand {
    enum class Kind { Run, Dump, Help, Invalid };
    Kind kind = Kind::Invalid;
    ZandorOptions options;
    std::string dump_path;
    std::string error;
};

// Each argument is one token; values may stand in double quotes (/sf"C:\a b\").
ZandorCommand parse_zandor_arguments(const std::vector<std::string>& args);
std::string zandor_usage();

struct RunOutcome {
    ExitCode code = ExitCode::Success;
    RunLog log;
};

RunOutcome run_zandor(std::string_view program_folder, const ZandorOptions& options);

// "Traffic_" + the part of the flight-plan file's name behind its first "_" (extension
// dropped) + ".bgl": Flightplans_EDDF.txt gives Traffic_EDDF.bgl.
std::string traffic_file_name(std::string_view flight_plans_file);

}  // namespace compiler
