// Window layout in dialog units: a horizontal unit is a quarter of the dialog font's average
// character width, a vertical unit an eighth of its height, so a layout keeps its proportions
// with any font.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace quarnel {

class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    int x(int units) const;
    int y(int units) const;
    QSize size(int width, int height) const { return {x(width), y(height)}; }
    QRect rect(int left, int top, int width, int height) const {
        return {x(left), y(top), x(width), y(height)};
    }

    int base_width() const { return base_width_; }
    int base_height() const { return base_height_; }

  private:
    int base_width_;
    int base_height_;
};

// The font of the builder's dialogs: MS Sans Serif 10 point, or the nearest sans-serif font.
QFont DialogFont();

}  // namespace quarnel
