/*
 * Builds outlines as closures that add themselves to a Cairo path when called. Ellipses, sectors
 * and SVG paths are described on a small grid that onGrid() stretches over the box, while
 * rectangles and polygons use the box's own coordinates. PathTracer reads SVG data one command at
 * a time, so faulty data raises BadValue when the shape is drawn, not when it is made. The
 * closures hold copies of their input and may outlive the caller's.
 */
#include "draw/Shapes.h"

#include "recipe/Model.h"

#include <cctype>
#include <cstdlib>

namespace art {
namespace {

/// The shape drawn on a grid of `units` that covers the box.
Shape onGrid(const Box& box, double units, Shape shape)
{
    return [=](cairo_t* cr) {
        // A scale of zero would put the Cairo context into an error state that stops all later
        // drawing on it.
        if (box.w <= 0 || box.h <= 0)
            return;
        cairo_save(cr);
        cairo_translate(cr, box.x, box.y);
        cairo_scale(cr, box.w / units, box.h / units);
        // Without this, an arc would be joined by a line to whatever the path held before.
        cairo_new_sub_path(cr);
        shape(cr);
        // The path keeps its points when the scale is undone, so a later stroke has an even width
        // however the box is stretched.
        cairo_restore(cr);
    };
}

/// Follows SVG path data with Cairo's pen.
class PathTracer {
public:
    // Both the reference and the pointer lead into the caller's string, which has to outlive the
    // tracer.
    PathTracer(cairo_t* cr, const std::string& data) : m_cr(cr), m_data(data), m_next(data.c_str()) {}

    void trace()
    {
        // Command 0 stands for none yet, so numbers at the start or after a close fail in
        // follow(). "M10 10 20 20" moves to 10,10 and draws a line to 20,20.
        for (char command = 0; skipSeparators();) {
            if (std::isalpha(static_cast<unsigned char>(*m_next)))
                command = *m_next++;
            // Set once per command, so all points of a relative curve are measured from where the
            // curve starts.
            m_origin = std::islower(command) ? m_pen : Point{};
            follow(std::toupper(command));
            // After a close, Cairo stands at the start of the sub path, which is where SVG goes on
            // as well.
            cairo_get_current_point(m_cr, &m_pen.x, &m_pen.y);
            // More numbers repeat the command, except that a move goes on as a line.
            if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                command = 0;
        }
    }

private:
    [[noreturn]] void fail() const { throw BadValue("cannot follow the path '" + m_data + "' at '" + m_next + "'"); }

    bool skipSeparators()
    {
        while (*m_next == ' ' || *m_next == ',')
            ++m_next;
        return *m_next != 0;
    }

    double number()
    {
        skipSeparators();
        char* end = nullptr;
        // Stops at the first character that cannot belong to the number, so "10-5" reads as 10 and
        // then -5.
        const double value = std::strtod(m_next, &end);
        if (end == m_next)
            fail();
        m_next = end;
        return value;
    }

    // Braces guarantee that x is read before y; arguments in parentheses could be evaluated in
    // either order.
    Point point() { return {m_origin.x + number(), m_origin.y + number()}; }

    void follow(char command)
    {
        if (command == 'M' || command == 'L') {
            const Point to = point();
            (command == 'M' ? cairo_move_to : cairo_line_to)(m_cr, to.x, to.y);
        } else if (command == 'H') {
            cairo_line_to(m_cr, m_origin.x + number(), m_pen.y);
        } else if (command == 'V') {
            cairo_line_to(m_cr, m_pen.x, m_origin.y + number());
        } else if (command == 'C') {
            const Point first = point(), second = point(), to = point();
            cairo_curve_to(m_cr, first.x, first.y, second.x, second.y, to.x, to.y);
        } else if (command == 'Q') {
            const Point pull = point(), to = point();
            // Cairo has only cubic curves. Their control points lie two thirds of the way from
            // each end to the pull: for x from 0 to 60 with the pull at 30, at 20 and 40.
            cairo_curve_to(m_cr, (m_pen.x + 2 * pull.x) / 3, (m_pen.y + 2 * pull.y) / 3, (to.x + 2 * pull.x) / 3,
                           (to.y + 2 * pull.y) / 3, to.x, to.y);
        } else if (command == 'Z') {
            cairo_close_path(m_cr);
        } else {
            // Arcs and the smooth curves S and T end here too.
            fail();
        }
    }

    cairo_t* m_cr;
    const std::string& m_data;
    const char* m_next;
    Point m_pen;
    Point m_origin;
};

} // namespace

Shape rectangle(const Box& box, double radius)
{
    return [=](cairo_t* cr) {
        const double r = std::max(0.0, std::min(radius, box.side() / 2));
        const Box centres = box.inset(r);
        // Begins at the bottom right, because Cairo's angle 0 points right and grows clockwise.
        // Cairo draws the straight edges itself, as lines from one arc to the next.
        const Point corners[] = {centres.at(1, 1), centres.at(0, 1), centres.at(0, 0), centres.at(1, 0)};
        cairo_new_sub_path(cr);
        for (int index = 0; index < 4; ++index)
            cairo_arc(cr, corners[index].x, corners[index].y, r, index * kTurn / 4, (index + 1) * kTurn / 4);
        cairo_close_path(cr);
    };
}

Shape pill(const Box& box)
{
    return rectangle(box, box.side() / 2);
}

Shape ellipse(const Box& box)
{
    return onGrid(box, 2, [](cairo_t* cr) {
        cairo_arc(cr, 1, 1, 1, 0, kTurn);
        cairo_close_path(cr);
    });
}

Shape polyline(std::vector<Point> points)
{
    return [points = std::move(points)](cairo_t* cr) {
        cairo_new_sub_path(cr);
        // With no current point, the first line acts as a move.
        for (const Point& point : points)
            cairo_line_to(cr, point.x, point.y);
    };
}

Shape polygon(std::vector<Point> points)
{
    return combined(polyline(std::move(points)), cairo_close_path);
}

Shape star(const Box& box, int points, double inner)
{
    std::vector<Point> corners;
    // Tips and notches alternate: 5 points give 10 corners, a tenth of a turn apart.
    for (int index = 0; index < points * 2; ++index)
        corners.push_back(box.polar(index / (points * 2.0), index % 2 ? inner : 1));
    return polygon(std::move(corners));
}

Shape sector(const Box& box, double from, double to, double hole)
{
    return onGrid(box, 2, [=](cairo_t* cr) {
        // Cairo counts from the right, so a quarter turn is taken off to count from the top.
        cairo_arc(cr, 1, 1, 1, (from - 0.25) * kTurn, (to - 0.25) * kTurn);
        // Runs backwards to close the ring; a hole of 0 shrinks this arc to the centre and leaves
        // a plain slice.
        cairo_arc_negative(cr, 1, 1, hole, (to - 0.25) * kTurn, (from - 0.25) * kTurn);
        cairo_close_path(cr);
    });
}

Shape svgPath(const Box& box, std::string data)
{
    return onGrid(box, 100, [data = std::move(data)](cairo_t* cr) { PathTracer(cr, data).trace(); });
}

Shape combined(Shape first, Shape second)
{
    return [=](cairo_t* cr) {
        first(cr);
        second(cr);
    };
}

} // namespace art
