/*
 * Keeps the drawing styles by name: each StyleEntry adds one, and findStyle() and drawStyle() look
 * them up.
 */
#include "draw/Style.h"

namespace art {
namespace {

std::map<std::string, Style>& styles()
{
    // Created on first use, because entries in other source files may register before this file's
    // globals are initialised.
    static std::map<std::string, Style> registered;
    return registered;
}

} // namespace

StyleEntry::StyleEntry(const std::string& name, const std::string& parameters, Style::Draw draw)
{
    styles()[name] = {parameters.empty() ? Words{} : split(parameters, ' '), draw};
}

const Style* findStyle(const std::string& name)
{
    const auto found = styles().find(name);
    return found == styles().end() ? nullptr : &found->second;
}

void drawStyle(Canvas& canvas, const std::string& name, const Box& box, const Values& values)
{
    const Cell still;
    styles().at(name).draw(canvas, box, Args(values, &still));
}

} // namespace art
