#include "builder/airport_list.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "builder/coordinates.h"
#include "builder/failure_report.h"
#include "platform/text_file.h"

namespace quarnel {

namespace {

constexpr double kFeetPerMetre = 3.280839895;

struct Printed {
    char hemisphere;
    unsigned degrees;
    double minutes;
};

Printed printed(std::int32_t degrees, float minutes, char positive, char negative) {
    Printed p{};
    p.hemisphere =
        static_cast<double>(degrees) + static_cast<double>(minutes) < 0.0 ? negative : positive;
    p.degrees = degrees < 0 ? 0U - static_cast<unsigned>(degrees) : static_cast<unsigned>(degrees);
    // Cut to hundredths, not rounded: 26.995983 is written 26.99.
    p.minutes = static_cast<int>(std::fabs(static_cast<double>(minutes)) * 100.0) * 0.01;
    return p;
}

}  // namespace

std::string FormatAirportLine(const AirportEntry& entry) {
    const Printed lat = printed(entry.latitude_degrees, entry.latitude_minutes, 'N', 'S');
    const Printed lon = printed(entry.longitude_degrees, entry.longitude_minutes, 'E', 'W');
    const std::int32_t feet = TruncateToInt32(entry.elevation * kFeetPerMetre + 0.5);
    char line[128];
    const int n = std::snprintf(line, sizeof line, "%-4.4s,%c%u* %.2f',%c%u* %.2f',%d\r\n",
                                entry.identifier.c_str(), lat.hemisphere, lat.degrees, lat.minutes,
                                lon.hemisphere, lon.degrees, lon.minutes, static_cast<int>(feet));
    return std::string(line, n > 0 ? static_cast<std::size_t>(n) : 0);
}

ResultCode WriteAirportList(const AirportTable& table, std::string_view output_folder,
                            std::string_view list_file_name, CollectionObserver& observer) {
    const std::string path = std::string(output_folder) + std::string(list_file_name);
    observer.set_status("Creating " + std::string(list_file_name) + " ...\n");
    observer.set_progress(0);
    std::optional<platform::AtomicFile> file;
    if (path.size() < kMaxPath)
        file = platform::AtomicFile::create(path);
    if (!file) {
        ReportFailure(observer, path, ResultCode::CannotCreateList);
        return ResultCode::CannotCreateList;
    }
    std::string text;
    text.reserve(table.size() * 40);
    int lines = 0;
    for (const AirportEntry& entry : table.head_first()) {
        text += FormatAirportLine(entry);
        ++lines;
    }
    file->write(text);
    // The new list replaces the old one only when it was written whole; otherwise the old one
    // stays and the run fails.
    if (!file->commit()) {
        ReportFailure(observer, path, ResultCode::CannotCreateList);
        return ResultCode::CannotCreateList;
    }
    observer.append_log(LogColour::Black, "Airport count: " + std::to_string(lines) + "\n");
    return ResultCode::Success;
}

}  // namespace quarnel
