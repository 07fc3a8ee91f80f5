#include "builder/collection_run.h"

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "builder/airport_list.h"
#include "builder/failure_report.h"
#include "builder/fs2002_reader.h"
#include "builder/fs2004_reader.h"
#include "builder/fsx_reader.h"
#include "builder/scenery_cfg.h"
#include "builder/scenery_file.h"
#include "platform/binary_file.h"
#include "platform/directory.h"
#include "platform/fsx_scenery_cfg.h"
#include "platform/regular_file.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"
#include "platform/wine.h"
#include "platform/wine_prefix.h"

namespace quarnel {

namespace {

constexpr VersionTraits kFs2002{"Collecting FS2002 Airports ...", 14000, "Airports_FS2002.txt", {}};
constexpr VersionTraits kFs2004{"Collecting FS2004 Airports ...", 16000, "Airports_FS2004.txt", {}};
constexpr VersionTraits kFsx{"Collecting FSX Airports ...", 13000, "airports_FSX.txt",
                             "airports_tdbb.dat"};

// The header buffer of one folder's files and the version's pair of operations.
class SceneryReader {
  public:
    explicit SceneryReader(SimVersion version) : version_(version) {}

    // The number of entries the file added, or nothing when it is not of the version's layout.
    std::optional<std::uint32_t> Read(SceneryFile& file, AirportTable& table) {
        switch (version_) {
            case SimVersion::Fs2002:
                if (!IsFs2002SceneryFile(file, fs2002_)) return std::nullopt;
                return ReadFs2002Airports(file, fs2002_, table);
            case SimVersion::Fs2004:
                if (!IsFs2004SceneryFile(file, bgl_)) return std::nullopt;
                return ReadFs2004Airports(file, bgl_, table);
            case SimVersion::Fsx:
                if (!IsFsxSceneryFile(file, bgl_)) return std::nullopt;
                return ReadFsxAirports(file, bgl_, table);
        }
        return std::nullopt;
    }

  private:
    SimVersion version_;
    Fs2002Header fs2002_{};
    BglHeader bgl_{};
};

// A run that ends without a list: the cause in red, as the other failures are logged.
ResultCode Refuse(CollectionObserver& observer, ResultCode code, const std::string& cause) {
    observer.AppendLog(LogColour::Red, "\nERROR: " + cause + "\n");
    observer.AppendLog(LogColour::Red, "\n");
    return code;
}

// The lines of a list file that are not empty; 0 when there is none.
std::size_t ListLines(const std::string& path) {
    auto reader = platform::LineReader::open(path);
    std::size_t count = 0;
    std::string line;
    while (reader && reader->next(line)) {
        if (!line.empty()) ++count;
    }
    return count;
}

}  // namespace

const VersionTraits& Traits(SimVersion version) {
    switch (version) {
        case SimVersion::Fs2002:
            return kFs2002;
        case SimVersion::Fs2004:
            return kFs2004;
        case SimVersion::Fsx:
            break;
    }
    return kFsx;
}

ResultCode ScanSceneryFolder(SimVersion version, std::string_view folder, AirportTable& table,
                             RunCounters& counters, CollectionObserver& observer) {
    const VersionTraits& traits = Traits(version);
    SceneryReader reader(version);
    std::vector<std::byte> buffer;
    ResultCode result = ResultCode::Success;
    // The folder is resolved and opened once; the names of its listing are exact and open
    // relative to it.
    const std::optional<platform::FileFolder> files = platform::FileFolder::open(folder);
    for (const platform::DirEntry& entry :
         files ? files->list_matching("*.bgl", platform::EntrySizes::Skip)
               : std::vector<platform::DirEntry>()) {
        if (observer.cancel.load()) {
            result = ResultCode::Cancelled;
            break;
        }
        // A path too long for the simulator's own buffers is passed over like a file that
        // cannot be opened.
        if (folder.size() + entry.name.size() < kMaxPath) {
            if (auto opened = files->open_file(entry.name)) {
                SceneryFile file(std::move(*opened), buffer);
                if (const auto added = reader.Read(file, table)) {
                    ++counters.matching_files;
                    counters.airports += *added;
                }
            }
        }
        ++counters.scanned_files;
        if (counters.scanned_files % 100 == 0) {
            // 32-bit unsigned arithmetic; the bar stays full beyond its file count.
            observer.SetProgress(counters.scanned_files * 100U / traits.files_for_full_bar);
        }
    }
    if (result != ResultCode::Success) ReportFailure(observer, "", result);
    return result;
}

namespace {

// Reads Scenery.cfg and scans every area's scenery folder. A file that yields no area to read
// is a failed run (NoSceneryArea): an empty list in place of a full one would lose every
// airport.
ResultCode ScanAreas(SimVersion version, std::string_view simulator_folder,
                     const std::string& settings_path, AirportTable& table, RunCounters& counters,
                     CollectionObserver& observer) {
    // A Scenery.cfg path too long to hold reads as a missing file.
    const std::optional<std::string> bytes =
        settings_path.size() < kMaxPath ? platform::read_file(settings_path) : std::nullopt;
    if (!bytes) {
        const auto stamp = platform::file_stamp(settings_path);
        return Refuse(observer, ResultCode::NoSceneryArea,
                      stamp && stamp->size > platform::kMaxReadSize
                          ? settings_path + " is larger than " +
                                std::to_string(platform::kMaxReadSize >> 20) + " MB"
                          : "Cannot read " + settings_path);
    }
    const std::vector<SceneryCfgArea> areas = ReadSceneryCfgAreas(*bytes);
    if (areas.empty()) {
        return Refuse(
            observer, ResultCode::NoSceneryArea,
            "No scenery area (Area.001 to Area.599 with a Local folder) in " + settings_path);
    }
    // The drives that absolute Windows folders lie on, read once and only when one is named.
    std::optional<platform::DriveMap> drives;
    std::size_t usable = 0;
    for (const SceneryCfgArea& area : areas) {
        if (!drives && platform::is_windows_path(area.local)) {
            const auto prefix = platform::wine_prefix_for(simulator_folder);
            drives = prefix ? platform::read_drive_map(*prefix) : platform::DriveMap{};
        }
        const auto folder = AreaSceneryFolder(simulator_folder, area.local,
                                              drives ? *drives : platform::DriveMap{});
        if (!folder || folder->size() >= kMaxPath) continue;
        ++usable;
        const ResultCode result = ScanSceneryFolder(version, *folder, table, counters, observer);
        if (result != ResultCode::Success) return result;
    }
    if (usable == 0) {
        return Refuse(observer, ResultCode::NoSceneryArea,
                      "No scenery area of " + settings_path + " lies in a folder that can be read");
    }
    return ResultCode::Success;
}

// A scenery without any airport does not replace a list that has some.
ResultCode KeepListWithAirports(std::string_view output_folder, std::string_view list_file_name,
                                CollectionObserver& observer) {
    const std::string list = std::string(output_folder) + std::string(list_file_name);
    const std::size_t kept = ListLines(list);
    if (kept == 0) return ResultCode::Success;
    return Refuse(observer, ResultCode::NoAirport,
                  "No airport found in the scenery: " + list + " keeps its " +
                      std::to_string(kept) + (kept == 1 ? " airport" : " airports"));
}

}  // namespace

ResultCode RunCollection(SimVersion version, std::string_view simulator_folder,
                         std::string_view output_folder, CollectionObserver& observer) {
    const VersionTraits& traits = Traits(version);
    observer.cancel.store(false);
    observer.BeginRun();
    observer.SetStatus(traits.status_text);
    observer.ClearLog();
    observer.AppendLog(LogColour::Black, std::string(traits.status_text) + "\n\n");

    std::string settings_path = std::string(simulator_folder) + "Scenery.cfg";
    if (version == SimVersion::Fsx) {
        // FSX keeps its Scenery.cfg outside its folder; without one there is nothing to read,
        // and the list that is there (the one that came with the program) stays.
        const auto found = platform::find_fsx_scenery_cfg(simulator_folder);
        if (!found) {
            observer.AppendLog(LogColour::Red, "\nERROR: No FSX Scenery.cfg found\n\n");
            observer.EndRun();
            return ResultCode::NoSimulatorFolder;
        }
        settings_path = *found;
        observer.AppendLog(LogColour::Black, "Scenery.cfg: " + settings_path + "\n");
    }

    AirportTable table;
    RunCounters counters;
    ResultCode result =
        ScanAreas(version, simulator_folder, settings_path, table, counters, observer);
    if (result == ResultCode::Success && table.empty()) {
        result = KeepListWithAirports(output_folder, traits.list_file_name, observer);
    }
    if (result == ResultCode::Success) {
        SortAirports(table);
        result = WriteAirportList(table, output_folder, traits.list_file_name, observer,
                                  traits.database_file_name);
    }
    if (result == ResultCode::Success) {
        std::string files(traits.list_file_name);
        if (!traits.database_file_name.empty()) {
            files = "s:  " + files + " and " + std::string(traits.database_file_name);
        } else {
            files = ":  " + files;
        }
        observer.AppendLog(LogColour::Green, "\nCollection completed, created file" + files + "\n");
    }
    FreeAirports(table);
    observer.EndRun();
    return result;
}

}  // namespace quarnel
