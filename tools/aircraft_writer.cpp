/*
 * Writes an aircraft folder made of an aircraft.cfg and, unless the model says it is missing, a
 * flight model file named after model.sim. aircraft_cfg_text puts one fltsim section per livery,
 * numbered from 0, before the General and Reference Speeds sections. CfgText chooses each line's
 * ending from the model's LineEnds. Mixed gives LF inside the fltsim sections and CRLF elsewhere.
 * flight_model_bytes builds the small binary record that the flight model file holds.
 */
#include "tools/aircraft_writer.h"

#include "platform/directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace tools {

namespace {

class CfgText {
  public:
    explicit CfgText(LineEnds ends) : ends_(ends) {}

    void line(std::string_view text, bool in_fltsim) {
        text_ += text;
        // Example: with Mixed, a line written with in_fltsim true ends in "\n" and a General line
        // ends in "\r\n"; with Lf every line ends in "\n".
        const bool lone_lf = ends_ == LineEnds::Lf || (ends_ == LineEnds::Mixed && in_fltsim);
        text_ += lone_lf ? "\n" : "\r\n";
    }
    std::string take() { return std::move(text_); }

  private:
    LineEnds ends_;
    std::string text_;
};

}  // namespace

std::string aircraft_cfg_text(const AircraftModel& model, CfgStyle style) {
    CfgText cfg(model.line_ends);
    for (std::size_t i = 0; i < model.liveries.size(); ++i) {
        const Livery& livery = model.liveries[i];
        cfg.line("[fltsim." + std::to_string(i) + "]", true);
        cfg.line("title=" + livery.title, true);
        cfg.line("sim=" + model.sim, true);
        cfg.line("model=", true);
        cfg.line("texture=" + std::to_string(i), true);
        // Parking types are written only in the FSX style, and only when the livery has some.
        if (style == CfgStyle::Fsx && !livery.parking_types.empty()) {
            cfg.line("atc_parking_types=" + livery.parking_types, true);
        }
        cfg.line("atc_airline=RUNVALE", true);
        cfg.line("ui_manufacturer=Runvale", true);
        cfg.line("ui_type=" + model.folder, true);
        cfg.line("", true);
    }
    cfg.line("[General]", false);
    cfg.line("atc_type=RUNVALE", false);
    cfg.line("atc_model=" + model.folder, false);
    cfg.line("", false);
    cfg.line("[Reference Speeds]", false);
    // An empty cruise speed leaves the key out instead of writing an empty value.
    if (!model.cruise_speed.empty()) cfg.line("cruise_speed=" + model.cruise_speed, false);
    cfg.line("max_indicated_speed=350", false);
    return cfg.take();
}

std::string flight_model_bytes(FlightModel kind, std::size_t size) {
    // Empty yields a zero-byte file; Missing also returns no bytes, but write_aircraft then writes
    // no file at all.
    if (kind == FlightModel::Empty || kind == FlightModel::Missing) return {};
    // A file identifier, the record marker "SIM1", then the byte 5 whose eighth following byte
    // the test reads.
    std::string bytes("RVAIR\0\0\0", 8);
    bytes += "SIM1";
    bytes += '\x05';
    bytes.append(7, '\0');
    // The 5 sits at offset 8 + 4 = 12, so its eighth following byte is at 12 + 8 = 20: 2 for
    // Passing and 3 for any other kind.
    bytes += kind == FlightModel::Passing ? '\x02' : '\x03';
    // Zero padding brings the record up to size; a size below 21 leaves it unshortened.
    if (bytes.size() < size) bytes.append(size - bytes.size(), '\0');
    return bytes;
}

bool write_aircraft(std::string_view aircraft_folder, const AircraftModel& model, CfgStyle style) {
    const std::string folder = platform::join_path(aircraft_folder, model.folder);
    // Stops at the first step that fails and reports false.
    if (!platform::make_directories(folder)) return false;
    if (!platform::write_file(platform::join_path(folder, "aircraft.cfg"),
                              aircraft_cfg_text(model, style))) {
        return false;
    }
    if (model.flight_model == FlightModel::Missing) return true;
    return platform::write_file(platform::join_path(folder, model.sim + ".air"),
                                flight_model_bytes(model.flight_model, model.air_size));
}

}  // namespace tools
