// libFuzzer target of the profile (ini) reader and writer: any text is read, every section's
// keys are looked up, a key is set and removed again, and the written text reads back with
// the same values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/profile.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz_support::text_of(data, size);
    platform::ProfileFile file = platform::ProfileFile::parse(text);
    const auto sections = file.sections();
    for (const std::string& section : sections) {
        for (const char* key : {"Local", "FS2004Folder", "Active", "Title"}) {
            const std::string value = file.get(section, key, "none", 260);
            check(value.size() < 260);
            check(file.has(section, key) || value == "none");
        }
    }
    const std::string section = sections.empty() ? std::string("General") : sections.front();
    file.set(section, "Runvale Key", "a value");
    check(file.get(section, "runvale key", "", 260) == "a value");
    const platform::ProfileFile reread = platform::ProfileFile::parse(file.text());
    check(reread.get(section, "Runvale Key", "", 260) == "a value");
    file.set(section, "Runvale Key", std::nullopt);
    check(!file.has(section, "Runvale Key"));
    return 0;
}
