/*
 * Draws the summary picture of one traffic day at an airport on a 960 by 600 canvas: a title, an
 * hourly time axis, a tick for each arrival and departure, a filled step curve of the aircraft on
 * the ground minute by minute, and below it three columns of partner airports, aircraft types and
 * totals. paint_traffic_day lays all of it out from the figures that day_figures computes;
 * traffic_day_image paints it into an image at a device pixel ratio, and write_day_picture encodes
 * that image as PNG and writes it to a path, refusing targets that are neither new nor regular
 * files. Every position derives from the layout constants, so the sections line up with one
 * another.
 */
#include "generator/windows/day_picture.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>

#include "generator/editions/texts.h"
#include "generator/traffic/clock_text.h"
#include "platform/directory.h"
#include "platform/qt/qt_interaction.h"
#include "platform/text_file.h"

namespace generator {

namespace {

using platform::from_local;

// The canvas in logical pixels; paint_traffic_day draws only inside it.
constexpr int kWidth = 960;
constexpr int kHeight = 600;
// The time axis.
constexpr int kPlotLeft = 110;
// The time axis runs from x 110 to 936, so a whole day spans 826 pixels.
constexpr int kPlotRight = kWidth - 24;
constexpr int kArrivalsTop = 78;
constexpr int kMarkHeight = 26;
// The departure strip starts at 78 + 26 + 8 = 112, and the curve area at 112 + 26 + 18 = 156,
// ending at 350.
constexpr int kDeparturesTop = kArrivalsTop + kMarkHeight + 8;
constexpr int kCurveTop = kDeparturesTop + kMarkHeight + 18;
constexpr int kCurveBottom = 350;
// The tables start 42 pixels below the curve's baseline, leaving room for the hour labels drawn at
// 357.
constexpr int kTablesTop = 392;
constexpr int kRowHeight = 17;
// Ten rows of 17 pixels after a 24-pixel title end at 392 + 24 + 170 = 586, inside the 600-pixel
// height.
constexpr int kTableRows = 10;

const QColor kInk(0x20, 0x28, 0x30);
const QColor kFaint(0x8a, 0x94, 0x9e);
const QColor kGrid(0xe2, 0xe6, 0xea);
const QColor kArrival(0x1f, 0x6f, 0xb4);
const QColor kDeparture(0xd0, 0x6a, 0x12);
const QColor kGround(0x3c, 0x9a, 0x5f);

// Linear: minute 0 lands on kPlotLeft and minute kMinutesPerDay on kPlotRight.
double x_of(double minute) {
    return kPlotLeft + (kPlotRight - kPlotLeft) * minute / kMinutesPerDay;
}

// Sized in pixels rather than points, so the layout does not change with screen resolution; the
// first installed family of the list is used.
QFont font_of(int pixels, bool bold = false) {
    QFont font;
    font.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial", "Helvetica"});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString clock(int minute) {
    return QString::fromStdString(minutes_to_clock(minute));
}

void draw_marks(QPainter& p, const std::vector<int>& minutes, int top, const QColor& colour,
                const QString& label) {
    p.setPen(kInk);
    p.setFont(font_of(12));
    // The label carries the number of marks, as in "Arrivals 42".
    p.drawText(QRect(0, top, kPlotLeft - 10, kMarkHeight), Qt::AlignRight | Qt::AlignVCenter,
               label + QString(" %1").arg(minutes.size()));
    p.fillRect(QRectF(kPlotLeft, top, kPlotRight - kPlotLeft, kMarkHeight),
               QColor(0xf6, 0xf8, 0xfa));
    QPen pen(colour);
    pen.setWidthF(1.2);
    p.setPen(pen);
    for (const int m : minutes) {
        // Each tick sits in the middle of its minute; several events in the same minute draw over
        // one another.
        const double x = x_of(m + 0.5);
        p.drawLine(QPointF(x, top + 3), QPointF(x, top + kMarkHeight - 3));
    }
}

void draw_axis(QPainter& p) {
    p.setFont(font_of(11));
    // Draws 25 lines so both ends of the day are marked; every third hour gets a longer tick and a
    // label, 0:00 to 24:00.
    for (int hour = 0; hour <= 24; ++hour) {
        const double x = x_of(hour * 60);
        p.setPen(kGrid);
        p.drawLine(QPointF(x, kArrivalsTop), QPointF(x, kCurveBottom));
        p.setPen(kFaint);
        p.drawLine(QPointF(x, kCurveBottom), QPointF(x, kCurveBottom + (hour % 3 == 0 ? 6 : 3)));
        if (hour % 3 == 0) {
            p.setPen(kInk);
            p.drawText(QRectF(x - 30, kCurveBottom + 7, 60, 16), Qt::AlignHCenter | Qt::AlignTop,
                       QString("%1:00").arg(hour));
        }
    }
}

void draw_ground_curve(QPainter& p, const DayFigures& f) {
    p.setPen(kInk);
    p.setFont(font_of(12));
    p.drawText(QRect(0, kCurveTop, kPlotLeft - 44, kCurveBottom - kCurveTop),
               Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, "On the ground");
    // At least 1, so a day with no one on the ground divides by 1 and its curve lies flat on the
    // baseline.
    const int top_value = std::max(1, f.most_on_ground);
    // The highest count stays clear of the departure marks above.
    const double height = (kCurveBottom - kCurveTop) * 0.9;
    // The highest count sits at 90% of the curve area: (350 − 156) × 0.9 = 174.6 pixels above the
    // baseline, at y 175.4.
    const auto y_of = [&](int count) { return kCurveBottom - height * count / top_value; };
    p.setFont(font_of(11));
    p.setPen(kFaint);
    p.drawText(QRectF(kPlotLeft - 40, y_of(top_value) - 8, 34, 16),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(top_value));
    p.drawText(QRectF(kPlotLeft - 40, kCurveBottom - 8, 34, 16), Qt::AlignRight | Qt::AlignVCenter,
               "0");

    // The path starts and ends on the baseline, and each minute adds a flat step at its count, so
    // the closed shape fills as a step chart; on_ground must hold a value for every minute of the
    // day.
    QPainterPath path(QPointF(x_of(0), kCurveBottom));
    for (int m = 0; m < kMinutesPerDay; ++m) {
        const double y = y_of(f.on_ground[static_cast<size_t>(m)]);
        path.lineTo(x_of(m), y);
        path.lineTo(x_of(m + 1), y);
    }
    path.lineTo(x_of(kMinutesPerDay), kCurveBottom);
    path.closeSubpath();
    QColor fill = kGround;
    fill.setAlpha(70);
    p.fillPath(path, fill);
    QPen pen(kGround);
    pen.setWidthF(1.5);
    p.strokePath(path, pen);
    p.setPen(kFaint);
    p.drawLine(QPointF(kPlotLeft, kCurveBottom), QPointF(kPlotRight, kCurveBottom));
}

// A titled column of names and counts; rows beyond the room end in "... and N more".
void draw_table(QPainter& p, int left, int width, const QString& title,
                const std::vector<DayCount>& rows, const QString& unit) {
    p.setPen(kInk);
    p.setFont(font_of(13, true));
    p.drawText(QRect(left, kTablesTop, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
               title + QString(" (%1)").arg(rows.size()));
    p.setFont(font_of(12));
    const QFontMetrics metrics(p.font());
    // Beyond ten rows, nine are listed and the tenth line gives the rest: 14 rows show 9, then
    // "... and 5 more".
    const size_t shown = rows.size() > kTableRows ? kTableRows - 1 : rows.size();
    int y = kTablesTop + 24;
    for (size_t i = 0; i < shown; ++i, y += kRowHeight) {
        const QString count = QString::number(rows[i].count) + unit;
        // The count is measured first, so the name is elided to the remaining width and never runs
        // under the right-aligned count.
        const int count_width = metrics.horizontalAdvance(count) + 8;
        p.setPen(kInk);
        p.drawText(
            QRect(left, y, width - count_width, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
            metrics.elidedText(from_local(rows[i].name), Qt::ElideRight, width - count_width));
        p.setPen(kFaint);
        p.drawText(QRect(left, y, width, kRowHeight), Qt::AlignRight | Qt::AlignVCenter, count);
    }
    if (shown < rows.size()) {
        p.setPen(kFaint);
        p.drawText(QRect(left, y, width, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString("... and %1 more").arg(rows.size() - shown));
    }
}

void draw_totals(QPainter& p, int left, int width, const TrafficDay& day, const DayFigures& f) {
    p.setPen(kInk);
    p.setFont(font_of(13, true));
    p.drawText(QRect(left, kTablesTop, width, 20), Qt::AlignLeft | Qt::AlignVCenter, "Totals");
    p.setFont(font_of(12));
    // A day without arrivals shows dashes for the first and last arrival.
    const QString first = f.arrivals.empty() ? "-" : clock(f.arrivals.front());
    const QString last = f.arrivals.empty() ? "-" : clock(f.arrivals.back());
    const std::pair<QString, QString> rows[] = {
        {"Flight plans", QString::number(f.flight_plans)},
        {"Flights", QString::number(f.flights)},
        {"Arrivals", QString::number(f.arrivals.size())},
        {"Departures", QString::number(f.departures.size())},
        {"First and last arrival", first + " and " + last},
        {"Most on the ground",
         QString("%1 at %2").arg(f.most_on_ground).arg(clock(f.most_on_ground_at))},
        {"Partner airports", QString::number(f.partners.size())},
        {"Aircraft types", QString::number(f.aircraft_types.size())},
        {"Time between actions", QString("%1 min").arg(day.time_between)},
        {"Time on ground", QString("%1 min").arg(day.time_on_ground)},
    };
    // The ten totals fill the same ten rows as a full table beside them.
    int y = kTablesTop + 24;
    for (const auto& [name, value] : rows) {
        p.setPen(kInk);
        p.drawText(QRect(left, y, width, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, name);
        p.drawText(QRect(left, y, width, kRowHeight), Qt::AlignRight | Qt::AlignVCenter, value);
        y += kRowHeight;
    }
}

}  // namespace

void paint_traffic_day(QPainter& p, const TrafficDay& day, const DayFigures& figures) {
    // Saved and restored, so the caller gets its pen, font and render hints back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The white background is painted here too, so the picture is the same on a device that starts
    // transparent.
    p.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);

    p.setPen(kInk);
    p.setFont(font_of(20, true));
    p.drawText(QRect(24, 12, kWidth - 48, 28), Qt::AlignLeft | Qt::AlignVCenter,
               QString("Traffic day at %1").arg(from_local(day.main_airport)));
    p.setFont(font_of(12));
    p.setPen(kFaint);
    p.drawText(QRect(24, 42, kWidth - 48, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QString("%1, generated %2").arg(from_local(day.traffic_file), from_local(day.made)));

    draw_axis(p);
    draw_marks(p, figures.arrivals, kArrivalsTop, kArrival, "Arrivals");
    draw_marks(p, figures.departures, kDeparturesTop, kDeparture, "Departures");
    draw_ground_curve(p, figures);

    // Three equal columns between 24-pixel margins with 32-pixel gaps: (960 − 48 − 64) / 3 = 282
    // pixels, at x 24, 338 and 652.
    const int column = (kWidth - 48 - 2 * 32) / 3;
    draw_table(p, 24, column, "Partner airports", figures.partners, " flights");
    draw_table(p, 24 + column + 32, column, "Aircraft types", figures.aircraft_types, " plans");
    draw_totals(p, 24 + 2 * (column + 32), column, day, figures);
    p.restore();
}

QImage traffic_day_image(const TrafficDay& day, qreal scale) {
    // The pixel size is kDayPictureSize times scale, and the device pixel ratio lets painting keep
    // logical coordinates, so scale 2 gives a sharper picture with the same layout.
    QImage image(kDayPictureSize * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The figures are computed anew from the day at every call.
    paint_traffic_day(painter, day, day_figures(day));
    // The painter is ended before returning so that all drawing is finished in the image.
    painter.end();
    return image;
}

platform::Done write_day_picture(const TrafficDay& day, const std::string& path) {
    // The picture is a new file or replaces a regular one; a name that stands for anything else
    // (a device, a FIFO, a link, the program itself) is left alone.
    if (const auto what = platform::not_replaceable(path)) {
        return platform::Failure{"The picture was not written: " + path + " is " + *what +
                                 "; only a new file or a regular file is replaced ! "};
    }
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is encoded in memory first, so no file is touched when encoding fails.
    buffer.open(QIODevice::WriteOnly);
    if (!traffic_day_image(day).save(&buffer, "PNG")) {
        return platform::Failure{"The picture could not be drawn ! "};
    }
    // Written beside the target and renamed over it, so a failed write leaves no half picture.
    if (!platform::write_file(path,
                              std::string_view(png.constData(), static_cast<size_t>(png.size()))))
        return platform::Failure{could_not_be_written(path)};
    return platform::done();
}

}  // namespace generator
