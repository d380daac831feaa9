#pragma once

#include "draw/Box.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

/// An outline: adds itself to the current path.
using Shape = std::function<void(cairo_t*)>;

Shape rectangle(const Box& box, double radius = 0);
Shape pill(const Box& box);
Shape ellipse(const Box& box);
Shape polyline(std::vector<Point> points);
Shape polygon(std::vector<Point> points);

/// `inner` is the reach of the notches, as a share of the points' reach.
Shape star(const Box& box, int points, double inner);

/// A slice of the box's ellipse, in turns clockwise from the top; `hole` is a share of the radius.
Shape sector(const Box& box, double from, double to, double hole = 0);

/// SVG path data on a 100 x 100 grid that is stretched over the box.
Shape svgPath(const Box& box, std::string data);

Shape combined(Shape first, Shape second);

} // namespace art
