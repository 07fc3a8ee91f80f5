// The main window's layout as one table: each control's member, object name, caption, place in
// twips and how it follows the window's size. Startseite::build() makes the controls from the
// table and Startseite::lay_out() places them with it; nothing else writes a control's place.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>
#include <span>
#include <variant>

#include "generator/windows/twips.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace generator {

class CheckList;
class Startseite;

// What the window's extra width does to a control.
enum class Across : std::uint8_t { Stays, Moves, Widens };
// A share of the window's extra height.
enum class Rows : std::uint8_t {
    None,
    Airports,  // three quarters of the extra height, never below 0: the airport list's share
    Aircraft,  // the rest: the aircraft list's share, below 0 down to its smallest height
    Both,      // all of it
};

// How a control follows the window's size: its left edge moves or its width grows by all the
// extra width; its top edge moves and its height grows by a share of the extra height.
struct Growth {
    Across across = Across::Stays;
    Rows moves_down = Rows::None;
    Rows grows_down = Rows::None;
};

// The canvas's size beyond the layout, in pixels, shared out between the two lists.
struct ExtraRoom {
    int width = 0;
    int airports = 0;
    int aircraft = 0;

    int rows(Rows share) const;
};

// The member of Startseite that holds a control; its type is the type of control made.
using ControlMember =
    std::variant<QPushButton * Startseite::*, QLabel * Startseite::*, QLineEdit * Startseite::*,
                 CheckList * Startseite::*, QGroupBox * Startseite::*>;

// One control of the main window, in the order in which the controls are made.
struct StartseiteControl {
    ControlMember member;
    const char* name;     // the object name
    const char* caption;  // of a button or label, "&" before the access key; "" for none
    TwipsRect place;      // in the canvas, or in `frame`
    Growth growth;
    QGroupBox* Startseite::*frame = nullptr;  // the frame it lies in (made before it)
    Qt::Alignment alignment = Qt::AlignLeft;  // of a label's caption
};

// The canvas at the layout's size: the controls and, below them, the status line. The window's
// default size, and its smallest where the screen has room.
QSize startseite_layout_size();
// The smallest canvas: the aircraft list at its smallest height.
QSize startseite_smallest_canvas();
// The room a canvas of `size` has beyond the layout: all the width to both lists, three quarters
// of the height to the airports and the rest to the aircraft, which alone give room back down
// to their smallest height.
ExtraRoom extra_room(QSize canvas);
// A control's place in pixels on a canvas with `extra` room.
QRect placed(const TwipsRect& rect, const Growth& growth, const ExtraRoom& extra);

}  // namespace generator
