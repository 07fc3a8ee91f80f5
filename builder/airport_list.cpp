/*
 * Writes the airport list, one fixed-format line per table entry from the head, and, when asked,
 * the airport database beside it. AppendAirportLine builds each line from ListCode,
 * AppendCoordinate and ElevationFeet. WriteAirportList gathers every line into one buffer and
 * writes it to an atomic file. It writes and commits the database first, then commits the list
 * last, so a failure before that point leaves the old list in place. Status, progress, failures
 * and the final count all go through the observer.
 */
#include "builder/airport_list.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "builder/airport_database.h"
#include "builder/coordinates.h"
#include "builder/failure_report.h"
#include "platform/text_file.h"

namespace quarnel {

namespace {

constexpr double kFeetPerMetre = 3.280839895;

void AppendNumber(std::string& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// "%c%d* %.2f'" of one coordinate: hemisphere from the sign of degrees + minutes, degrees
// without sign, minutes without sign cut to hundredths. The cut value k * 0.01 lies within a
// rounding error of k / 100, so "%.2f" prints exactly the digits of k.
void AppendCoordinate(std::string& out, std::int32_t degrees, float minutes, char positive,
                      char negative) {
    // The hemisphere follows the sum, not the degrees alone: degrees 0 with minutes -12.5 sums to
    // -12.5, giving "S0* 12.50'".
    out += static_cast<double>(degrees) + static_cast<double>(minutes) < 0.0 ? negative : positive;
    // The negation is done in long long, so the most negative int32 value does not overflow.
    AppendNumber(out, degrees < 0 ? -static_cast<long long>(degrees) : degrees);
    out += "* ";
    // Cut, not rounded: minutes 12.349 give 1234 hundredths, printed as "12.34".
    const std::int32_t hundredths =
        TruncateToInt32(std::fabs(static_cast<double>(minutes)) * 100.0);
    AppendNumber(out, hundredths / 100);
    out += '.';
    // The decimals are written digit by digit so that 5 hundredths prints as "0.05", with its
    // leading zero.
    out += static_cast<char>('0' + hundredths / 10 % 10);
    out += static_cast<char>('0' + hundredths % 10);
    out += '\'';
}

}  // namespace

std::string ListCode(const AirportEntry& entry) {
    // "%-4.4s" shows up to four characters of the zero-terminated identifier.
    return std::string(std::string_view(entry.identifier.c_str()).substr(0, 4));
}

std::int32_t ElevationFeet(const AirportEntry& entry) {
    // Adding 0.5 before the cut rounds a positive elevation to the nearest foot: 100 m is 328.08
    // ft, plus 0.5 is 328.58, cut to 328.
    return TruncateToInt32(entry.elevation * kFeetPerMetre + 0.5);
}

void AppendAirportLine(std::string& out, const AirportEntry& entry) {
    // "%-4.4s": padded with spaces.
    const std::string shown = ListCode(entry);
    out += shown;
    // ListCode gives at most four characters, so this pads with 0 to 4 blanks; "AB" becomes "AB
    // ".
    out.append(4 - shown.size(), ' ');
    out += ',';
    AppendCoordinate(out, entry.latitude_degrees, entry.latitude_minutes, 'N', 'S');
    out += ',';
    AppendCoordinate(out, entry.longitude_degrees, entry.longitude_minutes, 'E', 'W');
    out += ',';
    AppendNumber(out, ElevationFeet(entry));
    out += "\r\n";
}

std::string FormatAirportLine(const AirportEntry& entry) {
    std::string line;
    AppendAirportLine(line, entry);
    return line;
}

namespace {

std::optional<platform::AtomicFile> CreateListFile(const std::string& path) {
    // A path this long is refused before any file exists, so the caller reports CannotCreateList.
    if (path.size() >= kMaxPath) return std::nullopt;
    return platform::AtomicFile::create(path);
}

}  // namespace

ResultCode WriteAirportList(const AirportTable& table, std::string_view output_folder,
                            std::string_view list_file_name, CollectionObserver& observer,
                            std::string_view database_file_name) {
    const std::string path = std::string(output_folder) + std::string(list_file_name);
    observer.SetStatus("Creating " + std::string(list_file_name) + " ...\n");
    observer.SetProgress(0);
    std::optional<platform::AtomicFile> file = CreateListFile(path);
    if (!file) {
        ReportFailure(observer, path, ResultCode::CannotCreateList);
        return ResultCode::CannotCreateList;
    }
    std::string text;
    text.reserve(table.size() * 40);
    int lines = 0;
    for (const AirportEntry& entry : table.head_first()) {
        AppendAirportLine(text, entry);
        ++lines;
    }
    // The whole list is written in one call; the old list stays until commit.
    file->write(text);
    if (!database_file_name.empty()) {
        const std::string database_path =
            std::string(output_folder) + std::string(database_file_name);
        // When the shipped copy cannot be read the map is empty, and every record's country and
        // region fields stay blank.
        const ShippedAirports known =
            LoadShippedAirports(std::string(output_folder) + std::string(kShippedDatabaseFileName));
        std::string records;
        records.reserve(table.size() * 80);
        for (const AirportEntry& entry : table.head_first()) {
            AppendDatabaseLine(records, entry, known);
        }
        std::optional<platform::AtomicFile> database = CreateListFile(database_path);
        if (database) database->write(records);
        // Returning here skips the list's commit, so the old list survives a database failure.
        if (!database || !database->commit()) {
            ReportFailure(observer, database_path, ResultCode::CannotCreateList);
            return ResultCode::CannotCreateList;
        }
    }
    // The new list replaces the old one only when it was written whole; otherwise the old one
    // stays and the run fails.
    if (!file->commit()) {
        ReportFailure(observer, path, ResultCode::CannotCreateList);
        return ResultCode::CannotCreateList;
    }
    // The count equals the table's size, since every entry gives one line.
    observer.AppendLog(LogColour::Black, "Airport count: " + std::to_string(lines) + "\n");
    return ResultCode::Success;
}

}  // namespace quarnel
