#include "generator/windows/window_place.h"

#include <algorithm>
#include <optional>

namespace generator {

namespace {

constexpr int kGap = 8;

// How the window sits in a free region: against its left or right edge, its top level with
// the owner's where the screen allows; or against its top edge, level with the owner's left.
enum class Side { Right, Left, Below };

struct Candidate {
    QRect frame;
    double scale = 0;  // of the wanted size, the smaller of width and height
};

std::optional<Candidate> fit_in(const QRect& region, Side side, const Placing& p) {
    if (region.width() < p.smallest.width() || region.height() < p.smallest.height()) {
        return std::nullopt;
    }
    const QSize size = p.wanted.boundedTo(region.size());
    const auto clamped = [](int wanted, int low, int high) {
        return std::clamp(wanted, low, std::max(low, high));
    };
    QPoint corner;
    if (side == Side::Below) {
        corner = {clamped(p.owner.left(), region.left(), region.right() + 1 - size.width()),
                  region.top()};
    } else {
        corner = {side == Side::Right ? region.left() : region.right() + 1 - size.width(),
                  clamped(p.owner.top(), region.top(), region.bottom() + 1 - size.height())};
    }
    QRect frame(corner, size);
    if (side != Side::Below) {
        // Shorter, so that it ends above what must stay in view further down.
        for (const QRect& kept : p.keep_in_view) {
            if (kept.left() <= frame.right() && kept.right() >= frame.left() &&
                kept.top() > frame.top()) {
                frame.setBottom(std::min(frame.bottom(), kept.top() - 1 - kGap));
            }
        }
        if (frame.height() < p.smallest.height()) return std::nullopt;
    }
    for (const QRect& kept : p.keep_in_view) {
        if (frame.intersects(kept)) return std::nullopt;
    }
    return Candidate{frame, std::min(frame.width() / double(p.wanted.width()),
                                     frame.height() / double(p.wanted.height()))};
}

}  // namespace

QRect place_beside(const Placing& p) {
    const QRect& area = p.screen;
    // Right of what must stay in view high up, where the window cannot end above it; what
    // lies lower only makes the window shorter.
    const int high_up = std::max(p.owner.top(), area.top()) + p.smallest.height();
    int kept_right = p.owner.left();
    int kept_bottom = p.owner.top();
    for (const QRect& kept : p.keep_in_view) {
        if (kept.top() < high_up) kept_right = std::max(kept_right, kept.right());
        kept_bottom = std::max(kept_bottom, kept.bottom());
    }
    const auto from_x = [&](int left) {
        return QRect(QPoint(left, area.top()), area.bottomRight());
    };
    const auto up_to_x = [&](int right) {
        return QRect(area.topLeft(), QPoint(right, area.bottom()));
    };
    const struct {
        QRect region;
        Side side;
    } regions[] = {
        {from_x(p.owner.right() + 1 + kGap), Side::Right},
        {up_to_x(p.owner.left() - 1 - kGap), Side::Left},
        {from_x(kept_right + 1 + kGap), Side::Right},
        {QRect(QPoint(area.left(), kept_bottom + 1 + kGap), area.bottomRight()), Side::Below},
    };
    std::optional<Candidate> best;
    for (size_t i = 0; i < std::size(regions); ++i) {
        const auto candidate = fit_in(regions[i].region, regions[i].side, p);
        if (!candidate) continue;
        // Beside the owner and whole: nothing is better.
        if (i < 2 && candidate->scale >= 1) return candidate->frame;
        if (!best || candidate->scale > best->scale) best = candidate;
    }
    if (best) return best->frame;
    const QSize size = p.smallest.boundedTo(area.size());
    return QRect(area.bottomRight() - QPoint(size.width() - 1, size.height() - 1), size);
}

}  // namespace generator
