/*
 * Paints the main window's picture into a pixmap of the requested size. It draws a sky gradient
 * down to a horizon at 62% of the height, a sun glow on that horizon, and the ground below it. It
 * then adds the runway in perspective with centre stripes and edge lights, an airliner path tilted
 * into a climb, and the title. Every position is a fraction of the width or height, so the picture
 * scales with its size. The airliner is built in a 100 x 40 box and scaled by w / 150.
 */
#include "generator/windows/picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace generator {

namespace {

// An airliner seen from the side, nose to the right, in a 100 x 40 box.
QPainterPath airliner() {
    QPainterPath path;
    // Fuselage.
    path.addRoundedRect(QRectF(8, 16, 86, 9), 4.5, 4.5);
    // Wing, swept back, seen from below.
    path.addPolygon(QPolygonF({{48, 22}, {62, 22}, {44, 38}, {36, 38}}));
    // The wing's other half, drawn above the fuselage line.
    path.addPolygon(QPolygonF({{50, 18}, {60, 18}, {52, 10}, {46, 10}}));
    // Fin and tailplane.
    path.addPolygon(QPolygonF({{8, 17}, {20, 17}, {10, 2}, {4, 2}}));
    // The tailplane, below the fuselage behind the fin.
    path.addPolygon(QPolygonF({{6, 22}, {18, 22}, {10, 28}, {4, 28}}));
    // Engine under the wing.
    path.addRoundedRect(QRectF(46, 26, 12, 5), 2.5, 2.5);
    return path;
}

}  // namespace

QPixmap runvale_picture(QSize size) {
    QPixmap pixmap(size);
    const double w = size.width();
    const double h = size.height();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    // For a picture 300 pixels high, the horizon lies at y = 186.
    const double horizon = h * 0.62;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(18, 32, 84));
    sky.setColorAt(0.55, QColor(70, 98, 170));
    sky.setColorAt(1.0, QColor(246, 176, 98));
    p.fillRect(QRectF(0, 0, w, horizon), sky);

    // Low sun on the horizon.
    QRadialGradient sun(QPointF(w * 0.72, horizon), h * 0.16);
    sun.setColorAt(0.0, QColor(255, 240, 190));
    sun.setColorAt(0.35, QColor(255, 206, 120, 220));
    sun.setColorAt(1.0, QColor(255, 180, 90, 0));
    // The rectangle is two radii wide but only one radius high, from horizon - r to the horizon,
    // so only the upper half of the glow is painted and the sun sits cut off on the horizon.
    const QRectF glow(w * 0.72 - h * 0.16, horizon - h * 0.16, h * 0.32, h * 0.16);
    p.fillRect(glow, sun);

    QLinearGradient ground(0, horizon, 0, h);
    ground.setColorAt(0.0, QColor(52, 70, 44));
    ground.setColorAt(1.0, QColor(24, 34, 22));
    p.fillRect(QRectF(0, horizon, w, h - horizon), ground);

    // The runway in perspective, with its centre line and edge lights.
    const double centre = w * 0.5;
    QPolygonF runway({{centre - w * 0.03, horizon},
                      {centre + w * 0.03, horizon},
                      {centre + w * 0.36, h},
                      {centre - w * 0.36, h}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 58, 62));
    p.drawPolygon(runway);
    p.setBrush(QColor(235, 235, 225));
    for (int i = 0; i < 7; ++i) {
        // Stripe i covers t from 0.08 + 0.135 i over a length of 0.06. Squaring t bunches the far
        // stripes near the horizon: for i = 0, y runs from 0.0064 to 0.0196 of the ground height
        // below the horizon, and for i = 6 (t 0.89 to 0.95), from 0.79 to 0.90.
        const double t0 = 0.08 + i * 0.135;
        const double t1 = t0 + 0.06;
        const double y0 = horizon + (h - horizon) * t0 * t0;
        const double y1 = horizon + (h - horizon) * t1 * t1;
        // These half widths are plain pixels, not fractions of w: they run from 0.5 up to about
        // 3.7 at t = 0.95.
        const double half0 = 0.5 + 3.5 * t0 * t0;
        const double half1 = 0.5 + 3.5 * t1 * t1;
        p.drawPolygon(QPolygonF({{centre - half0, y0},
                                 {centre + half0, y0},
                                 {centre + half1, y1},
                                 {centre - half1, y1}}));
    }
    p.setBrush(QColor(255, 226, 140));
    for (int i = 0; i < 9; ++i) {
        // The lights sit at t = 0.1 to 0.9. Since y grows with t², the half distance 0.03 w + 0.33
        // w t² follows the runway edge exactly (0.03 w at the horizon, 0.36 w at the bottom), and
        // each light is placed 2 pixels outside it.
        const double t = (i + 1) / 10.0;
        const double y = horizon + (h - horizon) * t * t;
        const double half = w * 0.03 + (w * 0.33) * t * t;
        // The lights grow toward the viewer, from radius 0.96 at t = 0.1 to 2.24 at t = 0.9.
        const double r = 0.8 + 1.6 * t;
        p.drawEllipse(QPointF(centre - half - 2, y), r, r);
        p.drawEllipse(QPointF(centre + half + 2, y), r, r);
    }

    // The airliner climbing out over the runway.
    p.save();
    // The origin moves to (0.16 w, 0.34 h) and is turned 9 degrees nose up. Scaling by w / 150
    // makes the 100-unit airliner two thirds of the picture's width, and the 0.8 pen is scaled
    // with it.
    p.translate(w * 0.16, h * 0.34);
    p.rotate(-9);
    p.scale(w / 150.0, w / 150.0);
    p.setBrush(QColor(236, 240, 248));
    p.setPen(QPen(QColor(30, 40, 70), 0.8));
    p.drawPath(airliner());
    // The transform is undone so the title below is drawn in plain pixel coordinates.
    p.restore();

    QFont font = p.font();
    // The title is a tenth of the height, centred in the band from 0.04 h to 0.18 h.
    font.setPixelSize(qRound(h * 0.1));
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 230));
    p.drawText(QRectF(0, h * 0.04, w, h * 0.14), Qt::AlignCenter, QStringLiteral("Runvale"));
    return pixmap;
}

}  // namespace generator
