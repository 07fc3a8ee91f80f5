// Where a window of the program opens beside the window it belongs to, so that neither hides
// what the user works with. Plain geometry in screen coordinates, frames included.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

namespace generator {

struct Placing {
    QRect screen;                     // the available area of the owner's screen
    QRect owner;                      // the owner's frame
    std::vector<QRect> keep_in_view;  // what must stay uncovered (controls, an open dialog)
    QSize wanted;                     // the window's size, its frame included
    QSize smallest;                   // the smallest size worth showing it at, the same
};

// The window's frame: beside the owner (right, else left) where it fits whole; otherwise the
// place that shows it largest of beside the owner, right of and below what must stay in view,
// shrunk to the room there (beside, also to end above what must stay in view lower down).
// Where no place has the smallest size, the screen's lower right corner at that size.
QRect place_beside(const Placing& placing);

}  // namespace generator
