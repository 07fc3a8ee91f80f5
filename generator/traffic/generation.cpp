/*
 * Turns a GenerationRequest into the traffic compiler's input files in three passes, and any pass
 * can end the run early through stop with a Refused or Failed result. The airport pass writes the
 * airports file, plus the airport database file in FSX. The aircraft pass writes numbered aircraft
 * lines from the catalogue, plus type lines in FSX. The schedule pass writes the flight plans from
 * lay_out_day. Once files are written, a later stop removes them, and what is gathered on the way
 * goes into result.facts.
 */
#include "generator/traffic/generation.h"

#include <algorithm>
#include <initializer_list>

#include "generator/traffic/schedule.h"
#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_helpers.h"

namespace generator {

namespace {

// Substring test of the airport pass: an empty main airport is contained in every entry that is
// not empty, and in no empty one.
bool contains(std::string_view text, std::string_view part) {
    // With main "EDDF", the entry "EDDF Frankfurt" matches and "" does not. With main "", every
    // non-empty entry matches and so counts as the main airport.
    return !text.empty() && text.find(part) != std::string_view::npos;
}

// The FS2004 edition puts the main airport into file names, and both editions into the
// installed traffic file's name and the builder's command line.
// A control character (a line break above all) would also break the compiler's settings lines.
bool usable_in_file_names(std::string_view main_airport) {
    const auto control = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0x00-0x1f and DEL count as control characters. The cast to unsigned keeps bytes
        // above 0x7f out of the test even where char is signed.
        return byte < 0x20 || byte == 0x7f;
    };
    return main_airport.find_first_of("\\/:\"") == std::string_view::npos &&
           std::none_of(main_airport.begin(), main_airport.end(), control);
}

void remove_files(std::initializer_list<const std::string*> paths) {
    for (const std::string* path : paths) {
        // An empty path is skipped, so a caller may list a file that has no path in this result.
        if (!path->empty()) platform::remove_file(*path);
    }
}

GenerationResult& stop(GenerationResult& result, GenerationStatus status, std::string message) {
    result.status = status;
    result.title = std::string(kBreakTitle);
    result.message = std::move(message);
    return result;
}

std::string cannot_read(std::string_view path) {
    return "Cannot read " + std::string(path);
}
std::string cannot_write(std::string_view path) {
    return "Cannot write " + std::string(path);
}

// The airports file, and in FSX the airport database file with one record per taking-part
// airport that `airports_tdbb.dat` knows, written buffered in one pass.
bool write_airport_files(const CompilerFiles& files, const std::vector<std::string_view>& taking,
                         AirportDatabase* database, std::string& failed_path) {
    std::vector<std::string> lines;
    lines.reserve(taking.size());
    for (std::string_view text : taking) lines.emplace_back(text);
    if (!platform::write_lines(files.airports, lines)) {
        failed_path = files.airports;
        return false;
    }
    if (database == nullptr) return true;
    // The database file goes through AtomicFile::create and commit. A failed create or commit is
    // reported with the database path.
    auto out = platform::AtomicFile::create(files.airport_database);
    if (out) {
        const std::string& body = airport_record_body();
        for (std::string_view text : taking) {
            // An airport the database does not know gets no record, and that is not an error. Each
            // known airport gets its record line followed by the same shared body.
            if (const std::string* line = database->find(airport_code(text))) {
                out->line(*line);
                out->write(body);
            }
        }
        if (out->commit()) return true;
    }
    failed_path = files.airport_database;
    return false;
}

}  // namespace

GenerationResult generate_input_files(const GenerationRequest& request, RandomSource& random) {
    const Edition& edition = *request.edition;
    const std::string_view main = request.main_airport;
    GenerationResult result;
    result.files = compiler_files(edition, request.program_folder, main);
    const CompilerFiles& files = result.files;
    // The source is seeded before any refusal, so it is seeded on every call, whether or not a day
    // is laid out.
    random.seed(request.seconds_since_midnight);

    if (!usable_in_file_names(main)) {
        // This refusal comes before anything is read or written, so no files are removed here.
        return stop(result, GenerationStatus::Refused, std::string(kUnusableMainAirport));
    }

    // Airport pass: the main airport's lines and the checked ones take part; the checked ones
    // without the main airport's text are the partners.
    std::vector<std::string_view> taking;
    std::vector<std::string> partners;
    for (size_t i = 0; i < request.airports.size(); ++i) {
        const std::string_view text = request.airports.entries[i];
        const bool is_main = contains(text, main);
        // A main-airport entry takes part even when unchecked, and an unchecked other entry is
        // skipped. With main "EDDF" and "EDDM" and "EGLL" checked, taking holds all three entries
        // and partners holds the codes of the last two.
        if (!is_main && !request.airports.is_checked(i)) continue;
        taking.push_back(text);
        if (!is_main) partners.push_back(airport_code(text));
    }
    if (partners.size() > kMaxPartners) {
        return stop(result, GenerationStatus::Refused, std::string(kTooManyAirports));
    }
    if (partners.empty()) {
        // Nothing of this run is written yet, so these calls only remove airports and database
        // files already at those paths.
        remove_files({&files.airports, &files.airport_database});
        return stop(result, GenerationStatus::Refused, std::string(kTooFewAirports));
    }
    std::optional<AirportDatabase> database;
    if (edition.is_fsx()) {
        const std::string path = platform::join_path(request.program_folder, "airports_tdbb.dat");
        database = AirportDatabase::load(path);
        // Only FSX loads airports_tdbb.dat, and a failed load stops the run before any file is
        // written.
        if (!database) return stop(result, GenerationStatus::Failed, cannot_read(path));
    }
    std::string failed_path;
    if (!write_airport_files(files, taking, database ? &*database : nullptr, failed_path)) {
        remove_files({&files.airports, &files.airport_database});
        return stop(result, GenerationStatus::Failed, cannot_write(failed_path));
    }
    result.partners = static_cast<int>(partners.size());
    result.facts.main_airport = std::string(platform::trim_blanks(main));
    for (const std::string_view text : taking) {
        // Entries without a position are left out. When two entries share a code, emplace keeps
        // the first one's position.
        if (const auto position = airport_position(text))
            result.facts.positions.emplace(airport_code(text), *position);
    }

    // Aircraft pass: checked titles in list order, numbered from 1; a title the catalogue no
    // longer holds is skipped and uses no number.
    std::vector<std::string> aircraft_lines;
    std::vector<std::string> type_lines;
    // The catalogue is loaded only when some aircraft is checked. Otherwise aircraft_lines stays
    // empty and the refusal below follows.
    if (request.aircraft.any_checked()) {
        const std::string path =
            platform::join_path(request.program_folder, edition.aircraft_catalogue);
        const auto catalogue = AircraftCatalogue::load(path);
        if (!catalogue) {
            remove_files({&files.airports, &files.airport_database});
            return stop(result, GenerationStatus::Failed, cannot_read(path));
        }
        for (size_t i = 0; i < request.aircraft.size(); ++i) {
            if (!request.aircraft.is_checked(i)) continue;
            const std::string_view title = request.aircraft.entries[i];
            const std::string* line = catalogue->find(title);
            if (line == nullptr) {
                result.missing_aircraft.emplace_back(title);
                continue;
            }
            // Numbers count only the titles that are found. With A, B and C checked and B missing,
            // A gets 1, C gets 2, and B goes into missing_aircraft.
            const int number = static_cast<int>(aircraft_lines.size()) + 1;
            const CatalogueFields fields = catalogue_fields(edition.kind, *line);
            aircraft_lines.push_back(aircraft_line(number, fields.compiler_speed, title));
            result.aircraft_titles.emplace_back(title);
            result.facts.aircraft_speeds.push_back(fields.compiler_speed);
            if (edition.is_fsx()) {
                type_lines.push_back(
                    aircraft_type_line(number, title, fields.compiler_speed, fields.parking_field));
            }
        }
    }
    auto remove_written = [&] {
        remove_files(
            {&files.airports, &files.airport_database, &files.aircraft, &files.aircraft_types});
    };
    if (aircraft_lines.empty()) {
        remove_written();
        return stop(result, GenerationStatus::Refused, std::string(kTooFewAircraft));
    }
    for (const auto& [path, lines] : {std::pair{&files.aircraft, &aircraft_lines},
                                      std::pair{&files.aircraft_types, &type_lines}}) {
        // An empty path is skipped and counts as success. The aircraft file is written before the
        // types file.
        if (path->empty() || platform::write_lines(*path, *lines)) continue;
        remove_written();
        return stop(result, GenerationStatus::Failed, cannot_write(*path));
    }
    result.aircraft = static_cast<int>(aircraft_lines.size());

    // Schedule.
    const std::vector<std::string> plans =
        lay_out_day(random, main, time_between_actions(request.time_between_actions),
                    result.aircraft, partners);
    if (!platform::write_lines(files.flight_plans, plans)) {
        remove_written();
        // The flight plans file is removed along with the others, since remove_written does not
        // name it.
        remove_files({&files.flight_plans});
        return stop(result, GenerationStatus::Failed, cannot_write(files.flight_plans));
    }
    result.flight_plans = static_cast<int>(plans.size());
    result.facts.aircraft_titles = result.aircraft_titles;
    // partners is moved only now, after lay_out_day has read it above.
    result.facts.partners = std::move(partners);
    // Written is set only here, after every file is written. Each earlier return leaves the status
    // stop gave it, Refused or Failed.
    result.status = GenerationStatus::Written;
    return result;
}

}  // namespace generator
