#pragma once

#include "draw/Canvas.h"

/// The surface treatments that give all styles one look.
namespace art {

/// How far a control stays from the edge of its box, to leave room for its shadow.
double shadowRoom(const Box& box);

/// The box of a control that has left that room.
Box aboveShadow(const Box& box);

/// A line of polished metal with a dark edge.
void drawTrim(Canvas& canvas, const Shape& shape, Color color, double width);

/// A shiny, bevelled slab.
void drawGlossy(Canvas& canvas, const Box& box, double radius, Color color);

/// A hollow that is shaded from above.
void drawSunken(Canvas& canvas, const Box& box, double radius, Color color);

/// Woven cloth that darkens towards the edges of its box.
void drawCloth(Canvas& canvas, const Shape& shape, const Box& box, Color color);

/// A soft spot of light.
void drawLight(Canvas& canvas, const Box& box, Color color);

void drawRays(Canvas& canvas, const Box& box, Color color, int count);
void drawTwinkle(Canvas& canvas, const Box& box, Color color);

/// White lettering for a surface of that colour.
void drawLabel(Canvas& canvas, const std::string& text, const Box& box, Color surface, double size = 0);

} // namespace art
