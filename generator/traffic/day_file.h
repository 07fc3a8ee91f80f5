// The day file: a small text file per generated airport in the program folder that keeps the
// installed day, so that the day of any traffic file this program installed can be shown again.
// A header line, then one tab-separated line per value, aircraft, plan and row of the plans left
// out. Core code, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generator/traffic/traffic_day.h"
#include "platform/result.h"

namespace generator {

// The day file of a traffic file, in the program folder: "Traffic_EDDF.bgl" keeps its day in
// "Traffic_EDDF.day".
std::string day_file_path(std::string_view program_folder, std::string_view traffic_file_name);
// The day file of a Traffic Switch entry, by the entry's shown name ("Traffic_EDDF").
std::string day_file_path_for_shown(std::string_view program_folder, std::string_view shown_name);

// What tells one traffic file from another: its size and a hash of its bytes ("1234 0123456789
// abcdef" without the blank inside the hash); nothing when the file cannot be read. Switching a
// traffic file on or off renames it and keeps its stamp.
std::optional<std::string> traffic_file_stamp(std::string_view path);
// True when the day was made for the traffic file at `path` as it now is: a day file left from
// an earlier generation (a generation ended between installing and writing its day) or one
// without a stamp is not the file's day.
bool day_belongs_to(const TrafficDay& day, std::string_view traffic_file);

// Writes the day file in one step (a scratch file renamed over the old one); false when it
// could not be written.
bool write_day_file(std::string_view path, const TrafficDay& day);

// Reads a day file; a file that is missing, too large or not in the day file's form fails with
// its reason, which names the file.
platform::Result<TrafficDay> read_day_file(std::string_view path);

// The day's file text and its reading, for the file functions above and their tests.
std::string day_file_text(const TrafficDay& day);
platform::Result<TrafficDay> parse_day_file(std::string_view text);

}  // namespace generator
