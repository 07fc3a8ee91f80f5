// libFuzzer target of Scenery.cfg in any encoding: any bytes give areas numbered 1 to 599 in
// rising order, each with a Local value of 1 to 999 characters, a UTF-16 text decodes to valid
// UTF-8, and every area's scenery folder is formed without reading outside its value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "builder/scenery_cfg.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

bool valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80       ? 1
                                   : lead >> 5 == 6  ? 2
                                   : lead >> 4 == 14 ? 3
                                   : lead >> 3 == 30 ? 4
                                                     : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = quarnel::DecodeSceneryCfgText(bytes);
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        check(valid_utf8(text));
        check(text.size() <= (size - 2) / 2 * 3);
    }

    platform::DriveMap drives;
    drives.drives = {{'c', "/prefix/drive_c"}, {'z', "/"}};
    unsigned last = 0;
    for (const quarnel::SceneryCfgArea& area : quarnel::ReadSceneryCfgAreas(bytes)) {
        check(area.number > last && area.number <= 599);
        last = area.number;
        check(!area.local.empty() && area.local.size() <= 999);
        const auto folder = quarnel::AreaSceneryFolder("/sim/", area.local, drives);
        if (folder) check(folder->ends_with("\\scenery\\"));
    }
    return 0;
}
