/*
 * Turns colour text into numbers and derives lighter, darker and metallic shades from them.
 * paint() takes off a direction prefix and hands each stop to color(), which peels suffixes from
 * the right and calls itself until baseColor() can look up a name or read hex digits. An unknown
 * name or malformed hex ends in BadValue.
 */
#include "draw/Paint.h"

#include "recipe/Model.h"
#include "recipe/Syntax.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

const Values kPalette = {
    {"red", "#d92b2b"},   {"orange", "#f57c14"}, {"yellow", "#ffdc32"}, {"gold", "#f4b223"},   {"green", "#36a832"},
    {"teal", "#12a08f"},  {"cyan", "#2cc4ec"},   {"blue", "#2277e0"},   {"navy", "#1b2c63"},   {"purple", "#8a3fd1"},
    {"pink", "#f0569b"},  {"wine", "#74152a"},   {"brown", "#5c3418"},  {"wood", "#8a4d22"},   {"bronze", "#c47a3a"},
    {"cream", "#fff3d6"}, {"silver", "#c3ccd8"}, {"grey", "#838a94"},   {"dark", "#1b1c26"},   {"black", "#000000"},
    {"white", "#ffffff"}, {"felt", "#12753f"},   {"gray", "#838a94"},   {"none", "#00000000"},
};

Color baseColor(const std::string& text)
{
    if (const auto named = kPalette.find(text); named != kPalette.end())
        return baseColor(named->second);
    if (!text.starts_with('#') || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos ||
        (text.size() != 4 && text.size() != 5 && text.size() != 7 && text.size() != 9))
        throw BadValue("unknown colour '" + text + "'");
    // Short forms have one digit per channel: "#f80" gives 15/15, 8/15 and 0, and the missing
    // alpha reads as 1.
    const size_t digits = text.size() < 7 ? 1 : 2;
    const auto channel = [&](size_t index) {
        const size_t start = 1 + index * digits;
        return start < text.size() ? std::stoi(text.substr(start, digits), nullptr, 16) / (digits == 1 ? 15. : 255.)
                                   : 1;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace

Color Color::lighter(double share) const
{
    // A share of 0 leaves the value alone and a share of 1 gives white. At 0.5, 0.9 becomes about
    // 0.99 and 0.2 about 0.67.
    const auto lift = [&](double value) { return 1 - std::pow(1 - value, 1 + 1.6 * share) * (1 - share); };
    return {lift(r), lift(g), lift(b), a};
}

Color Color::darker(double share) const
{
    // The floor keeps black from dividing zero by zero.
    const double strongest = std::max({r, g, b, 1e-6});
    // The strongest channel loses just the share, weaker ones lose more. With 1 as the strongest
    // and a share of 0.5, 1 becomes 0.5 but 0.5 becomes about 0.16.
    const auto sink = [&](double value) { return value * (1 - share) * std::pow(value / strongest, share * 1.3); };
    return {sink(r), sink(g), sink(b), a};
}

Color color(const std::string& text)
{
    // Splitting at the last suffix applies them from left to right: "gold+20/50" is lightened by
    // 0.2 and then made half as opaque.
    const size_t suffix = text.find_last_of("+-/");
    if (suffix == text.npos)
        return baseColor(text);
    const Color base = color(text.substr(0, suffix));
    const double share = std::clamp(toNumber(text.substr(suffix + 1)) / 100, 0.0, 1.0);
    return text[suffix] == '+' ? base.lighter(share) : text[suffix] == '-' ? base.darker(share) : base.faded(share);
}

Paint paint(const std::string& text)
{
    using enum Paint::Run;
    static const std::map<std::string, Paint::Run> kPrefixes = {
        {"v:", Down}, {"h:", Across}, {"d:", Diagonal}, {"r:", Outwards}};
    const auto prefix = kPrefixes.find(text.substr(0, 2));
    const bool prefixed = prefix != kPrefixes.end();
    Paint result(prefixed ? prefix->second : Down, {});
    for (const std::string& stop : split(text.substr(prefixed ? 2 : 0), '>'))
        result.stops.push_back(color(stop));
    return result;
}

Paint metal(Color base)
{
    return downwards({base.lighter(0.7), base.lighter(0.15), base.darker(0.22), base.lighter(0.25), base.darker(0.3)});
}

} // namespace art
