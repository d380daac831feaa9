#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

constexpr double kTurn = 2 * std::numbers::pi;

struct Point {
    double x = 0;
    double y = 0;
};

/// A rectangle in pixels, measured from the top left.
struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    static Box around(Point centre, double w, double h) { return {centre.x - w / 2, centre.y - h / 2, w, h}; }
    static Box around(Point centre, double side) { return around(centre, side, side); }

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double side() const { return std::min(w, h); }
    Point centre() const { return at(0.5, 0.5); }

    /// A point and a part, given in shares of the width and height.
    Point at(double across, double down) const { return {x + across * w, y + down * h}; }
    Box part(double left, double top, double wide, double high) const
    {
        return {x + left * w, y + top * h, wide * w, high * h};
    }

    /// The point `turns` clockwise from the top and `reach` of the way out to the inscribed ellipse.
    Point polar(double turns, double reach) const
    {
        return at(0.5 + std::sin(turns * kTurn) * reach / 2, 0.5 - std::cos(turns * kTurn) * reach / 2);
    }

    Box inset(double dx, double dy) const
    {
        return around(centre(), std::max(0.0, w - 2 * dx), std::max(0.0, h - 2 * dy));
    }
    Box inset(double distance) const { return inset(distance, distance); }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    Box scaled(double factor) const { return around(centre(), w * factor, h * factor); }
    Box square() const { return around(centre(), side()); }
};

} // namespace art
