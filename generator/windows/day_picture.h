// The picture of one generated day at the main airport: a 24-hour axis with a mark for every
// arrival and departure, the number of aircraft on the ground over the day, the partner
// airports with their flights, the aircraft types and the totals. Drawn with QPainter into any
// paint device, so it works without a display.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <string>
#include <utility>
#include <vector>

#include "generator/traffic/traffic_day.h"
#include "platform/result.h"

namespace generator {

// The picture's size in pixels at scale 1.
inline constexpr QSize kDayPictureSize{960, 600};
// Its upper part, the chart: title, the marks on the day axis and the ground curve.
inline constexpr QSize kDayChartSize{960, 382};

// Draws the day into the rectangle (0, 0, kDayPictureSize) of the painter's coordinates.
void paint_traffic_day(QPainter& painter, const TrafficDay& day, const DayFigures& figures);
// Draws the chart alone into (0, 0, kDayChartSize).
void paint_day_chart(QPainter& painter, const TrafficDay& day, const DayFigures& figures);

// The totals of a day as named values ("Flight plans", "143"), as the picture lists them.
std::vector<std::pair<QString, QString>> day_totals(const TrafficDay& day,
                                                    const DayFigures& figures);

// The picture as an image of kDayPictureSize times `scale` pixels.
QImage traffic_day_image(const TrafficDay& day, qreal scale = 1.0);

// Writes the picture as a PNG file of kDayPictureSize, replacing the file in one step.
platform::Done write_day_picture(const TrafficDay& day, const std::string& path);

}  // namespace generator
