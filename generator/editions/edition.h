// Everything that tells the two generator editions apart. One value per edition; procedures
// take it and branch on `kind` where the simulators differ.
#pragma once

#include <cstdint>
#include <string_view>

namespace generator {

enum class EditionKind : std::uint8_t { Fsx, Fs2004 };

struct Edition {
    EditionKind kind;
    std::string_view window_title;       // main window caption
    std::string_view app_title;          // title of the runner's warning box
    std::string_view instance_name;      // name of the single-instance lock
    std::string_view simulator_running;  // message when the simulator runs at start
    std::string_view airport_list;       // airport list file in the program folder
    std::string_view aircraft_catalogue;
    std::string_view simulator_prompt;     // the first-start question for the simulator folder
    std::string_view simulator_not_found;  // its rejection, titled "Break"

    bool is_fsx() const { return kind == EditionKind::Fsx; }
};

const Edition& fsx_edition();
const Edition& fs2004_edition();

}  // namespace generator
