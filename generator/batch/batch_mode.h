// The batch mode: the set-up and a generation run from the command line, without a window and
// without a display, through the same start-up steps and the same generation as the window.
// Messages the window would show in a box go to the error output.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "generator/batch/command_line.h"
#include "generator/batch/exit_code.h"
#include "generator/editions/edition.h"
#include "generator/startup/start.h"
#include "generator/traffic/generation_run.h"
#include "generator/traffic/traffic_day.h"
#include "platform/interaction.h"
#include "platform/result.h"

namespace generator {

// Answers the folder questions from a queue (an empty answer once it is used up) and writes
// every message and question with its answer to the error output.
class ConsoleInteraction : public platform::UserInteraction {
  public:
    ConsoleInteraction(std::ostream& err, std::vector<std::string> folder_answers);
    void message(std::string_view title, std::string_view text,
                 platform::MessageIcon icon) override;
    std::string choose_folder(std::string_view prompt, std::string_view start_folder = {}) override;

  private:
    std::ostream& err_;
    std::deque<std::string> answers_;
};

// Writes the picture of a day to a PNG file.
using DayPictureWriter =
    std::function<platform::Done(const TrafficDay& day, const std::string& path)>;

struct BatchServices {
    StartServices start;
    GenerationServices generate;
    DayPictureWriter write_picture;  // empty: --picture is refused
};

// Runs the command in the program folder of `services`; `context.ui` shows the messages and
// answers the folder questions, `out` gets what was done.
ExitCode run_batch(const BatchCommand& command, ProgramContext& context,
                   const BatchServices& services, std::ostream& out);

// The whole batch mode of a program: parses, runs with a ConsoleInteraction, reports.
int batch_main(const std::vector<std::string>& arguments, std::string_view program_name,
               const Edition& edition, const BatchServices& services);

}  // namespace generator
