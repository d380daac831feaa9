#pragma once

#include <string>
#include <vector>

namespace art {

/// A colour with straight alpha; all shares run from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    /// Both keep the colour rich: gold lightens towards yellow and darkens towards brown.
    Color lighter(double share) const;
    Color darker(double share) const;

    Color faded(double opacity) const { return {r, g, b, a * opacity}; }
    Color opaque() const { return {r, g, b, 1}; }
    double luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
};

/// A palette name or hex colour, with any of the suffixes +lighter, -darker and /opacity in per cent.
Color color(const std::string& text);

/// A colour, or evenly spaced colours that run over the shape being painted.
struct Paint {
    enum class Run { Down, Across, Diagonal, Outwards };

    Paint(Color solid) : stops{solid} {}
    Paint(Run direction, std::vector<Color> colors) : run(direction), stops(std::move(colors)) {}

    Run run = Run::Down;
    std::vector<Color> stops;
};

/// Reads a colour or "[h:|d:|r:]a>b>...".
Paint paint(const std::string& text);

inline Paint downwards(std::vector<Color> colors)
{
    return {Paint::Run::Down, std::move(colors)};
}

inline Paint across(std::vector<Color> colors)
{
    return {Paint::Run::Across, std::move(colors)};
}

inline Paint outwards(std::vector<Color> colors)
{
    return {Paint::Run::Outwards, std::move(colors)};
}

/// Polished metal of that colour, for trims and rims.
Paint metal(Color base);

} // namespace art
