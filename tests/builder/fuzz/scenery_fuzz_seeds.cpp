// Writes the fuzzer's starting corpus: small valid files of the three layouts, from the fixture
// writer, into the folder named on the command line.
#include <cstdio>
#include <string>

#include "platform/paths.h"
#include "platform/text_file.h"
#include "tools/scenery_writer.h"

// Needs exactly one argument, the output folder, and returns 2 on wrong use, 1 when any file could
// not be written, else 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: scenery_fuzz_seeds FOLDER\n");
        return 2;
    }
    using namespace scenery_fixture;
    // The folder gets a closing separator, so each file name below can be appended to it directly.
    const std::string folder = platform::with_trailing_separator(argv[1]);
    // One 20-byte record placed after airports in both the FS2004 and the FSX file.
    const std::string runway = Fs2004Record(4, std::string(20, '\x02'));
    // Besides a section of another kind, there are two airport sections. In the first, one record
    // stream starts with a record of another kind before an airport with a five-character
    // identifier and negative numbers.
    const std::string fs2004 = Fs2004File(
        {{0x65, 1, {Fs2004Record(0x21, "terrain")}},
         {kFs2004AirportSection,
          1,
          {Fs2004AirportRecord(Fs2004AirportAt("KXYZ", 47.45, -122.31, 132.2), runway),
           Fs2004Record(0x19, "x") + Fs2004AirportRecord(Fs2004AirportAt("EDDF1", -1, 8, -3))}},
         {kFs2004AirportSection, 2, {Fs2004AirportRecord(Fs2004AirportAt("LFPG", 49, 2, 119))}}});
    // After a block of another type come airport blocks with the identifier before or after the
    // position, one with an extra sub-record and one with no identifier at all.
    const std::string fs2002 = Fs2002File({
        Fs2002Block(9, "other"),
        Fs2002Block(kFs2002AirportBlock, Fs2002Identifier("EGLL") +
                                             Fs2002SubRecord(0x00010003, "abcd") +
                                             Fs2002PositionAt(51.47, -0.45, 25) + Fs2002End()),
        Fs2002Block(kFs2002AirportBlock,
                    Fs2002PositionAt(-33.9, 151.2, 6) + Fs2002Identifier("YSSY") + Fs2002End()),
        Fs2002Block(kFs2002AirportBlock, Fs2002PositionAt(0, 0, 0) + Fs2002End()),
    });
    FsxAirport longer = FsxAirportAt("LSZH", "Zurich", 47.46, 8.55, 432);
    longer.record_id = 0x0056;
    const std::string fsx =
        FsxFile({{0x25, false, {Fs2004Record(0x22, "waypoint")}},
                 {kFsxAirportSection,
                  false,
                  {FsxAirportRecord(
                       FsxAirportAt("KXYZ", "Example \"Field\"", 47.45, -122.31, 132.2), runway),
                   FsxAirportRecord(FsxAirportAt("EDDF1", "", -1, 8, -3), runway, true)}},
                 {kFsxAirportSection, true, {FsxAirportRecord(longer, runway, true)}}});
    // Each write comes before "&& ok", so a failed write never skips the later ones.
    bool ok = platform::write_file(folder + "fs2004.bgl", fs2004);
    ok = platform::write_file(folder + "fsx.bgl", fsx) && ok;
    ok = platform::write_file(folder + "fs2002.bgl", fs2002) && ok;
    ok = platform::write_file(folder + "fs2004_empty.bgl", Fs2004File({})) && ok;
    return ok ? 0 : 1;
}
