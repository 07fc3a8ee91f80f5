// The calls the front end makes into the collection core, until the core's own headers land.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/interaction.h"

namespace quarnel {

// The settings file's name, joined to the program folder as it stands.
inline constexpr std::string_view kSettingsFileName = "Quarnel.ini";

// Red sits in the low byte and blue in the high byte, with green in the middle byte as Green
// shows.
enum class LogColour : std::uint32_t { Black = 0x000000, Red = 0x0000FF, Green = 0x008C00 };
// Each value has the same number as the ExitCode of the same meaning.
enum class ResultCode : int {
    Success = 0,
    NoSimulatorFolder = 1,
    Cancelled = 4,
    CannotCreateList = 5
};

class CollectionObserver {
  public:
    virtual ~CollectionObserver() = default;
    virtual void begin_run() = 0;
    virtual void end_run() = 0;
    virtual void set_status(std::string_view text) = 0;
    virtual void set_progress(unsigned position) = 0;
    virtual void append_log(LogColour colour, std::string_view text) = 0;
    virtual void clear_log() = 0;
    // Atomic, so that one thread can set it while another reads it.
    std::atomic<bool> cancel{false};
};

enum class SimVersion { Fs2002, Fs2004 };

struct SimulatorFolders {
    std::string fs2002;
    std::string fs2004;
    bool keep_fs2002 = false;
    bool keep_fs2004 = false;
};

ResultCode RunCollection(SimVersion version, std::string_view simulator_folder,
                         std::string_view output_folder, CollectionObserver& observer);
void LoadSettings(const std::string& program_folder, SimulatorFolders& folders);
std::string FindSimulatorFolder(SimVersion version, const std::string& current_folder);
void BrowseForSimulator(platform::UserInteraction& interaction, SimulatorFolders& folders);
void SaveSettings(const std::string& program_folder, const SimulatorFolders& folders);

}  // namespace quarnel
