// The unit the windows' places are written in: twips, 15 to a pixel. A place is a rectangle in
// twips; placing a control converts it once, the same way for every window.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

namespace generator {

// 15 twips make one pixel.
constexpr int twips(int value) {
    return (value + 7) / 15;
}

// A control's place in its parent, in twips.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect pixels() const { return {twips(left), twips(top), twips(width), twips(height)}; }
};

constexpr QSize twips_size(int width, int height) {
    return {twips(width), twips(height)};
}

inline void place(QWidget* widget, TwipsRect rect) {
    widget->setGeometry(rect.pixels());
}

}  // namespace generator
