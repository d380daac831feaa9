#pragma once

#include "draw/Args.h"
#include "draw/Canvas.h"

namespace art {

/// A way to fill a box, under the name that recipes use.
struct Style {
    using Draw = void (*)(Canvas&, const Box&, const Args&);

    Words parameters;
    Draw draw;
};

/// Makes a style known; define one at namespace scope beside its drawing function.
struct StyleEntry {
    /// `parameters` are separated by blanks; bare values go to them in order.
    StyleEntry(const std::string& name, const std::string& parameters, Style::Draw draw);
};

const Style* findStyle(const std::string& name);

/// Lets one style be made of others.
void drawStyle(Canvas& canvas, const std::string& name, const Box& box, const Values& values);

} // namespace art
