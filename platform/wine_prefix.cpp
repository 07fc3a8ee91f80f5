/*
 * Picks the Wine prefix: WINEPREFIX, else a prefix found in the path being worked on, else ~/.wine
 * under HOME. prefix_holding tries the path as written before its resolved form. prefix_in cuts
 * either one at its last drive_c or dosdevices component.
 */
#include "platform/wine_prefix.h"

#include <filesystem>
#include <system_error>

#include "platform/environment.h"
#include "platform/fs_path.h"
#include "platform/paths.h"
#include "platform/text_helpers.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The part of an absolute path before its last drive_c or dosdevices component, without the
// separator that ends it ("/" when nothing else is left).
std::optional<std::string> prefix_in(std::string_view path) {
    std::optional<std::size_t> cut;
    std::size_t at = 0;
    // at is the offset of each component, counting one separator after each. In
    // "/h/.wine/drive_c/G", drive_c starts at 9, which leaves "/h/.wine" once the trailing
    // separator goes.
    for (const std::string_view part : split(path, kSeparator)) {
        if (equals_ignore_case(part, "drive_c") || equals_ignore_case(part, "dosdevices")) cut = at;
        at += part.size() + 1;
    }
    if (!cut) return std::nullopt;
    std::string prefix(path.substr(0, *cut));
    while (prefix.size() > 1 && prefix.back() == kSeparator) prefix.pop_back();
    return prefix.empty() ? std::string(1, kSeparator) : prefix;
}

}  // namespace

Result<std::string> wine_prefix() {
    if (auto named = environment_variable("WINEPREFIX")) {
        if (named->front() != kSeparator) {
            return Failure{"WINEPREFIX must be an absolute path: " + *named};
        }
        return std::move(*named);
    }
    if (const auto home = environment_variable("HOME")) return join_path(*home, ".wine");
    return Failure{"Neither WINEPREFIX nor HOME is set"};
}

std::optional<std::string> prefix_holding(std::string_view path) {
    std::error_code error;
    const fs::path written = fs::absolute(fs_path(native_separators(path)), error);
    if (error) return std::nullopt;
    if (auto prefix = prefix_in(fs_text(written))) return prefix;
    // Links are resolved only when the written path lies in no prefix, so a link placed inside a
    // prefix keeps that prefix.
    const fs::path resolved = fs::weakly_canonical(written, error);
    if (error) return std::nullopt;
    return prefix_in(fs_text(resolved));
}

Result<std::string> wine_prefix_for(std::string_view path) {
    // A set WINEPREFIX wins even over a path inside another prefix.
    if (!environment_variable("WINEPREFIX")) {
        if (auto held = prefix_holding(path)) return std::move(*held);
    }
    return wine_prefix();
}

}  // namespace platform
