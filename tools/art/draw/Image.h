#pragma once

#include "draw/Box.h"
#include "draw/Paint.h"

#include <array>
#include <cstdint>

namespace art {

/// Cairo's pixel on a little-endian machine; the colours are multiplied by alpha.
using Pixel = std::array<uint8_t, 4>;
enum Channel { kBlue, kGreen, kRed, kAlpha };

/// Pixels in memory, transparent at first, and the filters that work on them.
class Image {
public:
    Image(int width, int height) : m_width(width), m_height(height), m_pixels(size_t(width) * height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    Box bounds() const { return {0, 0, double(m_width), double(m_height)}; }
    Pixel& at(int x, int y) { return m_pixels[size_t(y) * m_width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[size_t(y) * m_width + x]; }

    /// The smallest box that holds everything visible; empty for a blank image.
    Box inkBounds() const;

    /// A copy of an area, which may reach beyond the edges.
    Image cropped(const Box& area) const;
    void paste(const Image& source, int left, int top);

    void blur(double radius);
    void adjust(double hueDegrees, double saturation, double brightness);

    /// Mixes in the colour by its opacity and keeps the shape.
    void tint(Color color);

    /// Multiplies the opacity.
    void strengthen(double factor);

private:
    void blurAndTranspose(int radius);

    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};

} // namespace art
