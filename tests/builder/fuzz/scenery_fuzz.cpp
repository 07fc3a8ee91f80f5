// libFuzzer target of the three scenery walks: any bytes, read as an FS2002, an FS2004 and an
// FSX file, must end the walk without reading outside them, and every entry added must be
// counted and printable, also as an airport database record.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "builder/airport_database.h"
#include "builder/airport_list.h"
#include "builder/fs2002_reader.h"
#include "builder/fs2004_reader.h"
#include "builder/fsx_reader.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void print_all(const quarnel::AirportTable& table) {
    for (const auto& entry : table.head_first()) check(!quarnel::FormatAirportLine(entry).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = std::as_bytes(std::span(data, size));
    using namespace quarnel;
    {
        SceneryFile file(bytes);
        Fs2002Header header{};
        AirportTable table;
        // The walk runs on whatever the header holds, also when the test fails.
        IsFs2002SceneryFile(file, header);
        check(ReadFs2002Airports(file, header, table) == table.size());
        print_all(table);
    }
    {
        SceneryFile file(bytes);
        BglHeader header{};
        AirportTable table;
        IsFs2004SceneryFile(file, header);
        const std::uint32_t added = ReadFs2004Airports(file, header, table);
        check(added == table.size());
        // The whole input as one records area, and merged into the same table again.
        SceneryFile again(bytes);
        std::uint32_t more = 0;
        ReadFs2004Records(again, 0, static_cast<std::uint32_t>(size), table, more);
        check(added + more == table.size());
        SortAirports(table);
        print_all(table);
    }
    {
        SceneryFile file(bytes);
        BglHeader header{};
        AirportTable table;
        IsFsxSceneryFile(file, header);
        const std::uint32_t added = ReadFsxAirports(file, header, table);
        check(added == table.size());
        SceneryFile again(bytes);
        std::uint32_t more = 0;
        ReadFsxRecords(again, 0, static_cast<std::uint32_t>(size), table, more);
        check(added + more == table.size());
        SortAirports(table);
        print_all(table);
        std::string records;
        for (const auto& entry : table.head_first()) AppendDatabaseLine(records, entry, {});
        // One line per entry: a name never breaks its record's line.
        std::size_t lines = 0;
        for (const char c : records) lines += c == '\n' ? 1 : 0;
        check(lines == table.size());
    }
    return 0;
}
