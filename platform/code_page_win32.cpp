/*
 * The Windows forms of the program code page conversions pass text through UTF-16 and the system's
 * ANSI code page, which is read from the locale. Folders for compiler settings use that
 * conversion.
 */
#include <windows.h>

#include "platform/code_page.h"
#include "platform/wide_text.h"

namespace platform {

namespace {

// The system's ANSI code page, which GetACP() does not tell a program whose manifest names
// UTF-8 for itself.
UINT system_code_page() {
    // The locale gives the page number as decimal digits; a failed call or a 0 falls back to 1252.
    wchar_t digits[8] = {};
    if (::GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE, digits, 8) <= 0)
        return 1252;
    const UINT page = static_cast<UINT>(std::wcstoul(digits, nullptr, 10));
    return page == 0 ? 1252 : page;
}

}  // namespace

std::optional<std::string> to_windows_program_code_page(std::string_view utf8) {
    const std::wstring text = wide(utf8);
    if (text.empty()) return std::string();
    // A text that is not UTF-8 has no characters to carry.
    if (narrow(text) != utf8) return std::nullopt;
    const UINT page = system_code_page();
    BOOL defaulted = FALSE;
    // For other pages, WC_NO_BEST_FIT_CHARS and the defaulted flag make a character without an
    // exact form fail rather than turn into a look-alike or the default character; for UTF-8 the
    // call takes no flags and no such pointer.
    const DWORD flags = page == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL* const asked = page == CP_UTF8 ? nullptr : &defaulted;
    // This first call only measures the output; the second writes into a string of that size.
    const int n = ::WideCharToMultiByte(page, flags, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, asked);
    if (n <= 0 || defaulted) return std::nullopt;
    std::string out(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(page, flags, text.data(), static_cast<int>(text.size()), out.data(), n,
                          nullptr, nullptr);
    return out;
}

std::string from_windows_program_code_page(std::string_view text) {
    if (text.empty()) return {};
    const UINT page = system_code_page();
    // The same two steps on the way back; with no flags, bytes the page does not define are
    // replaced instead of failing.
    const int n =
        ::MultiByteToWideChar(page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(page, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return narrow(out);
}

std::string folder_to_compiler_settings(std::string_view folder) {
    return to_windows_program_code_page(folder).value_or(std::string(folder));
}

std::string folder_from_compiler_settings(std::string_view value) {
    return from_windows_program_code_page(value);
}

}  // namespace platform
