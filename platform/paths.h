// Path handling shared by every program: native separators, case-insensitive resolution of
// file names (as the simulators' home platform matches them) and the program's own folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The separator that folders written by the programs end in.
#ifndef RUNVALE_NATIVE_SEPARATOR
inline constexpr char kSeparator = '/';
#else
inline constexpr char kSeparator = RUNVALE_NATIVE_SEPARATOR;
#endif

bool is_separator(char c);

// Replaces '\' (which simulator files and settings use) by the native separator.
std::string native_separators(std::string_view path);

// Resolves a path component by component: an exact match first, then a case-insensitive scan
// of the folder. Components that do not exist are kept as written, so a file created through
// the result gets the spelling of the caller, and a file that exists in another letter case is
// the one opened or written. Accepts '\' as a separator.
std::string resolve_path(std::string_view path);

// The path with one separator at its end.
std::string with_trailing_separator(std::string path);

// folder + name with exactly one separator between them.
std::string join_path(std::string_view folder, std::string_view name);

// The folder part of a path (up to and including its last separator), or empty text.
std::string folder_of(std::string_view path);
// The last component of a path.
std::string file_name_of(std::string_view path);

// True when a file or folder of that name exists (after resolution).
bool path_exists(std::string_view path);
bool is_directory(std::string_view path);
bool is_regular_file(std::string_view path);

// What in a folder's path a command line or a settings file cannot carry intact: a double
// quote (it ends a quoted argument), a control character such as a line feed (it ends a
// settings line) and, where '\' is not the separator, a backslash (paths from settings read it
// as one). The character's name ("a double quote"); nothing when the path is carried.
std::optional<std::string> uncarried_character(std::string_view path);

// The absolute form of a path, made from the current folder, with "." and ".." taken out and
// no closing separator (except for a root alone), as a folder chooser gives a folder.
std::string full_path(std::string_view path);

// The folder holding the running executable, with a trailing separator.
std::string executable_folder();
// A path that names the running program's file (also when it has been replaced since).
std::string executable_path();
std::string current_folder();
// The system's own fonts folder where a drawing without a display must be told it (Windows:
// the Fonts folder of the Windows folder); nothing where the toolkit finds the fonts itself.
std::optional<std::string> system_fonts_folder();
// Where a folder chooser opens when nothing better is known: the drive C: of wine_prefix()
// (WINEPREFIX, else ~/.wine) where one exists, else the user's home folder; empty when neither
// is known.
std::string folder_to_start_choosing();
bool set_current_folder(std::string_view path);

}  // namespace platform
