/*
 * Converts paths between this system's form and how a Windows program under Wine sees them through
 * the drive map. Outside the Windows form, paths pass through unchanged. paths converts a list and
 * stops at the first failure. settings_value also re-encodes for the settings file, and
 * native_value turns settings values back.
 */
#include "generator/traffic/path_form.h"

#include "platform/code_page.h"
#include "platform/paths.h"

namespace generator {

platform::Result<std::string> PathForm::path(std::string_view native) const {
    if (!windows_) return std::string(native);
    platform::WindowsPath converted = platform::windows_program_path(drives_, native);
    if (converted.error == platform::WindowsPathError::None) return std::move(converted.text);
    // Maps the converter's error to a reason the user can act on; any error other than the two
    // named ones gets the last text.
    const char* why =
        converted.error == platform::WindowsPathError::NoDrive
            ? "no drive of the Wine prefix leads to it"
        : converted.error == platform::WindowsPathError::CodePage
            ? "a name in it holds a character outside the code page that Windows programs read"
            : "a name in it holds a character that Windows programs cannot read "
              "(< > : \" | ? * \\, or one outside code page 1252)";
    return platform::Failure{std::string(native) + "\n(" + why + ")"};
}

platform::Result<std::vector<std::string>> PathForm::paths(
    const std::vector<std::string>& natives) const {
    std::vector<std::string> written;
    written.reserve(natives.size());
    for (const std::string& native : natives) {
        auto one = path(native);
        // The first failing path's message is returned as it is, and no later path is converted.
        if (!one) return platform::Failure{one.message()};
        written.push_back(std::move(one).value());
    }
    return written;
}

platform::Result<std::string> PathForm::settings_value(std::string_view native) const {
    auto written = path(native);
    // A failed conversion, and any path outside the Windows form, is returned without re-encoding.
    if (!windows_ || !written) return written;
    // path() has refused every character the code page lacks.
    return platform::to_windows_program_code_page(*written).value_or(std::string());
}

std::string PathForm::native_value(std::string_view value) const {
    if (!platform::is_windows_path(value)) return std::string(value);
    // A Windows value on no mapped drive comes back unchanged rather than failing.
    return platform::path_of_windows_value(drives_, value).value_or(std::string(value));
}

}  // namespace generator
