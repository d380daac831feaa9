/*
 * Names the files of an output and writes its content as text. `describe` walks from the output
 * through pictures and cells down to nested layers, and leaves out the `where` of each, so moving
 * a statement within a recipe does not change the text.
 */
#include "recipe/Model.h"

#include <sstream>

namespace art {
namespace {

void print(std::ostream& out, const Layer& layer)
{
    out << " [" << layer.style;
    // The map is sorted by key, so the order in which the values were written has no effect.
    for (const auto& [key, value] : layer.values)
        out << ' ' << key << "=\"" << value << '"';
    for (const Layer& child : layer.children)
        print(out, child);
    out << ']';
}

void print(std::ostream& out, const Picture& picture)
{
    out << picture.name << ' ' << picture.cellWidth << 'x' << picture.cellHeight;
    // A grid of 10 by 2 cells prints as `64x48*10x2`, a single cell as `64x48`.
    if (picture.columns * picture.rows > 1)
        out << '*' << picture.columns << 'x' << picture.rows;
    for (const Cell& cell : picture.cells) {
        out << " t=" << cell.time;
        for (const Layer& layer : cell.layers)
            print(out, layer);
    }
    out << '\n';
}

} // namespace

std::vector<std::string> fileNames(const Output& output)
{
    // The sheet `ui.plist` stands for two files, `ui.png` and `ui.plist`.
    if (output.kind == Output::Kind::Sheet)
        return {output.name.substr(0, output.name.rfind('.')) + ".png", output.name};
    return {output.name};
}

std::string describe(const Output& output)
{
    std::ostringstream out;
    if (output.kind == Output::Kind::Sheet)
        out << "sheet " << output.name << '\n';
    if (output.kind == Output::Kind::Sound) {
        out << "sound " << output.name;
        print(out, output.sound);
        out << '\n';
    }
    for (const Picture& picture : output.pictures)
        print(out, picture);
    return out.str();
}

} // namespace art
