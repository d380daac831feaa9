/*
 * Turns the text values of a layer into numbers, pixel lengths and choices. Each getter reads
 * through text(), so an empty value falls back just as a missing one does.
 */
#include "draw/Args.h"

#include <algorithm>

namespace art {

double toLength(const std::string& text, double whole)
{
    return text.ends_with('%') ? toNumber(text.substr(0, text.size() - 1)) * whole / 100 : toNumber(text);
}

std::string Args::text(const std::string& key, const std::string& fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() || found->second.empty() ? fallback : found->second;
}

double Args::number(const std::string& key, double fallback) const
{
    return has(key) ? toNumber(text(key)) : fallback;
}

double Args::length(const std::string& key, double whole, double fallback) const
{
    return has(key) ? toLength(text(key), whole) : fallback;
}

std::vector<double> Args::lengths(const std::string& key, double width, double height) const
{
    std::vector<double> result;
    // The count of lengths so far picks the side: even places measure against the width, odd ones
    // against the height. In 200 by 100, "10%,50%" gives 20 and 50.
    for (const std::string& item : has(key) ? split(text(key), ',') : Words{})
        result.push_back(toLength(item, result.size() % 2 ? height : width));
    return result;
}

std::string Args::option(const std::string& key, const std::string& options) const
{
    const Words allowed = split(options, ' ');
    const std::string value = text(key, allowed[0]);
    if (std::ranges::find(allowed, value) == allowed.end())
        throw BadValue("unknown " + key + " '" + value + "'; there are: " + options);
    return value;
}

} // namespace art
