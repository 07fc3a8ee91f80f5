/*
 * Holds the main window's layout table and the arithmetic that stretches it: each control's place
 * in twips, the layout and smallest canvas sizes, and how spare canvas room is shared out.
 * extra_room() turns a canvas size into spare width and height. placed() adds that spare room to
 * one control's place according to its Growth, so the same table serves the building of the window
 * and every later resize.
 */
#include "generator/windows/startseite_layout.h"

#include <algorithm>

#include "generator/windows/startseite.h"

namespace generator {

namespace {

// The controls' area in twips; the status line below it adds two lines to the window.
constexpr int kWidth = 10080;
constexpr int kHeight = 8535;
constexpr int kStatusHeight = 480;
constexpr int kStatusMargin = 90;
// The layout's full height: the controls' area, then the status line, then a margin below it.
constexpr int kLayoutHeight = kHeight + kStatusHeight + kStatusMargin;
constexpr int kAircraftListHeight = 2985;
// The aircraft list gives room back down to this height, in pixels (about four entries).
constexpr int kSmallestAircraftList = 72;

}  // namespace

std::span<const StartseiteControl> Startseite::controls() {
    using S = Startseite;
    using enum Across;
    using enum Rows;
    // Rows run in making order, so each frame comes before the labels and boxes inside it, whose
    // places count from the frame's corner and which have no growth of their own. The aircraft
    // list moves down by the airports' share and grows by the aircraft share; everything below it
    // moves down by both shares, so it stays under the list.
    static const StartseiteControl table[] = {
        {&S::refreshen_, "refreshen", "&Refresh lists", {255, 240, 1800, 375}, {}},
        {&S::command1_, "Command1", "&Traffic Switch", {2280, 240, 3255, 375}, {Moves}},
        {&S::picture1_, "Picture1", "", {5760, 240, 4095, 4230}, {Moves}},
        {&S::label1_, "Label1", "Used airports", {270, 795, 1080, 240}, {}},
        {&S::airport_search_, "airport_search", "", {240, 1080, 1815, 285}, {Widens}},
        {&S::flughaefen_, "flughaefen", "", {240, 1515, 1815, 2535}, {Widens, None, Airports}},
        {&S::none_1_, "none_1", "n&one", {720, 4200, 855, 255}, {Stays, Airports}},

        {&S::frame1_, "Frame1", "", {2280, 960, 3300, 735}, {Moves}},
        {&S::label3_,
         "Label3",
         "Time between actions",
         {960, 280, 1695, 255},
         {},
         &S::frame1_,
         Qt::AlignRight},
        {&S::min_1_, "min_1", "", {2640, 250, 495, 285}, {}, &S::frame1_},
        {&S::frame2_, "Frame2", "", {2280, 1800, 3300, 735}, {Moves}},
        {&S::label5_,
         "Label5",
         "Time on ground",
         {1410, 280, 1215, 255},
         {},
         &S::frame2_,
         Qt::AlignRight},
        {&S::time_ground_, "time_ground", "", {2640, 250, 495, 285}, {}, &S::frame2_},
        {&S::frame3_, "Frame3", "", {2280, 2640, 3300, 735}, {Moves}},
        {&S::label4_,
         "Label4",
         "Number of airplanes at the ground",
         {120, 280, 2415, 255},
         {},
         &S::frame3_,
         Qt::AlignRight},
        {&S::flieger_onground_, "flieger_onground", "", {2640, 250, 495, 285}, {}, &S::frame3_},

        {&S::flugplan_, "flugplan", "&Generate Flightplan for ", {2880, 3600, 1980, 375}, {Moves}},
        {&S::hauptflughafen_, "hauptflughafen", "", {3480, 4185, 825, 285}, {Moves}},
        {&S::label2_, "Label2", "Used aircrafts", {270, 4665, 1155, 225}, {Stays, Airports}},
        {&S::flugzeuge_,
         "flugzeuge",
         "",
         {240, 4920, 9615, kAircraftListHeight},
         {Widens, Airports, Aircraft}},
        {&S::none_2_, "none_2", "&none", {720, 8100, 855, 255}, {Stays, Both}},
        {&S::all_aircraft_, "all_aircraft", "&all", {1920, 8100, 855, 255}, {Stays, Both}},
        {&S::filter_plus_, "filter_plus", "+", {3600, 8100, 255, 255}, {Stays, Both}},
        {&S::filter_text_, "filter_text", "", {4080, 8085, 2295, 285}, {Stays, Both}},
        {&S::filter_minus_, "filter_minus", "-", {6600, 8100, 255, 255}, {Stays, Both}},
        {&S::command2_, "Command2", "E&xit", {7920, 8040, 1935, 375}, {Moves, Both}},
        {&S::status_line_, "status_line", "", {240, kHeight, 9615, kStatusHeight}, {Widens, Both}},
    };
    return table;
}

int ExtraRoom::rows(Rows share) const {
    switch (share) {
        case Rows::None:
            return 0;
        case Rows::Airports:
            return airports;
        case Rows::Aircraft:
            return aircraft;
        case Rows::Both:
            return airports + aircraft;
    }
    // Reached only for a value outside the four enumerators, which then adds nothing.
    return 0;
}

QSize startseite_layout_size() {
    return twips_size(kWidth, kLayoutHeight);
}

// The aircraft list cut to kSmallestAircraftList pixels; the width stays at the layout's width.
QSize startseite_smallest_canvas() {
    return {twips(kWidth),
            twips(kLayoutHeight) - twips(kAircraftListHeight) + kSmallestAircraftList};
}

ExtraRoom extra_room(QSize canvas) {
    // A canvas lower than the smallest counts as the smallest, so the spare height goes negative
    // only down to what the aircraft list can give back.
    const int height = std::max(canvas.height(), startseite_smallest_canvas().height()) -
                       startseite_layout_size().height();
    ExtraRoom extra;
    extra.width = std::max(0, canvas.width() - startseite_layout_size().width());
    // A third of a positive spare height goes to the airports and the rest to the aircraft: 90
    // pixels give 30 and 60, and 100 give 33 and 67. A negative spare height goes wholly to the
    // aircraft list, while the airport list keeps its height.
    extra.airports = std::max(0, height) / 3;
    extra.aircraft = height - extra.airports;
    return extra;
}

// On a canvas 200 pixels wider and 90 taller, a control that Moves with moves_down Both shifts 200
// right and 90 down and keeps its size.
QRect placed(const TwipsRect& rect, const Growth& growth, const ExtraRoom& extra) {
    const QRect at = rect.pixels();
    return {at.x() + (growth.across == Across::Moves ? extra.width : 0),
            at.y() + extra.rows(growth.moves_down),
            at.width() + (growth.across == Across::Widens ? extra.width : 0),
            at.height() + extra.rows(growth.grows_down)};
}

}  // namespace generator
