#pragma once

#include "draw/Canvas.h"

namespace art {

struct Font {
    std::string face = "sans";
    /// The largest size in pixels; 0 leaves it to the box.
    double size = 0;
    /// From 0 (left) to 1 (right).
    double align = 0.5;
    bool wrap = false;
    /// How far the letters may be narrowed before they shrink.
    double narrowest = 0.85;
    /// The text whose height is fitted and centred in place of this one's, so that a set shares a base line.
    std::string gauge;
};

/// The outlines of a text, and the font size at which they fit.
struct Lettering {
    Shape shape;
    double size = 0;
};

Lettering lettering(const std::string& text, const Box& box, const Font& font = {});

/// Lettering with a gradient, an outline and a drop shadow, all within the box.
void drawCaption(Canvas& canvas, const std::string& text, const Box& box, Color color, Color edge, Font font = {});

/// The same with an outline that suits the colour.
void drawCaption(Canvas& canvas, const std::string& text, const Box& box, Color color, const Font& font = {});
Color edgeFor(Color color);

/// As large as fits the box, or stretched over it.
void drawEmoji(Canvas& canvas, const std::string& glyph, const Box& box, bool stretch = false);

} // namespace art
