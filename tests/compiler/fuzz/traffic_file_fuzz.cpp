// libFuzzer target of the traffic file reader behind `zandor --dump`: any bytes are refused
// with a reason or read into a file that lists and writes back to the same file.
#include <cstddef>
#include <cstdint>

#include "compiler/traffic_file.h"
#include "tests/fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace compiler;
    const auto decoded = decode_traffic_file(fuzz_support::text_of(data, size));
    if (!decoded.file) {
        check(!decoded.error.empty());
        return 0;
    }
    const std::string listing = format_traffic_file(*decoded.file);
    // The listing is whole text: nothing in it could cut it short or split its lines.
    for (const char c : listing) check(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
    const auto again = decode_traffic_file(encode_traffic_file(*decoded.file));
    check(again.file && *again.file == *decoded.file);
    return 0;
}
