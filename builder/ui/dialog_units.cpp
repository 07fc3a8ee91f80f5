/*
 * Converts dialog units into pixels from the dialog font's metrics, and supplies that font.
 */
#include "builder/ui/dialog_units.h"

#include <QFontMetrics>

namespace quarnel {

namespace {

// value * numerator / denominator, rounded half away from zero.
int Scale(int value, int numerator, int denominator) {
    // The product is taken in 64 bits so it cannot overflow before the division. For example,
    // Scale(9, 7, 4) is (63 + 2) / 4 = 16, and Scale(-9, 7, 4) is (-63 - 2) / 4 = -16.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average width of the 52 letters, rounded.
    base_width_ = (letters / 26 + 1) / 2;
    base_height_ = metrics.height();
}

int DialogUnits::x(int units) const {
    return Scale(units, base_width_, 4);
}
int DialogUnits::y(int units) const {
    return Scale(units, base_height_, 8);
}

QFont DialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"), 10);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace quarnel
