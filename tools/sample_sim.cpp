#include "tools/sample_sim.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"
#include "tools/scenery_writer.h"

namespace tools {

namespace {

using namespace scenery_fixture;

// ---- Airport list lines ----

std::optional<long> whole_number(std::string_view text) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// One coordinate field, "N50* 2.19'": the degrees in the middle of its hundredth of a minute,
// held at the limit (the poles, 180 degrees) where that middle lies beyond it.
std::optional<double> coordinate(std::string_view field, char positive, char negative,
                                 double limit) {
    if (field.size() < 6 || (field[0] != positive && field[0] != negative)) return std::nullopt;
    const std::size_t star = field.find("* ");
    if (star == std::string_view::npos || field.back() != '\'') return std::nullopt;
    const auto degrees = whole_number(field.substr(1, star - 1));
    const std::string_view minutes = field.substr(star + 2, field.size() - star - 3);
    const std::size_t point = minutes.find('.');
    if (!degrees || *degrees < 0 || point == std::string_view::npos ||
        minutes.size() != point + 3) {
        return std::nullopt;
    }
    const auto whole = whole_number(minutes.substr(0, point));
    const auto hundredths = whole_number(minutes.substr(point + 1));
    if (!whole || !hundredths || *whole < 0 || *whole >= 60 || *hundredths < 0) return std::nullopt;
    const long shown = *whole * 100 + *hundredths;  // hundredths of a minute
    if (*degrees > limit || (*degrees == limit && shown > 0)) return std::nullopt;
    const double angle = std::min(
        limit, static_cast<double>(*degrees) + (static_cast<double>(shown) + 0.5) / 6000.0);
    return field[0] == negative ? -angle : angle;
}

// ---- Scenery ----

// Where an airport's scenery lies, by the first letter of its code (the ICAO region).
struct RegionArea {
    std::string_view local;  // "Local" of its Scenery.cfg area
    std::string_view title;
    std::string_view letters;
};
constexpr std::array<RegionArea, 8> kRegionAreas = {{
    {"Scenery\\Namc", "North America", "CKP"},
    {"Scenery\\Camc", "Central America and Caribbean", "MT"},
    {"Scenery\\Samc", "South America", "S"},
    {"Scenery\\Eurn", "Northern Europe", "BE"},
    {"Scenery\\Eurs", "Southern Europe", "L"},
    {"Scenery\\Afri", "Africa", "DFGH"},
    {"Scenery\\Ocen", "Oceania and Antarctica", "ANY"},
    {"Scenery\\Asia", "Asia", ""},  // every other letter
}};
constexpr unsigned kFirstRegionArea = 3;  // after Scenery\World and Scenery\Base
constexpr std::size_t kAirportsPerFile = 12;
constexpr std::size_t kAirportsPerSubsection = 5;

std::size_t region_of(std::string_view code) {
    for (std::size_t i = 0; i + 1 < kRegionAreas.size(); ++i) {
        if (kRegionAreas[i].letters.find(code.front()) != std::string_view::npos) return i;
    }
    return kRegionAreas.size() - 1;
}

// Records the reader skips: terrain-like data in a section of its own, and records of other
// kinds between the airports.
std::string terrain_section_bytes(std::size_t records) {
    std::string out;
    for (std::size_t i = 0; i < records; ++i)
        out += Fs2004Record(0x0021, std::string(122, static_cast<char>(0x40 + i % 32)));
    return out;
}

enum class Layout : std::uint8_t { Fs2004, Fsx };

// Names of the shipped airport database by code, for the FSX scenery's name records.
using AirportNames = std::map<std::string, std::string, std::less<>>;

AirportNames read_airport_names(std::string_view data_folder) {
    AirportNames names;
    const auto lines = platform::read_lines(platform::join_path(data_folder, "airports_tdbb.dat"));
    if (!lines) return names;
    for (const std::string& line : *lines) {
        // CODE,"Name",...: the name runs to the quote before the next field.
        const std::size_t open = line.find(",\"");
        const std::size_t close = line.find("\",", open == std::string::npos ? 0 : open + 2);
        if (open == std::string::npos || close == std::string::npos) continue;
        std::string name = line.substr(open + 2, close - open - 2);
        for (std::size_t at = name.find("\"\""); at != std::string::npos;
             at = name.find("\"\"", at + 1)) {
            name.erase(at, 1);
        }
        names.emplace(line.substr(0, open), std::move(name));
    }
    return names;
}

std::string airport_record(const ListedAirport& airport, Layout layout, const AirportNames& names) {
    Fs2004Airport fields = Fs2004AirportAt(airport.code, airport.latitude, airport.longitude, 0.0);
    fields.elevation_mm = elevation_millimetres(airport.feet);
    // Two runway records nested in the airport record, and a name record.
    const std::string runways = Fs2004Record(0x0004, std::string(46, '\x11')) +
                                Fs2004Record(0x0004, std::string(46, '\x12'));
    if (layout == Layout::Fs2004) {
        return Fs2004AirportRecord(
            fields, runways + Fs2004Record(0x0019, airport.code + std::string(8, '\0')));
    }
    const auto name = names.find(airport.code);
    FsxAirport fsx{kFsxAirportRecord,  fields.longitude,
                   fields.latitude,    fields.elevation_mm,
                   fields.ident_field, name == names.end() ? airport.code : name->second};
    return FsxAirportRecord(fsx, runways);
}

// A scenery file: a terrain section, then an airport section whose subsections hold the
// airports, a few at a time, with a record of another kind after every second airport.
std::string airport_file(const std::vector<const ListedAirport*>& airports, Layout layout,
                         const AirportNames& names) {
    std::vector<std::string> subsections;
    for (std::size_t i = 0; i < airports.size(); ++i) {
        if (i % kAirportsPerSubsection == 0) subsections.emplace_back();
        std::string& area = subsections.back();
        area += airport_record(*airports[i], layout, names);
        if (i % 2 == 1) area += Fs2004Record(0x0026, std::string(30, '\x22'));
    }
    if (layout == Layout::Fsx) {
        return FsxFile({{0x0065, false, {terrain_section_bytes(6)}},
                        {kFsxAirportSection, false, std::move(subsections)}});
    }
    return Fs2004File({{0x65, 1, {terrain_section_bytes(6)}},
                       {kFs2004AirportSection, 1, std::move(subsections)}});
}

// Writes files and folders below one root folder. The first failure is kept and every later
// write is skipped.
class Writer {
  public:
    explicit Writer(std::string root) : root_(std::move(root)) {}

    // root + relative ('\' separated) as a native path.
    std::string path(std::string_view relative) const {
        return platform::join_path(root_, platform::native_separators(relative));
    }
    void folder(std::string_view relative) {
        if (!failed() && !platform::make_directories(path(relative))) failure_ = path(relative);
    }
    void file(std::string_view relative, std::string_view bytes) {
        if (failed()) return;
        folder(platform::folder_of(platform::native_separators(relative)));
        if (!failed() && !platform::write_file(path(relative), bytes)) failure_ = path(relative);
    }
    void aircraft(std::string_view aircraft_folder, const AircraftModel& model, CfgStyle style) {
        if (!failed() && !write_aircraft(path(aircraft_folder), model, style))
            failure_ = platform::join_path(path(aircraft_folder), model.folder);
    }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

  private:
    std::string root_;
    std::string failure_;
};

// A target that does not exist, or an empty folder, may be written.
bool usable_target(std::string_view folder) {
    if (!platform::path_exists(folder)) return true;
    return platform::is_directory(folder) && platform::list_directory(folder).empty();
}

SampleResult failure(SampleError error, std::string detail) {
    SampleResult result;
    result.error = error;
    result.detail = std::move(detail);
    return result;
}

const ListedAirport* find_airport(const std::vector<ListedAirport>& airports,
                                  std::string_view code) {
    for (const auto& airport : airports) {
        if (airport.code == code) return &airport;
    }
    return nullptr;
}

AircraftModel model(std::string folder, std::string sim, std::vector<Livery> liveries,
                    std::string cruise_speed) {
    AircraftModel m;
    m.folder = std::move(folder);
    m.sim = std::move(sim);
    m.liveries = std::move(liveries);
    m.cruise_speed = std::move(cruise_speed);
    m.air_size = 512;
    return m;
}

}  // namespace

std::optional<ListedAirport> parse_airport_line(std::string_view line) {
    // Code, latitude, longitude, elevation; the code field is four characters wide.
    const std::vector<std::string_view> fields = platform::split(line, ',');
    if (fields.size() != 4 || fields[0].size() != 4) return std::nullopt;
    ListedAirport airport;
    airport.code = std::string(fields[0].substr(0, fields[0].find_last_not_of(' ') + 1));
    const auto latitude = coordinate(fields[1], 'N', 'S', 90.0);
    const auto longitude = coordinate(fields[2], 'E', 'W', 180.0);
    const auto feet = whole_number(fields[3]);
    if (airport.code.empty() || !latitude || !longitude || !feet || std::abs(*feet) > 100000) {
        return std::nullopt;
    }
    airport.line = std::string(line);
    airport.latitude = *latitude;
    airport.longitude = *longitude;
    airport.feet = static_cast<int>(*feet);
    return airport;
}

std::optional<std::vector<ListedAirport>> choose_sample_airports(
    const std::vector<ListedAirport>& list, std::size_t count) {
    if (count > list.size()) return std::nullopt;
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < list.size(); ++i) index.emplace(list[i].code, i);
    std::vector<bool> chosen(list.size(), false);
    std::size_t taken = 0;
    for (std::string_view code : kCoreAirports) {
        const auto it = index.find(std::string(code));
        if (it == index.end()) return std::nullopt;
        if (taken < count) {
            chosen[it->second] = true;
            ++taken;
        }
    }
    // The rest at even steps through the list; a step that lands on a chosen airport takes the
    // next free one.
    const std::size_t rest = count - taken;
    for (std::size_t k = 0; k < rest; ++k) {
        std::size_t i = (2 * k + 1) * list.size() / (2 * rest);
        while (chosen[i]) i = (i + 1) % list.size();
        chosen[i] = true;
    }
    std::vector<ListedAirport> airports;
    airports.reserve(count);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (chosen[i]) airports.push_back(list[i]);
    }
    return airports;
}

std::int32_t elevation_millimetres(int feet) {
    // The feet the airport list shows for whole metres m: m * 3.280839895 + 0.5, cut toward 0.
    const auto shown = [](long m) {
        return static_cast<long>(std::trunc(static_cast<double>(m) * 3.280839895 + 0.5));
    };
    const long guess = std::lround(feet / 3.280839895);
    long best = guess;
    for (long m = guess - 2; m <= guess + 2; ++m) {
        if (std::abs(shown(m) - feet) < std::abs(shown(best) - feet)) best = m;
    }
    // The builder keeps metres + 0.5 cut toward zero: whole metres at or above 0 stay as they
    // are, and below 0 a value one metre lower gives m again (m - 0.5, cut toward zero).
    return static_cast<std::int32_t>(best >= 0 ? best * 1000 : (best - 1) * 1000);
}

std::vector<AircraftModel> fs2004_sample_aircraft() {
    std::vector<AircraftModel> aircraft = {
        model("AI_A319", "AIA319", {{"AI Airbus A319 Alpenair", {}}}, "447"),
        model("AI_A320", "AIA320",
              {{"AI Airbus A320 Runvale Airways", {}}, {"AI Airbus A320 Rheinflug", {}}}, "450"),
        model("AI_A343", "AIA343", {{"AI Airbus A340-300 Atlantic Blue", {}}}, "475"),
        model("AI_ATR72", "AIATR72",
              {{"AI ATR 72-500 Nordic Shuttle", {}}, {"AI ATR 72-500 Alpenair", {}}}, "276"),
        model(
            "AI_B738", "AIB738",
            {{"AI Boeing 737-800 Runvale Airways", {}}, {"AI Boeing 737-800 Solstice Charter", {}}},
            "460 ;knots TAS"),
        model("AI_B744", "AIB744", {{"AI Boeing 747-400 Atlantic Blue", {}}}, "490"),
        model("AI_B752", "AIB752", {{"AI Boeing 757-200 Solstice Charter", {}}}, "458"),
        model("AI_B763", "AIB763", {{"AI Boeing 767-300ER Atlantic Blue", {}}}, "470"),
        model("AI_B772", "AIB772", {{"AI Boeing 777-200ER Atlantic Blue", {}}}, "490"),
        model("AI_CRJ2", "AICRJ200",
              {{"AI Bombardier CRJ200 Rheinflug", {}}, {"AI Bombardier CRJ200 Nordic Shuttle", {}}},
              "424"),
        model("AI_DH8C", "AIDH8C", {{"AI Dash 8-300 Nordic Shuttle", {}}}, "286.5"),
        model("AI_MD11F", "AIMD11F", {{"AI MD-11F Skyline Cargo", {}}}, "480"),
        // The user's own aircraft: its flight model is not an AI one, so the scan skips it.
        model("c172", "Cessna172SP", {{"Cessna Skyhawk 172SP", {}}}, "124"),
    };
    aircraft.back().flight_model = FlightModel::WrongMarker;
    return aircraft;
}

std::vector<AircraftModel> fsx_sample_aircraft() {
    return {
        model("RV_A319", "A319", {{"Airbus A319 Alpenair", "GATE"}}, "447"),
        model("RV_A320", "A320",
              {{"Airbus A320 Runvale Airways", "GATE"}, {"Airbus A320 Rheinflug", "GATE,RAMP"}},
              "450"),
        model("RV_A343", "A343", {{"Airbus A340-300 Atlantic Blue", "GATE"}}, "475"),
        model("RV_ATR72", "ATR72",
              {{"ATR 72-500 Nordic Shuttle", "RAMP"}, {"ATR 72-500 Skyline Cargo", "CARGO"}},
              "276"),
        model("RV_B738", "B738",
              {{"Boeing 737-800 Runvale Airways", "GATE"},
               {"Boeing 737-800 Solstice Charter", "GATE,RAMP"},
               {"Boeing 737-800 Runvale Airways Retro", {}}},  // no parking types: RAMP
              "460 ;knots TAS"),
        model(
            "RV_B744", "B744",
            {{"Boeing 747-400 Atlantic Blue", "GATE"}, {"Boeing 747-400F Skyline Cargo", "CARGO"}},
            "490"),
        model("RV_B752", "B752", {{"Boeing 757-200 Solstice Charter", "GATE,RAMP"}}, "458"),
        model("RV_B763", "B763", {{"Boeing 767-300ER Atlantic Blue", "GATE"}}, "470"),
        model("RV_B772", "B772", {{"Boeing 777-200ER Atlantic Blue", "GATE"}}, "490"),
        model("RV_CRJ2", "CRJ200",
              {{"Bombardier CRJ200 Rheinflug", "GATE,RAMP"},
               {"Bombardier CRJ200 Nordic Shuttle", "RAMP"}},
              "424"),
        model("RV_DH8C", "DH8C", {{"Dash 8-300 Nordic Shuttle", "RAMP"}}, "286.5"),
        model("RV_MD11F", "MD11F",
              {{"MD-11F Skyline Cargo", "CARGO"}, {"MD-11F Atlantic Blue Cargo", "CARGO,GATE"}},
              "480"),
    };
}

namespace {

// The airports a sample holds, chosen from the airport list of the data folder.
struct Chosen {
    std::vector<ListedAirport> airports;
    SampleResult error;  // error.error is None when the airports were chosen
};

Chosen choose_from_data(std::string_view data_folder, std::size_t airports) {
    Chosen out;
    const std::string list_path = platform::join_path(data_folder, kAirportListFile);
    const auto lines = platform::read_lines(list_path);
    if (!lines) {
        out.error = failure(SampleError::NoAirportData, list_path);
        return out;
    }
    std::vector<ListedAirport> list;
    list.reserve(lines->size());
    for (const auto& line : *lines) {
        auto airport = parse_airport_line(line);
        if (!airport) {
            out.error = failure(SampleError::NoAirportData, list_path + ": " + line);
            return out;
        }
        list.push_back(std::move(*airport));
    }
    if (airports > list.size()) {
        out.error = failure(SampleError::TooFewAirports, list_path);
        return out;
    }
    auto chosen = choose_sample_airports(list, airports);
    if (!chosen) {
        out.error = failure(SampleError::NoAirportData, list_path);
        return out;
    }
    out.airports = std::move(*chosen);
    return out;
}

// Scenery.cfg with its areas, the scenery files without airports, the airports by region and
// the add-on copies of two core airports, in the layout of the simulator.
void write_scenery(Writer& w, const std::vector<ListedAirport>& chosen, Layout layout,
                   const AirportNames& names, SampleResult& result) {
    std::vector<SceneryArea> areas = {
        {1, "Scenery\\World", "Default Terrain", true},
        {2, "Scenery\\Base", "Default Scenery", true},
    };
    for (std::size_t r = 0; r < kRegionAreas.size(); ++r) {
        areas.push_back({kFirstRegionArea + static_cast<unsigned>(r),
                         std::string(kRegionAreas[r].local), std::string(kRegionAreas[r].title),
                         true});
    }
    // Numbers 11 and 13 are unused, as after scenery was removed; the Zurich area is switched
    // off in the simulator but still read by the airport list builder.
    areas.push_back({12, "Addon Scenery", "Addon Scenery", true});
    areas.push_back({14, "Addon Scenery\\Frankfurt Addon", "Frankfurt Addon", true});
    areas.push_back({15, "Addon Scenery\\Zurich Addon", "Zurich Addon", false});
    w.file("Scenery.cfg",
           SceneryCfg(areas, layout == Layout::Fsx ? "FS10 World Scenery" : "FS9 World Scenery"));
    // The world scenery folder (where traffic files are installed) with the spelling the
    // simulator gives it; the other areas' scenery folders are spelled in small letters.
    w.folder("Scenery\\World\\Scenery");
    for (const auto& area : areas) w.folder(area.local + "\\scenery");

    // Data without airports in the default areas: a terrain file in the world scenery folder,
    // an object file, a file of an older layout that the run passes over (FS2004: the FS2002
    // layout; FSX: the FS2004 layout, whose airport records FSX does not read), and a file
    // that is no scenery at all.
    w.file("Scenery\\World\\Scenery\\terrain.bgl",
           Fs2004File({{0x65, 1, {terrain_section_bytes(40)}}}));
    w.file("Scenery\\Base\\scenery\\objects.bgl",
           Fs2004File({{0x65, 1, {terrain_section_bytes(20)}}, {0x66, 1, {}}}));
    const ListedAirport& main = *find_airport(chosen, kCoreAirports.front());
    if (layout == Layout::Fsx) {
        w.file("Scenery\\Base\\scenery\\fs2004_airport.bgl",
               airport_file({&main}, Layout::Fs2004, names));
    } else {
        w.file("Scenery\\Base\\scenery\\fs2002_airport.bgl",
               Fs2002File({Fs2002Block(kFs2002AirportBlock,
                                       Fs2002Identifier(main.code) +
                                           Fs2002PositionAt(main.latitude, main.longitude, 0.0) +
                                           Fs2002End())}));
    }
    w.file("Scenery\\Base\\scenery\\readme.txt", "Default scenery of the sample simulator.\r\n");
    result.scenery_files = 3;

    // Airports by region area, and within an area by the first two letters of the code (mostly
    // one country), at most kAirportsPerFile to a file.
    std::map<std::pair<std::size_t, std::string>, std::vector<const ListedAirport*>> files;
    for (const auto& airport : chosen)
        files[{region_of(airport.code), airport.code.substr(0, 2)}].push_back(&airport);
    for (const auto& [key, group] : files) {
        for (std::size_t part = 0; part * kAirportsPerFile < group.size(); ++part) {
            const auto from = group.begin() + static_cast<std::ptrdiff_t>(part * kAirportsPerFile);
            const auto to = group.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                group.size(), (part + 1) * kAirportsPerFile));
            char name[32];
            std::snprintf(name, sizeof name, "APX%s%02zu.bgl", key.second.c_str(), part + 1);
            w.file(std::string(kRegionAreas[key.first].local) + "\\scenery\\" + name,
                   airport_file({from, to}, layout, names));
            ++result.scenery_files;
        }
    }

    // Add-on copies of two core airports, with the same data as the default scenery: the list
    // holds them once.
    const std::pair<std::string_view, std::string_view> addons[] = {
        {"EDDF", "Addon Scenery\\Frankfurt Addon"}, {"LSZH", "Addon Scenery\\Zurich Addon"}};
    for (const auto& [code, local] : addons) {
        if (const ListedAirport* airport = find_airport(chosen, code)) {
            w.file(std::string(local) + "\\scenery\\AF2_" + airport->code + ".bgl",
                   airport_file({airport}, layout, names));
            ++result.scenery_files;
        }
    }
}

}  // namespace

SampleResult make_fs2004_sample(std::string_view folder, std::string_view data_folder,
                                std::size_t airports) {
    if (!usable_target(folder)) return failure(SampleError::FolderNotEmpty, std::string(folder));
    const Chosen chosen = choose_from_data(data_folder, airports);
    if (chosen.error.error != SampleError::None) return chosen.error;

    SampleResult result;
    result.airports = chosen.airports.size();
    Writer w{std::string(folder)};
    w.folder("");
    w.file("FS9.exe", "FS2004 sample simulator\r\n");
    w.folder("Modules");
    write_scenery(w, chosen.airports, Layout::Fs2004, {}, result);
    for (const auto& aircraft : fs2004_sample_aircraft()) {
        w.aircraft("Aircraft", aircraft, CfgStyle::Fs2004);
        ++result.aircraft;
    }
    if (w.failed()) return failure(SampleError::NotWritten, w.failure());
    return result;
}

SampleResult make_fsx_sample(std::string_view folder, std::string_view data_folder,
                             std::size_t airports) {
    if (!usable_target(folder)) return failure(SampleError::FolderNotEmpty, std::string(folder));
    const Chosen chosen = choose_from_data(data_folder, airports);
    if (chosen.error.error != SampleError::None) return chosen.error;

    SampleResult result;
    result.airports = chosen.airports.size();
    Writer w{std::string(folder)};
    w.folder("");
    w.file("fsx.exe", "FSX sample simulator\r\n");
    write_scenery(w, chosen.airports, Layout::Fsx, read_airport_names(data_folder), result);
    for (const auto& aircraft : fsx_sample_aircraft()) {
        w.aircraft("SimObjects\\Airplanes", aircraft, CfgStyle::Fsx);
        ++result.aircraft;
    }
    if (w.failed()) return failure(SampleError::NotWritten, w.failure());
    return result;
}

ParsedSampleCommand parse_sample_command(const std::vector<std::string>& arguments,
                                         std::string_view default_data_folder) {
    SampleCommand command;
    command.data_folder = std::string(default_data_folder);
    const auto refuse = [](std::string why) {
        return ParsedSampleCommand{std::nullopt, std::move(why), false};
    };
    std::set<std::string> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help" || name == "-h") return {std::nullopt, {}, true};
        if (name != "--fs2004" && name != "--fsx" && name != "--data" && name != "--airports")
            return refuse("unknown argument " + name);
        if (!seen.insert(name).second) return refuse(name + " given twice");
        if (i + 1 >= arguments.size() || arguments[i + 1].empty())
            return refuse(name + " needs a value");
        const std::string& value = arguments[++i];
        if (name == "--fs2004") {
            command.fs2004_folder = value;
        } else if (name == "--fsx") {
            command.fsx_folder = value;
        } else if (name == "--data") {
            command.data_folder = value;
        } else {
            const auto count = whole_number(value);
            if (!count || *count < 1 || *count > 100000)
                return refuse("--airports needs a whole number from 1 to 100000, not " + value);
            command.airports = static_cast<std::size_t>(*count);
        }
    }
    if (command.fs2004_folder.empty() && command.fsx_folder.empty())
        return refuse("name a folder with --fs2004 or --fsx");
    if (!command.fs2004_folder.empty() && !command.fsx_folder.empty() &&
        platform::with_trailing_separator(platform::native_separators(command.fs2004_folder)) ==
            platform::with_trailing_separator(platform::native_separators(command.fsx_folder))) {
        return refuse("--fs2004 and --fsx need two different folders");
    }
    return {command, {}, false};
}

SampleExit exit_code_of(SampleError error) {
    switch (error) {
        case SampleError::None:
            return SampleExit::Success;
        case SampleError::FolderNotEmpty:
            return SampleExit::FolderNotEmpty;
        case SampleError::NoAirportData:
        case SampleError::TooFewAirports:
            return SampleExit::NoAirportData;
        case SampleError::NotWritten:
            return SampleExit::NotWritten;
    }
    return SampleExit::NotWritten;
}

}  // namespace tools
