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
#include "builder/scenery_file.h"
#include "platform/binary_file.h"
#include "platform/directory.h"
#include "platform/fsx_scenery_cfg.h"
#include "platform/profile.h"
#include "platform/text_helpers.h"

namespace quarnel {

namespace {

constexpr VersionTraits kFs2002{"Collecting FS2002 Airports ...", 14000, "Airports_FS2002.txt", {}};
constexpr VersionTraits kFs2004{"Collecting FS2004 Airports ...", 16000, "Airports_FS2004.txt", {}};
constexpr VersionTraits kFsx{"Collecting FSX Airports ...", 13000, "airports_FSX.txt",
                             "airports_tdbb.dat"};

constexpr unsigned kLastArea = 599;
// Room for a "Local" value of 999 characters.
constexpr std::size_t kLocalValueSize = 1000;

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

std::string Folded(std::string name) {
    for (char& c : name) c = platform::ascii_lower(c);
    return name;
}

std::string AreaSection(unsigned area) {
    char name[16];
    std::snprintf(name, sizeof name, "Area.%03u", area);
    return name;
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
    ResultCode result = ResultCode::Success;
    // A Scenery.cfg path too long to hold reads as a missing file: no areas.
    const platform::ProfileFile scenery_cfg = settings_path.size() < kMaxPath
                                                  ? platform::ProfileFile::load(settings_path)
                                                  : platform::ProfileFile{};
    // Only the sections the file has are looked up: a look-up walks the whole file.
    std::set<std::string> present;
    for (const std::string& name : scenery_cfg.sections()) present.insert(Folded(name));
    for (unsigned area = 1; area <= kLastArea; ++area) {
        const std::string section = AreaSection(area);
        if (!present.contains(Folded(section))) continue;
        const std::string local = scenery_cfg.get(section, "Local", "", kLocalValueSize);
        if (local.empty()) continue;
        // The value is appended to the simulator folder as it stands.
        const std::string folder = std::string(simulator_folder) + local + "\\scenery\\";
        if (folder.size() >= kMaxPath) continue;
        result = ScanSceneryFolder(version, folder, table, counters, observer);
        if (result != ResultCode::Success) break;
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
