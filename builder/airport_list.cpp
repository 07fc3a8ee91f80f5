#include "builder/airport_list.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "builder/coordinates.h"
#include "builder/failure_report.h"
#include "platform/text_file.h"

namespace quarnel {

namespace {

constexpr double kFeetPerMetre = 3.280839895;

void append_number(std::string& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// "%c%d* %.2f'" of one coordinate: hemisphere from the sign of degrees + minutes, degrees
// without sign, minutes without sign cut to hundredths. The cut value k * 0.01 lies within a
// rounding error of k / 100, so "%.2f" prints exactly the digits of k.
void append_coordinate(std::string& out, std::int32_t degrees, float minutes, char positive,
                       char negative) {
    out += static_cast<double>(degrees) + static_cast<double>(minutes) < 0.0 ? negative : positive;
    append_number(out, degrees < 0 ? -static_cast<long long>(degrees) : degrees);
    out += "* ";
    const std::int32_t hundredths =
        TruncateToInt32(std::fabs(static_cast<double>(minutes)) * 100.0);
    append_number(out, hundredths / 100);
    out += '.';
    out += static_cast<char>('0' + hundredths / 10 % 10);
    out += static_cast<char>('0' + hundredths % 10);
    out += '\'';
}

}  // namespace

void AppendAirportLine(std::string& out, const AirportEntry& entry) {
    // "%-4.4s": up to four characters of the zero-terminated identifier, padded with spaces.
    const std::string_view id(entry.identifier.c_str());
    const std::string_view shown = id.substr(0, 4);
    out += shown;
    out.append(4 - shown.size(), ' ');
    out += ',';
    append_coordinate(out, entry.latitude_degrees, entry.latitude_minutes, 'N', 'S');
    out += ',';
    append_coordinate(out, entry.longitude_degrees, entry.longitude_minutes, 'E', 'W');
    out += ',';
    append_number(out, TruncateToInt32(entry.elevation * kFeetPerMetre + 0.5));
    out += "\r\n";
}

std::string FormatAirportLine(const AirportEntry& entry) {
    std::string line;
    AppendAirportLine(line, entry);
    return line;
}

ResultCode WriteAirportList(const AirportTable& table, std::string_view output_folder,
                            std::string_view list_file_name, CollectionObserver& observer) {
    const std::string path = std::string(output_folder) + std::string(list_file_name);
    observer.SetStatus("Creating " + std::string(list_file_name) + " ...\n");
    observer.SetProgress(0);
    std::optional<platform::AtomicFile> file;
    if (path.size() < kMaxPath) file = platform::AtomicFile::create(path);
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
    file->write(text);
    // The new list replaces the old one only when it was written whole; otherwise the old one
    // stays and the run fails.
    if (!file->commit()) {
        ReportFailure(observer, path, ResultCode::CannotCreateList);
        return ResultCode::CannotCreateList;
    }
    observer.AppendLog(LogColour::Black, "Airport count: " + std::to_string(lines) + "\n");
    return ResultCode::Success;
}

}  // namespace quarnel
